#pragma once
// A wind channel: a column of rising air that lifts a gliding rider. Its particles blow up from the
// channel's floor.

#include "engine/scene/Component.h"

namespace Engine {
class Collider2D;
class ParticleSystem;
}  // namespace Engine
namespace Kiro::Player {
class IPlayer;
class PlayerCollider;
}  // namespace Kiro::Player

namespace Kiro::Mechanics {

class WindController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// The channel's trigger; the rider's glide reads its bounds.
    Engine::Ref<Engine::Collider2D> Coll() const { return coll; }
    /// Stops reporting the rider, until the channel is enabled again.
    void UnsubscribeEvents();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPlayerEntered(Engine::Ref<Player::IPlayer> player);
    void OnPlayerExited(Engine::Ref<Player::IPlayer> player);

    Engine::Ref<Engine::ParticleSystem> pSystem;
    Engine::Ref<Engine::Collider2D> coll;
    Engine::Ref<Player::PlayerCollider> playerColl;
};

}  // namespace Kiro::Mechanics
