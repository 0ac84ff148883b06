#pragma once
// A bag of fish: the touch bursts it into `amount` fish, 0.05 s apart, each with its sound, its label on a
// circle around the bag and its ingredient report. The bag is released once the burst is long over.

#include "creatures/pickups/PickupController.h"
#include "engine/scene/Routine.h"

namespace Kiro::Pickup {

class FishBagData;

class FishBagController : public PickupController {
public:
    void OnPlayerEntered(Engine::Ref<Player::IPlayer> player) override;
    void SpawnScoreEffect(glm::vec3 spawnPos, Engine::Ref<Engine::Object> transToFollow, int value) override;
    /// A spawner gave it its data after it was enabled.
    void DataUpdated() override;

protected:
    void OnEnable() override;

private:
    Engine::Routine SpawnFish(int index);
    Engine::Routine ReleaseAfter(float seconds);

    Engine::Ref<FishBagData> fishBagData;
};

}  // namespace Kiro::Pickup
