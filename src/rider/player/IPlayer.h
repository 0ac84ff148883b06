#pragma once
// The rider as the rest of the game sees it; the player controller implements it.

#include "engine/scene/Ref.h"

namespace Engine {
class Rigidbody2D;
class SortingGroup;
}  // namespace Engine

namespace Kiro::Player {

class PlayerData;

class IPlayer {
public:
    virtual ~IPlayer() = default;
    // Until the player controller overrides them: no body, at the origin.
    /// The body's own rigid body.
    virtual Engine::Ref<Engine::Rigidbody2D> Rb() { return {}; }
    /// The rigid body's position, world units.
    virtual glm::vec2 PlayerPos() { return glm::vec2(0); }
    /// Orders the body among the sprites.
    virtual Engine::Ref<Engine::SortingGroup> SortingGroupCtrl() { return {}; }
};

}  // namespace Kiro::Player
