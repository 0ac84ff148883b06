/*
 * Starts the piranha's looping animation and then moves it along with the level. The base state
 * fetches the shared references once on creation and the current player on each activation. Init
 * passes straight on to Idle, which draws a speed factor when it begins and never changes state
 * itself.
 */
#include "creatures/enemies/PiranhaStates.h"

#include "core/fsm/FSM_StateManager.h"
#include "core/game/IGame.h"
#include "core/helpers/FloatVariable.h"
#include "core/services/ServiceLocator.h"
#include "creatures/enemies/PiranhaController.h"
#include "creatures/enemies/PiranhaData.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/assets/Fields.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "world/level/ILevel.h"

namespace Kiro::Enemies {

REGISTER_COMPONENT(State_Piranha_Base, "Kiro.Enemies.State_Piranha_Base");
REGISTER_COMPONENT(State_Piranha_Init, "Kiro.Enemies.State_Piranha_Init");
REGISTER_COMPONENT(State_Piranha_Idle, "Kiro.Enemies.State_Piranha_Idle");

using ZUB::Common::ServiceLocator::ServiceLocator;

void State_Piranha_Base::OnCreate() {
    GameCtrl = ServiceLocator::Find<Game::IGame>();
    Ctrl = Engine::Ref<PiranhaController>(GetComponentInParent<PiranhaController>());
    // Without a controller the references below stay null, and the states test each one before
    // use.
    if (!Ctrl) return;
    Data = Ctrl->Data.As<PiranhaData>();
    MainAnim = Ctrl->MainAnim();
    Fsm = Ctrl->Fsm();
}

void State_Piranha_Base::OnActivate() {
    if (GameCtrl) player = GameCtrl->CurrentPlayer();
}

void State_Piranha_Init::Describe(Engine::Fields& fields) {
    State_Piranha_Base::Describe(fields);
    fields.Optional(FIELD(idleAnim));
}

void State_Piranha_Init::OnActivate() {
    State_Piranha_Base::OnActivate();
    if (MainAnim && idleAnim.IsSet()) {
        auto& entry = MainAnim->AnimationState().SetAnimation(0, idleAnim, true);
        // A different pace for each piranha keeps a group from swimming in step.
        entry.timeScale = Engine::Random::Range(0.6f, 1.2f);
    }
    // Outside the test above, so a piranha without an animation still starts to swim.
    if (Fsm) Fsm->ChangeState<State_Piranha_Idle>();
}

void State_Piranha_Idle::Describe(Engine::Fields& fields) {
    State_Piranha_Base::Describe(fields);
    fields.State(FIELD(speed));
}

void State_Piranha_Idle::OnActivate() {
    State_Piranha_Base::OnActivate();
    // Drawn once per activation, not per frame, so the pace stays even. Without data the factor is
    // 0 and the piranha stays put.
    speed = Data ? Engine::Random::Range(Data->minMaxSpeed.x, Data->minMaxSpeed.y) : 0;
}

void State_Piranha_Idle::OnUpdate() {
    if (!Ctrl) return;
    auto level = Ctrl->LevelCtrl();
    auto levelSpeed = level ? level->CurrentLevelSpeed() : nullptr;
    if (!levelSpeed) return;
    Engine::Object& root = Ctrl->object();
    // The factor multiplies the current level speed: at level speed 4, factor 1.5 and a frame of
    // 0.02 s the step is 0.12. When the level changes speed, the piranha follows at once.
    root.Translate(LeftAxis(root) * (Engine::Time::Delta() * levelSpeed->value * speed), true);
}

}  // namespace Kiro::Enemies
