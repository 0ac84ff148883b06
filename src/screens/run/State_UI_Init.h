#pragma once
// The black screen fades out and the run goes to the booster offer (or straight to riding in debug mode).

#include "screens/run/State_UI_Base.h"

namespace Kiro::UI {

class State_UI_Init : public State_UI_Base {
public:
    void OnActivate() override;
};

}  // namespace Kiro::UI
