#pragma once
// Where the meta flow starts on each visit: the start tutorial of a first visit, the collection of the
// run just played, or the main screen.

#include "meta/flow/State_Meta_Base.h"

namespace Kiro::Meta {

class State_Meta_Init : public State_Meta_Base {
public:
    void OnActivate() override;
};

}  // namespace Kiro::Meta
