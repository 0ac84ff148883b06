#pragma once
// A zone that names an animation for the rider to play on the way through. The rider plays none yet:
// the zone hears the rider enter and leaves it be.

#include <string>

#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "engine/tween/Curve.h"

namespace Kiro::Player {

class IPlayer;
class PlayerCollider;

/// An animation for the rider: its trigger, and the height to move to over a time along a curve.
struct PlayerAnimData {
    std::string playerAnimTrigger;
    float targetPosY = 0;
    float duration = 0;  // seconds
    Engine::Curve curve;
    void Describe(Engine::Fields& fields) {
        fields.Optional(FIELD(playerAnimTrigger));
        fields.Optional(FIELD(targetPosY));
        fields.Optional(FIELD(duration));
        fields.Optional(FIELD(curve));
    }
};

class TriggerPlayerAnimState : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    PlayerAnimData animData;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPlayerEntered(Engine::Ref<IPlayer>) {}

    Engine::Ref<PlayerCollider> playerColl;
};

}  // namespace Kiro::Player
