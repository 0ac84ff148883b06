#pragma once
// A bubble round the rider worth one health point (up to the cap); the next hit breaks it.

#include "engine/animation/AnimationRef.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Routine.h"
#include "rider/boosters/PlayerBoosterBase.h"

namespace Engine {
class SkeletonAnimation;
class TrackEntry;
}  // namespace Engine

namespace Kiro::Player {

class PlayerShieldController : public PlayerBoosterBase {
public:
    void Describe(Engine::Fields& fields) override;
    void Initialize(Engine::Ref<Meta::BoosterData> data) override;
    /// Plays the break and shows the burst, then releases the shield.
    void Remove() override;

private:
    void OnUpdate() override;
    Engine::Routine Despawn();
    /// Where the rider's body is, world units.
    glm::vec3 BodyPos() const;

    Engine::AnimationRef spawnAnimRef, despawnAnimRef, idleAnimRef;
    Engine::Ref<Engine::SkeletonAnimation> mainAnim;
    Engine::TemplateRef despawnEffect;
    glm::vec3 offset{0};  // from the rider's body, world units
    Engine::Ref<Engine::TrackEntry> spawnTrack;
};

}  // namespace Kiro::Player
