/*
 * Holds the boss's health, switches its state machine on, takes hits and launches the curved
 * bullets. Enabling sets the health first and leaves the machine to a routine that runs at the end
 * of the frame. From then on the states drive the boss and call SpawnOctoBullets, which gives each
 * bullet a routine of its own.
 */
#include "creatures/enemies/OctobossController.h"

#include <vector>

#include "core/fsm/FSM_StateManager.h"
#include "creatures/enemies/OctoBulletController.h"
#include "creatures/enemies/OctobossData.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/render/Draw.h"

namespace Kiro::Enemies {

REGISTER_COMPONENT(OctobossController, "Kiro.Enemies.OctobossController");

namespace {
constexpr float OctoBulletInterval = 0.3f;  // seconds between the curved bullets
constexpr int OctoBullets = 3;
}  // namespace

void OctobossController::Describe(Engine::Fields& fields) {
    BossController::Describe(fields);
    fields.Required(FIELD(fsm));
    fields.Required(FIELD(handAnimA));
    fields.Required(FIELD(handAnimB));
    fields.Required(FIELD(octoMainObj));
    fields.Required(FIELD(octoShootingObj));
    fields.Required(FIELD(octoBulletPrefab));
}

Engine::Ref<OctobossData> OctobossController::Settings() const { return Data.As<OctobossData>(); }

void OctobossController::OnEnable() {
    BossController::OnEnable();
    // Without octopus data the health comes from a default-built OctobossData, which is 10.
    Initialize(Settings() ? Settings()->totalHealth : OctobossData().totalHealth);
    StartRoutine(StartStateMachineDelayed());
}

// The machine starts once every component of the boss is there.
Engine::Routine OctobossController::StartStateMachineDelayed() {
    co_await Engine::EndOfFrame{};
    if (!fsm) co_return;
    fsm->SetEnabled(true);
    fsm->object().SetActive(true);
}

void OctobossController::Hit(float hitValue) {
    SetHealth(CurrentHealth() - hitValue);
    // Raised after the health has changed, so that a listener reading it gets the value after the
    // hit.
    if (EnemyHit.Count() > 0) EnemyHit.Invoke();
    FlashWhole();
}

void OctobossController::SpawnOctoBullets() {
    // The delays are 0, 0.3 and 0.6 s. The routines run side by side, so a bullet that loads
    // slowly does not hold up the next one.
    for (int i = 0; i < OctoBullets; ++i)
        StartRoutine(LaunchOctoBullet(static_cast<float>(i) * OctoBulletInterval));
}

Engine::Routine OctobossController::LaunchOctoBullet(float delay) {
    if (delay > 0) co_await Engine::Wait{delay};
    const Engine::Ref<Engine::Object> bullet =
        co_await Engine::Assets::Get().Instantiate(octoBulletPrefab, {{}, object().Position(), 0, true});
    if (!bullet) co_return;
    // The target is chosen only once the bullet exists, so it is aimed at where the rider is then,
    // not where it was when the launch was ordered.
    if (auto* octoBullet = bullet->GetComponent<OctoBulletController>()) octoBullet->SetTarget();
}

}  // namespace Kiro::Enemies
