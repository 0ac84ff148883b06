#pragma once
// A hazard: whatever carries it takes a health point from the rider that touches it. The attaching kinds
// also carry the rider along with the hazard when the hit is lethal, and let go before the hazard goes.
//
//     PlayerCollider: {}
//     PlayerHit: {hitType: AttachInOcean, hitValue: 1}

#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"

namespace Kiro::Player {

class IPlayer;
class PlayerCollider;
class PlayerController;

/// The kind of a hit, carried by the hub's PlayerHit event.
enum class PlayerHitType : int {
    FallOnWave = 0,
    FallOnSky = 1,
    FallInOcean = 2,
    AttachOnWave = 3,
    AttachOnSky = 4,
    AttachInOcean = 5,
    ChokeInOcean = 6,
};
REFLECT_ENUM(PlayerHitType, FallOnWave = 0, FallOnSky = 1, FallInOcean = 2, AttachOnWave = 3, AttachOnSky = 4,
             AttachInOcean = 5, ChokeInOcean = 6)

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
