#pragma once
// Hides the heads-up display. Nothing enters it.

#include "screens/run/State_UI_Base.h"

namespace Kiro::UI {

class State_UI_GoToMeta : public State_UI_Base {
public:
    void OnActivate() override;
};

}  // namespace Kiro::UI
