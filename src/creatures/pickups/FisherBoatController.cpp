/*
 * Wires the boat's net, a collider of its own, to a burst of score labels and the
 * PlayerTouchedFishNet event. The subscription lasts from enabling to disabling, and the state
 * machine's object is activated at the end of the enabling frame. The touch itself does not move
 * the boat; it only raises the event after the labels have been requested.
 */
#include "creatures/pickups/FisherBoatController.h"

#include "core/fsm/FSM_StateManager.h"
#include "creatures/pickups/FishData.h"
#include "engine/assets/Fields.h"
#include "engine/time/Random.h"
#include "rider/player/PlayerCollider.h"
#include "world/wave/IWave.h"

namespace Kiro::Pickup {

REGISTER_COMPONENT(FisherBoatController, "Kiro.Pickup.FisherBoatController");

void FisherBoatController::Describe(Engine::Fields& fields) {
    PickupController::Describe(fields);
    fields.Required(FIELD(pickupMultiplier));
    fields.Required(FIELD(speedMultiplier));
    fields.Required(FIELD(escapeSpeed));
    fields.Required(FIELD(yWaveOffset));
    fields.Required(FIELD(fsm));
    fields.Required(FIELD(fishColl));
    fields.Optional(FIELD(fishData));
}

void FisherBoatController::OnEnable() {
    PickupController::OnEnable();
    if (fishColl) fishColl->PlayerEntered.Subscribe(this, &FisherBoatController::OnPlayerTouchedFishColl);
    StartRoutine(StartMachine());
}

void FisherBoatController::OnDisable() {
    PickupController::OnDisable();
    // Mirrors the subscription in OnEnable; without it, each further enabling would add another
    // handler and multiply the labels.
    if (fishColl) fishColl->PlayerEntered.Unsubscribe(this, &FisherBoatController::OnPlayerTouchedFishColl);
}

Engine::Routine FisherBoatController::StartMachine() {
    co_await Engine::EndOfFrame{};
    if (fsm) fsm->object().SetActive(true);
}

// Only computes the point and leaves the boat where it is. Without a wave the top counts as 0, so
// with yWaveOffset 0.5 the result has y = 0.5.
glm::vec3 FisherBoatController::GetWaveTopPos() const {
    const glm::vec3 p = object().Position();
    auto wave = WaveCtrl();
    return {p.x, (wave ? wave->GetWaveHeightAtPos(p.x) : 0) + yWaveOffset, p.z};
}

void FisherBoatController::OnPlayerTouchedFishColl(Engine::Ref<Player::IPlayer>) {
    // The labels start from the net, but they follow the boat.
    const glm::vec3 net = fishColl ? fishColl->object().Position() : object().Position();
    for (int i = 0; i < pickupMultiplier; ++i) {
        const float r = Engine::Random::Range(0.3f, 1.6f);
        // The fish fly out of the net in a loose cloud.
        glm::vec2 circle, sphere;
        // Draws from the square until the point falls within the unit circle; the loop below does
        // the same with a cube and the unit sphere.
        do circle = {Engine::Random::Range(-1.0f, 1.0f), Engine::Random::Range(-1.0f, 1.0f)};
        while (glm::dot(circle, circle) > 1);
        glm::vec3 s;
        do
            s = {Engine::Random::Range(-1.0f, 1.0f), Engine::Random::Range(-1.0f, 1.0f),
                 Engine::Random::Range(-1.0f, 1.0f)};
        while (glm::dot(s, s) > 1);
        sphere = {s.x, s.y};
        // With r = 1.5, circle.x = 0.4 and sphere.y = -0.2 the label appears 0.6 right of the net
        // and 0.3 below it. No offset exceeds 1.6 on either axis.
        SpawnScoreEffect(net + glm::vec3(circle.x * r, sphere.y * r, 0),
                         Engine::Ref<Engine::Object>(&object()), 1);
    }
    PlayerTouchedFishNet.Invoke();
}

}  // namespace Kiro::Pickup
