/*
 * Decides on activation which state the meta flow enters, and does nothing else.
 */
#include "meta/flow/State_Meta_Init.h"

#include "core/fsm/FSM_StateManager.h"
#include "core/game/GameData.h"
#include "core/game/IGame.h"
#include "core/game/ILevelCollector.h"
#include "meta/flow/State_Meta_LevelCollectSequence.h"
#include "meta/flow/State_Meta_Main.h"
#include "meta/flow/State_Meta_Tutorials.h"

namespace Kiro::Meta {

REGISTER_COMPONENT(State_Meta_Init, "Kiro.Meta.State_Meta_Init");

void State_Meta_Init::OnActivate() {
    State_Meta_Base::OnActivate();
    if (!Fsm) return;
    auto game = GameCtrl ? GameCtrl->Data() : Engine::Ref<Game::GameData>{};
    // The tutorial outranks a run waiting to be collected. With no game data this test fails, so
    // the choice falls to the played level and then to the main screen.
    if (game && !game->isMetaKiroTutorialPlayed)
        Fsm->ChangeState<State_Meta_TutorialKiro>();
    else if (LevelCollector && LevelCollector->PlayedLevel())
        Fsm->ChangeState<State_Meta_LevelCollectSequence>();
    else
        Fsm->ChangeState<State_Meta_Main>();
}

}  // namespace Kiro::Meta
