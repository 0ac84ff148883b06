#pragma once
// A geyser: a jet under the water that carries a diving rider up.

#include "engine/scene/Component.h"

namespace Engine {
class Collider2D;
}
namespace Kiro::Player {
class IPlayer;
class PlayerCollider;
}  // namespace Kiro::Player

namespace Kiro::Mechanics {

class GeysirController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// The jet's trigger; the rider's geyser state reads its bounds.
    Engine::Ref<Engine::Collider2D> Coll() const { return coll; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPlayerEntered(Engine::Ref<Player::IPlayer> player);
    void OnPlayerExited(Engine::Ref<Player::IPlayer> player);

    Engine::Ref<Engine::Collider2D> coll;
    Engine::Ref<Player::PlayerCollider> playerColl;
};

}  // namespace Kiro::Mechanics
