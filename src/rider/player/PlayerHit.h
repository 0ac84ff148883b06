#pragma once
// A hazard: whatever carries it takes a health point from the rider that touches it. The attaching kinds
// also carry the rider along with the hazard when the hit is lethal, and let go before the hazard goes.
//
//     PlayerCollider: {}
//     PlayerHit: {hitType: AttachInOcean, hitValue: 1}

#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "rider/player/PlayerHitType.h"

namespace Kiro::Player {

class IPlayer;
class PlayerCollider;
class PlayerController;

class PlayerHit : public Engine::Component {
public:
    using HitType = PlayerHitType;

    void Describe(Engine::Fields& fields) override;

    /// Whether a hit of this kind carries the rider with the hazard.
    static bool IsAttaching(HitType type) {
        return type == HitType::AttachOnWave || type == HitType::AttachOnSky ||
               type == HitType::AttachInOcean;
    }

    HitType hitType = HitType::FallOnWave;
    int hitValue = 0;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPlayerEntered(Engine::Ref<IPlayer> player);

    Engine::Ref<PlayerCollider> playerColl;
    Engine::Ref<PlayerController> carried;  // the rider this hazard has taken along
};

}  // namespace Kiro::Player
