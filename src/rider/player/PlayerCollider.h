#pragma once
// The relay through which a level object sees the rider: it reports the current player's collider alone
// entering, leaving or bumping into the object's own collider, and ignores every other collider. The
// object's other components subscribe while they are enabled.

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace Engine {
class Collider2D;
}
namespace Kiro::Game {
class IGame;
}

namespace Kiro::Player {

class IPlayer;

class PlayerCollider : public Engine::Component {
public:
    Engine::Event<Engine::Ref<IPlayer>> PlayerEntered;
    Engine::Event<Engine::Ref<IPlayer>> PlayerExited;
    /// The player and the collider of its that touched (a solid contact).
    Engine::Event<Engine::Ref<IPlayer>, Engine::Ref<Engine::Collider2D>> PlayerCollided;

    Engine::Ref<Engine::Collider2D> Coll() const { return coll; }
    void SetColl(Engine::Ref<Engine::Collider2D> collider) { coll = collider; }

protected:
    void OnCreate() override;
    void OnTriggerEnter(Engine::Collider2D& other) override;
    void OnTriggerExit(Engine::Collider2D& other) override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

private:
    /// The current player when `other` is its collider, else none.
    Engine::Ref<IPlayer> PlayerOf(const Engine::Collider2D* other) const;

    Engine::Ref<Engine::Collider2D> coll;
    Engine::Ref<Game::IGame> gameCtrl;
};

}  // namespace Kiro::Player
