/*
 * Replaces the gate with a burst effect when a rider touches it. The PlayerCollider on the same
 * object reports the contact, which requests an instance of despawnEffect, and the completion of
 * that request deactivates the gate.
 */
#include "world/mechanics/LockedBossEntranceController.h"

#include "core/audio/ISfx.h"
#include "core/game/IGame.h"
#include "core/services/ServiceLocator.h"
#include "engine/assets/Fields.h"
#include "rider/player/PlayerCollider.h"

namespace Kiro::Mechanics {

using ZUB::Common::ServiceLocator::ServiceLocator;

REGISTER_COMPONENT(LockedBossEntranceController, "Kiro.Mechanics.LockedBossEntranceController");

void LockedBossEntranceController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(despawnEffect));
}

void LockedBossEntranceController::OnCreate() {
    gameCtrl = ServiceLocator::Find<Game::IGame>();
    sfxCtrl = ServiceLocator::Find<Audio::ISfx>();
    playerColl = Engine::Ref<Player::PlayerCollider>(GetComponent<Player::PlayerCollider>());
}

void LockedBossEntranceController::OnEnable() {
    if (playerColl) playerColl->PlayerEntered.Subscribe(this, &LockedBossEntranceController::OnPlayerEntered);
}

void LockedBossEntranceController::OnDisable() {
    if (playerColl)
        playerColl->PlayerEntered.Unsubscribe(this, &LockedBossEntranceController::OnPlayerEntered);
}

// Any touch opens it: the burst takes the gate's place, and the gate goes once the burst is there.
void LockedBossEntranceController::OnPlayerEntered(Engine::Ref<Player::IPlayer>) {
    // The burst hangs under the gate's parent, not under the gate, so switching the gate off does
    // not hide it too.
    Engine::Placement at{Engine::Ref<Engine::Object>(object().Parent()), object().Position(), 0, true};
    auto request = Engine::Assets::Get().Instantiate(despawnEffect, at);
    // The request may complete later than this call, so the callback holds its own Ref to the
    // object and tests it first. Deactivating the gate here instead would leave a gap with neither
    // gate nor burst while the effect is still being made.
    Engine::Ref<Engine::Object> self(object());
    request.OnComplete(this, [self](const Engine::Ref<Engine::Object>&) {
        if (self) self->SetActive(false);
    });
}

}  // namespace Kiro::Mechanics
