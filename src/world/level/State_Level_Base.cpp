/*
 * Collects the references the level states share and ties event subscriptions to the active state.
 * OnCreate fills the references once; activation and deactivation then call the virtual
 * RegisterEvents and UnregisterEvents. A derived state that overrides these calls the base version
 * too, or it would lose the switch to fast forward.
 */
#include "world/level/State_Level_Base.h"

#include "core/audio/ISfx.h"
#include "core/debug/IDebug.h"
#include "core/events/IEvent.h"
#include "core/fsm/FSM_StateManager.h"
#include "core/game/GameController.h"
#include "core/game/ILevelCollector.h"
#include "core/services/ServiceLocator.h"
#include "online/analytics/IFirebaseAnalytics.h"
#include "rider/boat/IBoat.h"
#include "screens/overlay/IOverlayUI.h"
#include "screens/run/IMainUI.h"
#include "world/camera/IMainCamera.h"
#include "world/level/LevelController.h"
#include "world/level/State_Level_FastForward.h"
#include "world/wave/IWave.h"

namespace Kiro::Level {

REGISTER_COMPONENT(State_Level_Base, "Kiro.Level.State_Level_Base");

using ZUB::Common::ServiceLocator::ServiceLocator;

void State_Level_Base::OnCreate() {
    Ctrl = GetComponentInParent<LevelController>();
    if (Ctrl) Fsm = Ctrl->Fsm();
    // The controller's machine comes first; the search through the parents runs only when there is
    // no controller or it returned no machine.
    if (!Fsm) Fsm = GetComponentInParent<ZUB_Core::FSM::FSM_StateManager>();
    // Cast to the concrete controller because derived states read its members, such as data and
    // tutorialGameplay.
    GameCtrl = ServiceLocator::Find<Game::IGame>().As<Game::GameController>();
    EventCtrl = ServiceLocator::Find<Events::IEvent>();
    LevelCollector = ServiceLocator::Find<Game::ILevelCollector>();
    UiCtrl = ServiceLocator::Find<UI::IMainUI>();
    CamCtrl = ServiceLocator::Find<CameraControl::IMainCamera>();
    WaveCtrl = ServiceLocator::Find<Wave::IWave>();
    BoatCtrl = ServiceLocator::Find<Boat::IBoat>();
    OverlayUICtrl = ServiceLocator::Find<UI::IOverlayUI>();
    DebugCtrl = ServiceLocator::Find<Game::IDebug>();
    SfxCtrl = ServiceLocator::Find<Audio::ISfx>();
    AnalyticsCtrl = ServiceLocator::Find<Analytics::IFirebaseAnalytics>();
}

void State_Level_Base::RegisterEvents() {
    if (EventCtrl)
        EventCtrl->LevelFastForwardEntered().Subscribe(this, &State_Level_Base::OnFastForwardEntered);
}

// Mirrors RegisterEvents: a subscription left behind would let an inactive state still change the
// machine's state.
void State_Level_Base::UnregisterEvents() {
    if (EventCtrl)
        EventCtrl->LevelFastForwardEntered().Unsubscribe(this, &State_Level_Base::OnFastForwardEntered);
}

void State_Level_Base::OnFastForwardEntered() {
    if (Fsm) Fsm->ChangeState<State_Level_FastForward>();
}

}  // namespace Kiro::Level
