#pragma once
// The reward tile, as far as the run's result screen uses it: shown for one drawn item, popped, claimed.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Kiro::Meta {

class ItemData;

class RewardController : public Engine::Component {
public:
    /// Icon, name and amount (or shard meter) of the item; the glow picture only when canGlow.
    virtual void Initialize(Engine::Ref<ItemData> itemData, bool canGlow) = 0;
    /// The tile's pop and a short scale pulse.
    virtual void PunchReward() = 0;
    /// Grants the item's drawn amount at once.
    virtual void ClaimReward() = 0;
};

}  // namespace Kiro::Meta
