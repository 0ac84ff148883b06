/*
 * Holds the puffer's references and picks the timing that its states run by. On enable the body is
 * hidden and the state machine is started at the end of the frame; from then on the states reach
 * the figure, bullet spawn point, audio and times through this component. A placed override wins
 * over the shared data, and the data over the defaults in its class.
 */
#include "creatures/enemies/PufferFishController.h"

#include "core/audio/AudioController.h"
#include "core/fsm/FSM_StateManager.h"
#include "creatures/enemies/PufferFishData.h"
#include "creatures/enemies/PufferFishDataOverride.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/assets/Fields.h"

namespace Kiro::Enemies {

REGISTER_COMPONENT(PufferFishController, "Kiro.Enemies.PufferFishController");

void PufferFishController::Describe(Engine::Fields& fields) {
    EnemyController::Describe(fields);
    fields.Required(FIELD(fsm));
    fields.Required(FIELD(mainAnim));
    fields.Required(FIELD(overrideCtrl));
    fields.Required(FIELD(bulletSpawnPos));
    fields.Optional(FIELD(audioController));
}

Engine::Ref<PufferFishData> PufferFishController::PufferSettings() const { return Data.As<PufferFishData>(); }

float PufferFishController::ShootAfter() const {
    if (overrideCtrl && overrideCtrl->overrideSettings) return overrideCtrl->shootAfter;
    auto data = PufferSettings();
    return data ? data->shootAfter : PufferFishData().shootAfter;
}

float PufferFishController::MoveOutAfter() const {
    // With the switch on, an override left at its defaults gives 7 seconds, even where the data
    // says 10.
    if (overrideCtrl && overrideCtrl->overrideSettings) return overrideCtrl->moveOutAfter;
    auto data = PufferSettings();
    return data ? data->moveOutAfter : PufferFishData().moveOutAfter;
}

void PufferFishController::OnEnable() {
    EnemyController::OnEnable();
    // The body stays hidden until MoveIn shows it.
    if (mainAnim) mainAnim->object().SetActive(false);
    StartRoutine(StartMachine());
}

// The machine starts once every component of the puffer is there.
Engine::Routine PufferFishController::StartMachine() {
    co_await Engine::EndOfFrame{};
    if (!fsm) co_return;
    fsm->SetEnabled(true);
    fsm->object().SetActive(true);
}

}  // namespace Kiro::Enemies
