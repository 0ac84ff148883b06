#include "screens/run/KiroResultRewardContainer.h"

#include "engine/assets/Fields.h"
#include "meta/chests/RewardController.h"
#include "meta/economy/ItemData.h"

namespace Kiro::UI {

REGISTER_COMPONENT(KiroResultRewardContainer, "Kiro.UI.KiroResultRewardContainer");

void KiroResultRewardContainer::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(rewardPrefab));  // without tiles the drawn rewards would not be handed out
    fields.Required(FIELD(rewardContainer));
}

void KiroResultRewardContainer::Initialize(const std::vector<Engine::Ref<Meta::ItemData>>& allRewards) {
    ClearContainer();
    StartRoutine(AnimatedSequence(allRewards));
}

void KiroResultRewardContainer::ClearContainer() {
    if (!rewardContainer) return;
    for (auto& child : rewardContainer->Children()) child->Destroy();
}

Engine::Routine KiroResultRewardContainer::AnimatedSequence(
    std::vector<Engine::Ref<Meta::ItemData>> allRewards) {
    for (auto& item : allRewards) {
        // A tile that cannot be made is skipped; the items after it are still shown and granted.
        Engine::Ref<Engine::Object> tile;
        if (!rewardPrefab.Path().empty() && rewardContainer)
            tile = Engine::Assets::Get().InstantiateNow(rewardPrefab.Path(), {rewardContainer, {}, 0, false});
        if (auto* reward = tile ? tile->GetComponent<Meta::RewardController>() : nullptr) {
            reward->Initialize(item, false);
            reward->PunchReward();
            reward->ClaimReward();
        }
        co_await Engine::Wait(TileInterval);
    }
}

}  // namespace Kiro::UI
