#include "meta/chests/RewardController.h"

#include "meta/economy/ItemData.h"

// The least of the reward tile that the run's result screen calls: it keeps its item. Showing and
// granting it are the tile's own.

namespace Kiro::Meta {

REGISTER_COMPONENT(RewardController, "Kiro.Meta.RewardController");

void RewardController::Describe(Engine::Fields& fields) { Component::Describe(fields); }
void RewardController::OnCreate() {}
void RewardController::OnUpdate() {}
void RewardController::Initialize(Engine::Ref<ItemData> item, bool /*canGlow*/) { itemData = item; }
void RewardController::PunchReward() {}
void RewardController::ClaimReward() { ++claimCount; }

}  // namespace Kiro::Meta
