#pragma once
// The anchors of the after-run collection on the meta screen: the icons that fly home, the counters they
// fly to, and the chest that drops into its slot.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class SkeletonGraphic;
}

namespace Kiro::Meta {

class CollectedLevelRewardsController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Object> CoinsContainer() const { return coinsContainer; }
    Engine::Ref<Engine::Object> GemsContainer() const { return gemsContainer; }
    Engine::Ref<Engine::Object> XpContainer() const { return xpContainer; }
    Engine::Ref<Engine::Object> ShardContainer() const { return shardContainer; }
    Engine::Ref<Engine::SkeletonGraphic> ChestIcon() const { return chestIcon; }
    Engine::Ref<Engine::Object> CoinsTarget() const { return coinsTarget; }
    Engine::Ref<Engine::Object> GemsTarget() const { return gemsTarget; }
    Engine::Ref<Engine::Object> XpTarget() const { return xpTarget; }
    Engine::Ref<Engine::Object> ShardTarget() const { return shardTarget; }

    Engine::Ref<Engine::Object> coinsContainer;
    Engine::Ref<Engine::Object> gemsContainer;
    Engine::Ref<Engine::Object> xpContainer;
    Engine::Ref<Engine::Object> shardContainer;
    Engine::Ref<Engine::SkeletonGraphic> chestIcon;
    Engine::Ref<Engine::Object> coinsTarget;
    Engine::Ref<Engine::Object> gemsTarget;
    Engine::Ref<Engine::Object> xpTarget;
    Engine::Ref<Engine::Object> shardTarget;
};

}  // namespace Kiro::Meta
