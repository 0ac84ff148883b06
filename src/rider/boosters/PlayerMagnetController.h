#pragma once
// The coin magnet and the fish magnet: a circle around the rider that pulls pickups of its kind, for
// the booster's time of running level.

#include <vector>

#include "engine/animation/AnimationRef.h"
#include "rider/boosters/PlayerBoosterBase.h"

namespace Engine {
class CircleCollider2D;
class SkeletonAnimation;
}  // namespace Engine
namespace Kiro::Pickup {
class PickupController;
}

namespace Kiro::Player {

class PlayerMagnetController : public PlayerBoosterBase {
public:
    /// Which magnet a pickup's magnet response reacts to.
    enum class MagnetType : int { CoinMagnet, FishMagnet };
    REFLECT_NESTED_ENUM(MagnetType, CoinMagnet, FishMagnet)

    void Describe(Engine::Fields& fields) override;
    void Initialize(Engine::Ref<Meta::BoosterData> data) override;
    void Remove() override;

    /// The circle the pickups compare against.
    Engine::Ref<Engine::CircleCollider2D> Coll() const { return coll; }

private:
    void OnUpdate() override;

    Engine::Ref<Engine::CircleCollider2D> coll;
    Engine::Ref<Engine::SkeletonAnimation> effectCircleAnim;
    Engine::AnimationRef spawnAnim, idleAnim, deSpawnAnim;
    std::vector<Engine::Ref<Pickup::PickupController>> allPickupsInsideMagnet;
};

}  // namespace Kiro::Player
