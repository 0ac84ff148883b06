#include "meta/flow/State_Meta_Init.h"

#include "core/fsm/FSM_StateManager.h"
#include "meta/flow/State_Meta_Main.h"

namespace Kiro::Meta {

REGISTER_COMPONENT(State_Meta_Init, "Kiro.Meta.State_Meta_Init");

void State_Meta_Init::OnActivate() {
    State_Meta_Base::OnActivate();
    // The first-visit tutorial and the collection of a finished run branch off here as they come into
    // the game; until then every visit opens on the main screen.
    if (Fsm) Fsm->ChangeState<State_Meta_Main>();
}

}  // namespace Kiro::Meta
