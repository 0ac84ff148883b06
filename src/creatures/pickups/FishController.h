#pragma once
// A fish: it swims left along the water line, now and then leaping, or steers under water clear of the
// ground and rocks. Touched by the rider or caught by the fish magnet, it reports its ingredient once and
// plays its taken clip before it releases itself.

#include "creatures/pickups/PickupController.h"
#include "engine/render/Color.h"
#include "engine/scene/Event.h"
#include "engine/scene/Routine.h"

namespace Engine {
class SkeletonAnimation;
}
namespace Kiro::Level {
class LevelController;
}
namespace ZUB_Core::FSM {
class FSM_StateManager;
}

namespace Kiro::Pickup {

class FishController : public PickupController {
public:
    void Describe(Engine::Fields& fields) override;
    void OnPlayerEntered(Engine::Ref<Player::IPlayer> player) override;
    /// Its states move it.
    void UpdatePosition() override {}

    /// Raised by the touch; the states listen.
    Engine::Event<> FishPicked;

    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> Fsm() const { return fsm; }
    Engine::Ref<Engine::Object> GeoTrans() const { return geoTrans; }
    Engine::Ref<Engine::SkeletonAnimation> MainAnim() const { return mainAnim; }
    Engine::Ref<Engine::SkeletonAnimation> PickupAnim() const { return pickupAnim; }
    /// Taken already: the magnet and the body may both touch it in one step, and it pays once.
    bool IsPicked() const { return isPicked; }

protected:
    void OnEnable() override;

private:
    Engine::Routine StartMachine();

    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> fsm;
    Engine::Ref<Engine::Object> geoTrans;
    Engine::Ref<Engine::SkeletonAnimation> mainAnim;
    Engine::Ref<Engine::SkeletonAnimation> pickupAnim;
    Engine::Ref<Level::LevelController> gizmoLevelCtrl;  // an editor aid
    Engine::Color gizmoColor;                            // an editor aid
    Engine::Ref<Engine::Camera> cam;
    bool isPicked = false;
};

/// Reports the fish's trigger contacts with solid scenery (not the rider, not a despawner).
class FishCollider : public Engine::Component {
public:
    Engine::Event<Engine::Ref<Engine::Collider2D>> FishCollided;
    Engine::Event<Engine::Ref<Engine::Collider2D>> FishCollisionExited;

    Engine::Ref<Engine::Collider2D> Coll() const { return coll; }
    void SetColl(Engine::Ref<Engine::Collider2D> collider) { coll = collider; }

protected:
    void OnCreate() override;
    void OnTriggerEnter(Engine::Collider2D& other) override;
    void OnTriggerExit(Engine::Collider2D& other) override;

private:
    static bool Counts(const Engine::Collider2D& other);

    Engine::Ref<Engine::Collider2D> coll;
};

}  // namespace Kiro::Pickup
