#pragma once
// A zone that sends the rider into a head-first dive, towards a goal when one is set.

#include "engine/scene/Component.h"

namespace Kiro::Player {
class IPlayer;
class PlayerCollider;
}  // namespace Kiro::Player

namespace Kiro::Mechanics {

class TriggerHeadJump : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Where the dive heads; may be empty.
    Engine::Ref<Engine::Object> diveGoalTrans;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPlayerEntered(Engine::Ref<Player::IPlayer> player);

    Engine::Ref<Player::PlayerCollider> playerColl;
};

}  // namespace Kiro::Mechanics
