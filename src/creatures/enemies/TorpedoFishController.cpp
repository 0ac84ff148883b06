/*
 * Holds the torpedo fish's parts for its states and starts its state machine at the end of the
 * frame in which the fish is enabled. Movement is left to the states.
 */
#include "creatures/enemies/TorpedoFishController.h"

#include "core/audio/AudioController.h"
#include "core/fsm/FSM_StateManager.h"
#include "creatures/enemies/TorpedoFishData.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/assets/Fields.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/particles/ParticleSystem.h"

namespace Kiro::Enemies {

REGISTER_COMPONENT(TorpedoFishController, "Kiro.Enemies.TorpedoFishController");

void TorpedoFishController::Describe(Engine::Fields& fields) {
    EnemyController::Describe(fields);
    fields.Required(FIELD(fsm));
    fields.Required(FIELD(mainMesh));
    fields.Required(FIELD(mainAnim));
    // These three may be unset, so the states check them before use.
    fields.Optional(FIELD(diveAttackParticles));
    fields.Optional(FIELD(laserLine));
    fields.Optional(FIELD(audioCtrl));
}

Engine::Ref<TorpedoFishData> TorpedoFishController::TorpedoSettings() const {
    return Data.As<TorpedoFishData>();
}

void TorpedoFishController::OnEnable() {
    EnemyController::OnEnable();
    StartRoutine(StartMachine());
}

// The machine starts once every component of the fish is there.
Engine::Routine TorpedoFishController::StartMachine() {
    co_await Engine::EndOfFrame{};
    if (!fsm) co_return;
    // Both switches are needed: an enabled component on an inactive object would still not run.
    fsm->SetEnabled(true);
    fsm->object().SetActive(true);
}

}  // namespace Kiro::Enemies
