#pragma once
// A fisher's boat riding the wave crest with its net out. A rider through the net scatters score labels
// (nothing is counted) and the fisher flees right, off the course.

#include "creatures/pickups/PickupController.h"
#include "engine/scene/Event.h"
#include "engine/scene/Routine.h"

namespace Kiro::Pickup::Fish {
class FishData;
}
namespace ZUB_Core::FSM {
class FSM_StateManager;
}

namespace Kiro::Pickup {

class FisherBoatController : public PickupController {
public:
    void Describe(Engine::Fields& fields) override;
    /// The hull counts for nothing; only the net does.
    void OnPlayerEntered(Engine::Ref<Player::IPlayer>) override {}
    /// Its states move it.
    void UpdatePosition() override {}

    /// (x, wave top at x + yWaveOffset, z) at the boat's position.
    glm::vec3 GetWaveTopPos() const;

    Engine::Event<> PlayerTouchedFishNet;

    float EscapeSpeed() const { return escapeSpeed; }
    float SpeedMultiplier() const { return speedMultiplier; }
    Engine::Ref<Player::PlayerCollider> FishColl() const { return fishColl; }
    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> Fsm() const { return fsm; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine StartMachine();
    void OnPlayerTouchedFishColl(Engine::Ref<Player::IPlayer> player);

    int pickupMultiplier = 0;   // score labels per net touch
    float speedMultiplier = 0;  // factor on the level speed
    float escapeSpeed = 0;      // world units per second when fleeing
    float yWaveOffset = 0;      // world units above the wave's top
    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> fsm;
    Engine::Ref<Player::PlayerCollider> fishColl;
    Engine::Ref<Fish::FishData> fishData;  // an editor note
};

}  // namespace Kiro::Pickup
