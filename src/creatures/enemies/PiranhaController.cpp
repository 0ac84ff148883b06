/*
 * Switches on the piranha's state machine at the end of the frame in which it is enabled, and sets
 * its size half a second later.
 */
#include "creatures/enemies/PiranhaController.h"

#include "core/fsm/FSM_StateManager.h"
#include "creatures/enemies/PiranhaData.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/assets/Fields.h"
#include "engine/time/Random.h"

namespace Kiro::Enemies {

REGISTER_COMPONENT(PiranhaController, "Kiro.Enemies.PiranhaController");

void PiranhaController::Describe(Engine::Fields& fields) {
    EnemyController::Describe(fields);
    fields.Required(FIELD(fsm));
    // May be missing: State_Piranha_Init tests for it before it plays anything.
    fields.Optional(FIELD(mainAnim));
}

void PiranhaController::OnEnable() {
    EnemyController::OnEnable();
    StartRoutine(StartMachine());
}

// The machine starts once every component of the piranha is there; its size comes a little later.
Engine::Routine PiranhaController::StartMachine() {
    co_await Engine::EndOfFrame{};
    if (fsm) {
        fsm->SetEnabled(true);
        fsm->object().SetActive(true);
    }
    co_await Engine::Wait{0.5f};
    // Without piranha data the scale is left as it was; a missing state machine does not prevent
    // the sizing.
    if (auto data = Data.As<PiranhaData>()) {
        // One factor serves all three axes, so the proportions are kept.
        const float s = Engine::Random::Range(data->minMaxScale.x, data->minMaxScale.y);
        object().SetLocalScale(glm::vec3(s));
    }
}

}  // namespace Kiro::Enemies
