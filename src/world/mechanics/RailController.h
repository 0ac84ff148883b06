#pragma once
// A rail the rider can grind: the rider's states recognise it by this component and follow its collider.

#include "engine/scene/Component.h"

namespace Engine {
class Collider2D;
}
namespace Kiro::Player {
class IPlayer;
class PlayerCollider;
}  // namespace Kiro::Player

namespace Kiro::Mechanics {

class RailController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Collider2D> Coll() const { return coll; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPlayerCollided(Engine::Ref<Player::IPlayer> player, Engine::Ref<Engine::Collider2D> with);

    Engine::Ref<Engine::Collider2D> coll;
    Engine::Ref<Player::PlayerCollider> playerColl;
};

}  // namespace Kiro::Mechanics
