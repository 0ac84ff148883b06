/*
 * Sets up the shark boss and serves its states with references, settings, hits and warnings. On
 * enable it takes its health from the data and starts the state machine at the end of the frame.
 * Hits lower the health, tell the listeners and flash the figure, in that order. A warning arrow
 * is placed asynchronously and set up in a callback once it exists.
 */
#include "creatures/enemies/SharkController.h"

#include <vector>

#include "core/fsm/FSM_StateManager.h"
#include "creatures/enemies/SharkData.h"
#include "creatures/enemies/SharkWarningController.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Draw.h"
#include "rider/projectiles/ProjectileBurst.h"

namespace Kiro::Enemies {

REGISTER_COMPONENT(SharkController, "Kiro.Enemies.SharkController");

void SharkController::Describe(Engine::Fields& fields) {
    BossController::Describe(fields);
    fields.Required(FIELD(fsm));
    fields.Required(FIELD(anticipationSprite));
    fields.Required(FIELD(attackSprite));
    fields.Required(FIELD(warningPrefab));
    fields.Optional(FIELD(splashPrefab));
    fields.Required(FIELD(fullBodyColl));
    fields.Required(FIELD(finColl));
    fields.Optional(FIELD(sortGroup));
    fields.Required(FIELD(bombSpawnPos));
}

Engine::Ref<SharkData> SharkController::Settings() const { return Data.As<SharkData>(); }

void SharkController::OnEnable() {
    BossController::OnEnable();
    // Without data the class default applies, which is 100.
    Initialize(static_cast<float>(Settings() ? Settings()->totalHealth : SharkData().totalHealth));
    StartRoutine(StartStateMachineDelayed());
}

// The machine starts once every component of the shark is there.
Engine::Routine SharkController::StartStateMachineDelayed() {
    co_await Engine::EndOfFrame{};
    if (!fsm) co_return;
    // Enabled first, so the machine is ready when its object becomes active.
    fsm->SetEnabled(true);
    fsm->object().SetActive(true);
}

void SharkController::Hit(float hitValue) {
    SetHealth(CurrentHealth() - hitValue);
    if (EnemyHit.Count() > 0) EnemyHit.Invoke();
    FlashWhole();
}

void SharkController::ShowWarning(glm::vec3 spawnPos) {
    // The arrow is the level's, not the shark's: it points on even if the shark goes.
    auto request = Engine::Assets::Get().Instantiate(warningPrefab, {{}, spawnPos, 0, true});
    request.OnComplete(this, [this](const Engine::Ref<Engine::Object>& arrow) {
        // No arrow means placing it failed, and the shark goes on without a warning.
        if (!arrow) return;
        Player::KeepWithLevel(*arrow);
        // The arrow gets the shark's object as its target and a showing time of 1 second.
        if (auto* warning = arrow->GetComponent<SharkWarningController>())
            warning->ShowWarning(Engine::Ref<Engine::Object>(&object()), WarningTime);
    });
}

}  // namespace Kiro::Enemies
