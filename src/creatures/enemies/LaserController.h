#pragma once
// A beam: it charges, spawns, fires in a loop and despawns at double speed. Its hit collider is live
// only from the end of the spawn until it is told to stop.

#include "engine/animation/AnimationRef.h"
#include "engine/scene/Component.h"

namespace Engine {
class SkeletonAnimation;
class TrackEntry;
}  // namespace Engine

namespace Kiro::Enemies {

class LaserController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Charge();
    void Fire();
    void StopFire();
    void FireBigBullet();
    void FireSmallBullet();
    /// Shows the beam's object; the hold time is not used.
    void ShowLaser(float holdLaserFor);
    /// From Fire until the despawn after StopFire has ended.
    bool IsShooting() const { return isShooting; }

    Engine::Ref<Engine::SkeletonAnimation> mainAnim;
    Engine::Ref<Engine::Object> collObj;
    Engine::Ref<Engine::Object> anticipationObj;
    Engine::AnimationRef bigBulletAnim;
    Engine::AnimationRef smallBulletAnim;
    Engine::AnimationRef laserChargeAnim;
    Engine::AnimationRef laserSpawnAnim;
    Engine::AnimationRef laserFireAnim;
    Engine::AnimationRef laserDespawnAnim;

private:
    void OnSpawnComplete(Engine::TrackEntry& entry);
    void OnDespawnComplete(Engine::TrackEntry& entry);
    void SetActive(const Engine::Ref<Engine::Object>& o, bool active);

    Engine::Ref<Engine::TrackEntry> spawnAnimTrack;
    Engine::Ref<Engine::TrackEntry> despawnAnimTrack;
    bool isShooting = false;
};

}  // namespace Kiro::Enemies
