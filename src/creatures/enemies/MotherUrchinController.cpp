/*
 * Holds what the boss's states share and takes the damage done to her. Enabling her resets both
 * attack counters, hides her body, sets her health and then leaves the start of the state machine
 * to a routine. A hit lowers her health, tells the listeners and, while she is active, flashes her
 * body for a moment. The states read their settings, the child urchins and the counters from here.
 */
#include "creatures/enemies/MotherUrchinController.h"

#include "core/audio/AudioController.h"
#include "core/fsm/FSM_StateManager.h"
#include "creatures/enemies/LaserController.h"
#include "creatures/enemies/MotherUrchinData.h"
#include "creatures/enemies/MotherUrchinStates.h"
#include "creatures/enemies/UrchinController.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/assets/Fields.h"

namespace Kiro::Enemies {

REGISTER_COMPONENT(MotherUrchinController, "Kiro.Enemies.MotherUrchinController");

namespace {
constexpr float FlashTime = 0.1f;  // seconds
}

void MotherUrchinController::Describe(Engine::Fields& fields) {
    BossController::Describe(fields);
    fields.Required(FIELD(fsm));
    fields.Required(FIELD(mainAnim));
    fields.Required(FIELD(mouthSpawnPos));
    fields.Required(FIELD(mainLaserCtrl));
    fields.Required(FIELD(urchinPrefab));
    fields.Optional(FIELD(audioCtrl));
    fields.State(FIELD(LaserPatternIndex));
    fields.State(FIELD(currentAttackIndex));
}

Engine::Ref<MotherUrchinData> MotherUrchinController::Settings() const { return Data.As<MotherUrchinData>(); }

void MotherUrchinController::OnCreate() {
    BossController::OnCreate();
    meshRenderer = mainAnim;
    allMaterials.clear();
    if (meshRenderer && meshRenderer->material) allMaterials.push_back(meshRenderer->material);
}

void MotherUrchinController::OnEnable() {
    BossController::OnEnable();
    LaserPatternIndex = 0;
    currentAttackIndex = 0;
    if (mainAnim) mainAnim->object().SetActive(false);
    // Without settings of her own type, the default in MotherUrchinData applies: 10 health.
    const float health = Settings() ? Settings()->totalHealth : MotherUrchinData().totalHealth;
    Initialize(health);
    StartRoutine(StartStateMachineDelayed());
    SetFlash(0);
}

// The machine starts once every component of the boss is there.
Engine::Routine MotherUrchinController::StartStateMachineDelayed() {
    co_await Engine::EndOfFrame{};
    if (!fsm) co_return;
    fsm->SetEnabled(true);
    fsm->object().SetActive(true);
}

void MotherUrchinController::Hit(float hitValue) {
    SetHealth(CurrentHealth() - hitValue);
    if (EnemyHit.Count() > 0) EnemyHit.Invoke();
    // The listeners have run by now and may have switched her off; no flash is begun on an
    // inactive boss.
    if (!object().ActiveInHierarchy()) return;
    // The children flash as a pair: with one of them missing, neither does.
    if (TopUrchinCtrl && BottomUrchinCtrl) {
        TopUrchinCtrl->CallFlash();
        BottomUrchinCtrl->CallFlash();
    }
    StartRoutine(HoldFlashFor());
}

void MotherUrchinController::KillEnemy() {
    // Her children's later hits no longer reach her.
    if (TopUrchinCtrl) TopUrchinCtrl->SetMother(nullptr);
    // Both links are cut before the base class takes over, because State_MotherUrchin_Death drops
    // both references and the children could then no longer be reached from here.
    if (BottomUrchinCtrl) BottomUrchinCtrl->SetMother(nullptr);
    BossController::KillEnemy();
}

void MotherUrchinController::SetFlash(float value) {
    if (meshRenderer) meshRenderer->properties.SetFloat(HitShaderProperty, value);
}

Engine::Routine MotherUrchinController::HoldFlashFor() {
    SetFlash(1);
    co_await Engine::Wait{FlashTime};
    SetFlash(0);
}

}  // namespace Kiro::Enemies
