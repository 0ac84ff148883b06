#pragma once
// The row of reward tiles the title word's chest gives on the result screen: one tile per drawn item, a
// tenth of a second apart, each granted as it is shown.
//
//     KiroResultRewardContainer: {rewardPrefab: meta/reward, rewardContainer: Row}

#include <vector>

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace Kiro::Meta {
class ItemData;
}

namespace Kiro::UI {

class KiroResultRewardContainer : public Engine::Component {
public:
    static constexpr float TileInterval = 0.1f;  // game seconds between two tiles

    void Describe(Engine::Fields& fields) override;

    /// Clears the row and shows and grants the items one by one; the list is kept as it is.
    void Initialize(const std::vector<Engine::Ref<Meta::ItemData>>& allRewards);

    /// The tile template; it carries a reward tile.
    Engine::TemplateRef rewardPrefab;
    /// The tiles' parent, laid out by the result screen's reward row.
    Engine::Ref<Engine::Object> rewardContainer;

private:
    void ClearContainer();
    Engine::Routine AnimatedSequence(std::vector<Engine::Ref<Meta::ItemData>> allRewards);
};

}  // namespace Kiro::UI
