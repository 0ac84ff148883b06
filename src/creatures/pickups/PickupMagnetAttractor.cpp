/*
 * Reacts when a pickup's trigger meets one of the rider's magnet circles. The trigger callback
 * compares the other collider with the magnet that matches the pickup's type; a coin-type match
 * starts a pull that OnUpdate carries on each frame, while a fish-type match calls the pickup
 * controller's touch at once. Both paths share the isInsideMagnet flag, which blocks a second
 * catch until the component is enabled again or the flag is cleared from outside.
 */
#include "creatures/pickups/PickupMagnetAttractor.h"

#include <algorithm>

#include "core/game/IGame.h"
#include "core/services/ServiceLocator.h"
#include "creatures/pickups/PickupController.h"
#include "engine/assets/Fields.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "rider/boosters/PlayerBoosterController.h"
#include "rider/player/IPlayer.h"
#include "rider/player/PlayerData.h"

namespace Kiro::Pickup {

// After the pickup's own scrolling, so that the pull has the last word on its position.
REGISTER_COMPONENT(PickupMagnetAttractor, "Kiro.Pickup.PickupMagnetAttractor", 10);

using MagnetType = Player::PlayerMagnetController::MagnetType;

void PickupMagnetAttractor::Describe(Engine::Fields& fields) {
    fields.Optional(FIELD(attractToType));
    fields.State(FIELD(isInsideMagnet));
    fields.State(FIELD(lerpValue));
}

void PickupMagnetAttractor::OnCreate() {
    gameCtrl = ZUB::Common::ServiceLocator::ServiceLocator::Find<Game::IGame>();
    player = gameCtrl ? gameCtrl->CurrentPlayer() : nullptr;
    pickupCtrl = Engine::Ref<PickupController>(GetComponent<PickupController>());
}

// Enabling again makes the pickup catchable and starts the next pull from the beginning of the
// curve.
void PickupMagnetAttractor::OnEnable() {
    isInsideMagnet = false;
    lerpValue = 0;
}

void PickupMagnetAttractor::OnTriggerEnter(Engine::Collider2D& other) {
    if (!player || isInsideMagnet) return;
    auto boosters = player->BoosterController();
    if (!boosters) return;
    // The coin branch returns whether or not it matched, so a coin-type pickup never reaches the
    // fish magnet's instant touch below.
    if (attractToType == MagnetType::CoinMagnet) {
        auto magnet = boosters->CurrentCoinMagnetCtrl();
        if (magnet && magnet->Coll().Get() == &other) EnterMagnet();
        return;
    }
    auto magnet = boosters->CurrentFishMagnetCtrl();
    if (!magnet || magnet->Coll().Get() != &other) return;
    // Inside before the touch, so that a touch by the body in the same step finds it taken.
    EnterMagnet();
    if (pickupCtrl) pickupCtrl->OnPlayerEntered(player);
}

// The catch position is kept as the fixed start of the pull. Interpolating from the current
// position instead would compound the pull every frame.
void PickupMagnetAttractor::EnterMagnet() {
    isInsideMagnet = true;
    magnetEnteredPos = object().Position();
}

void PickupMagnetAttractor::OnUpdate() {
    if (!isInsideMagnet || attractToType != MagnetType::CoinMagnet || !player) return;
    auto data = player->Data();
    auto body = player->Rb();
    if (!data || !body) return;
    // The rider's position is read anew each frame, so the pull follows a moving rider. With the
    // catch at x = 10, the rider at x = 2 and a curve value of 0.25, the pickup stands at 10 + (2
    // - 10) * 0.25 = 8. The clamp keeps a curve that overshoots from throwing it past the rider,
    // and z stays as it was at the catch.
    lerpValue += Engine::Time::Delta() * data->magnetSpeed;
    const float t = std::clamp(data->magnetCurve.Evaluate(lerpValue), 0.0f, 1.0f);
    const glm::vec3 rider(body->Position(), magnetEnteredPos.z);
    object().SetPosition(magnetEnteredPos + (rider - magnetEnteredPos) * t);
}

}  // namespace Kiro::Pickup
