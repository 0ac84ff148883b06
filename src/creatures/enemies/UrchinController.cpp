/*
 * Holds what the urchin's states share (body, beam, sounds and timings) and runs the countdown
 * that ends its stay. Enabling it resets the countdown, hides the body, looks up a mother urchin
 * and starts the state machine at the end of the frame. The states read their references through
 * the accessors, Swimming switches the countdown on, and OnUpdate raises an event that the active
 * state answers. The Call methods let an outside driver change state, play clips or stop the beam
 * directly.
 */
#include "creatures/enemies/UrchinController.h"

#include "core/audio/AudioController.h"
#include "core/fsm/FSM_StateManager.h"
#include "creatures/enemies/LaserController.h"
#include "creatures/enemies/MotherUrchinController.h"
#include "creatures/enemies/UrchinData.h"
#include "creatures/enemies/UrchinDataOverride.h"
#include "creatures/enemies/UrchinStates.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace Kiro::Enemies {

REGISTER_COMPONENT(UrchinController, "Kiro.Enemies.UrchinController");

void UrchinController::Describe(Engine::Fields& fields) {
    EnemyController::Describe(fields);
    fields.Required(FIELD(fsm));
    fields.Required(FIELD(mainAnim));
    fields.Optional(FIELD(idleAnimRef));
    fields.Required(FIELD(laserCtrl));
    fields.Optional(FIELD(audioCtrl));
    fields.Required(FIELD(overrideCtrl));
    fields.State(FIELD(timer));
    fields.State(FIELD(isTimerActivated));
}

Engine::Ref<UrchinData> UrchinController::UrchinSettings() const { return Data.As<UrchinData>(); }

// The override wins only while its switch is on. With the default values that gives 12 seconds;
// switched off it gives 5, from the data or, without data, from a fresh UrchinData.
float UrchinController::MoveOutAfter() const {
    if (overrideCtrl && overrideCtrl->overrideSettings) return overrideCtrl->moveOutAfter;
    auto data = UrchinSettings();
    return data ? data->moveOutAfter : UrchinData().moveOutAfter;
}

float UrchinController::HoldLaserFor() const {
    if (overrideCtrl && overrideCtrl->overrideSettings) return overrideCtrl->holdLaserFor;
    auto data = UrchinSettings();
    return data ? data->holdLaserFor : UrchinData().holdLaserFor;
}

void UrchinController::OnCreate() {
    EnemyController::OnCreate();
    meshRenderer = mainAnim;
    allMaterials.clear();
    if (meshRenderer && meshRenderer->material) allMaterials.push_back(meshRenderer->material);
}

void UrchinController::OnEnable() {
    EnemyController::OnEnable();
    timer = 0;
    isTimerActivated = false;
    if (mainAnim) mainAnim->object().SetActive(false);
    motherUrchinCtrl =
        Engine::Ref<MotherUrchinController>(Engine::FindObjectOfType<MotherUrchinController>());
    StartRoutine(StartMachine());
}

// The machine starts once every component of the urchin is there.
Engine::Routine UrchinController::StartMachine() {
    co_await Engine::EndOfFrame{};
    if (!fsm) co_return;
    fsm->SetEnabled(true);
    fsm->object().SetActive(true);
}

void UrchinController::OnUpdate() {
    EnemyController::OnUpdate();
    if (!isTimerActivated) return;
    // Read every frame, so a changed time applies to a count already running.
    moveOutAfter = MoveOutAfter();
    timer += Engine::Time::Delta();
    if (timer < moveOutAfter) return;
    // Cleared before the event is raised, so a handler may start a new count without it being
    // wiped here.
    timer = 0;
    isTimerActivated = false;
    MoveOutTimerTriggered.Invoke();
}

void UrchinController::Hit(float hitValue) {
    if (motherUrchinCtrl) motherUrchinCtrl->Hit(hitValue);
}

void UrchinController::CallAttackState() {
    if (fsm) fsm->ChangeState<State_Urchin_Attacking>();
}

void UrchinController::CallMoveOutState() {
    if (fsm) fsm->ChangeState<State_Urchin_MoveOut>();
}

void UrchinController::CallIdleAnim() {
    if (mainAnim && idleAnimRef.IsSet()) mainAnim->AnimationState().SetAnimation(0, idleAnimRef, true);
}

void UrchinController::CallFlash() { StartRoutine(Flash()); }

// Stops the beam but leaves the state as it is.
void UrchinController::CallLaserStop() {
    if (laserCtrl) laserCtrl->StopFire();
}

void UrchinController::SetFlash(float value) {
    // The value goes to the renderer's properties; with no material collected in OnCreate the loop
    // does nothing.
    for (std::size_t i = 0; i < allMaterials.size(); ++i)
        if (meshRenderer) meshRenderer->properties.SetFloat(HitShaderProperty, value);
}

Engine::Routine UrchinController::Flash() {
    SetFlash(1);
    co_await Engine::Wait{0.1f};
    SetFlash(0);
}

}  // namespace Kiro::Enemies
