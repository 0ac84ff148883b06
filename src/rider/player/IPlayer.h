#pragma once
// The rider as the rest of the game sees it; the player controller implements it.

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Collider2D;
class Object;
class Rigidbody2D;
}  // namespace Engine
namespace ZUB_Core::FSM {
class FSM_StateManager;
}
namespace Kiro::Mechanics {
class WindController;
class GeysirController;
class TriggerHeadJump;
}  // namespace Kiro::Mechanics

namespace Kiro::Player {

class PlayerData;
enum class PlayerHitType : int;

class IPlayer {
public:
    virtual ~IPlayer() = default;
    // Until the player controller overrides them: no body, at the origin, taking nothing.
    /// The tuning asset.
    virtual Engine::Ref<PlayerData> Data() { return {}; }
    /// The rider state machine; callers compare the class of its current state.
    virtual Engine::Ref<ZUB_Core::FSM::FSM_StateManager> Fsm() { return {}; }
    /// The body's collider.
    virtual Engine::Ref<Engine::Collider2D> Coll() { return {}; }
    /// The body's own rigid body.
    virtual Engine::Ref<Engine::Rigidbody2D> Rb() { return {}; }
    /// The wind channel the body is inside, or none.
    virtual Engine::Ref<Mechanics::WindController> CurrentWindCtrl() { return {}; }
    /// The rigid body's position, world units.
    virtual glm::vec2 PlayerPos() { return glm::vec2(0); }
    /// Height as a fraction of the wave's height at the body's x: 0 at sea level, 1 on the wave top.
    virtual float HeightOnWave() { return 0; }
    virtual void RemoveHealth(int /*hitValue*/, PlayerHitType /*hitType*/) {}
    /// A launch upwards at `force` units per second.
    virtual void EnteredRamp(float /*force*/) {}
    virtual void ExitedRamp() {}
    virtual void EnteredWindChannel(Engine::Ref<Mechanics::WindController> /*windCtrl*/) {}
    virtual void ExitedWindChannel(Engine::Ref<Mechanics::WindController> /*windCtrl*/) {}
    virtual void EnteredGeysir(Engine::Ref<Mechanics::GeysirController> /*geysirCtrl*/) {}
    virtual void ExitedGeysir(Engine::Ref<Mechanics::GeysirController> /*geysirCtrl*/) {}
    /// A head-first dive; towards `diveGoalTrans` when it is set.
    virtual void EnteredHeadJump(Engine::Ref<Mechanics::TriggerHeadJump> /*triggerHeadJump*/,
                                 Engine::Ref<Engine::Object> /*diveGoalTrans*/) {}
};

}  // namespace Kiro::Player
