#pragma once
// The rider as the rest of the game sees it; the player controller implements it.

#include "engine/scene/Ref.h"

namespace Engine {
class Collider2D;
class Rigidbody2D;
}  // namespace Engine

namespace Kiro::Player {

class PlayerData;
class PlayerBoosterController;

class IPlayer {
public:
    virtual ~IPlayer() = default;
    // Until the player controller overrides them: no body, at the origin.
    /// The body's own rigid body.
    virtual Engine::Ref<Engine::Rigidbody2D> Rb() { return {}; }
    /// The rigid body's position, world units.
    virtual glm::vec2 PlayerPos() { return glm::vec2(0); }
    /// The body's collider; contact code compares other colliders with it.
    virtual Engine::Ref<Engine::Collider2D> Coll() { return {}; }
    virtual int CurrentHealth() { return 1; }
    /// Adds health points, up to the cap.
    virtual void AddHealth(int /*value*/) {}
    /// The rider's boosters.
    virtual Engine::Ref<PlayerBoosterController> BoosterController() { return {}; }
};

}  // namespace Kiro::Player
