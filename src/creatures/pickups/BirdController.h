#pragma once
// A bird flying left with a fish in its beak. The rider who touches it while it still carries the fish
// gets the fish and bounces off it; the bird then flaps away, faster, without it.

#include "creatures/pickups/PickupController.h"
#include "engine/scene/Routine.h"

namespace Engine {
class ParticleSystem;
class SkeletonAnimation;
}  // namespace Engine
namespace ZUB_Core::FSM {
class FSM_StateManager;
}

namespace Kiro::Pickup {

class BirdController : public PickupController {
public:
    void Describe(Engine::Fields& fields) override;
    void OnPlayerEntered(Engine::Ref<Player::IPlayer> player) override;
    /// Its states move it.
    void UpdatePosition() override {}

    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> Fsm() const { return fsm; }
    Engine::Ref<Engine::SkeletonAnimation> MainAnim() const { return mainAnim; }
    Engine::Ref<Engine::Object> GeoTrans() const { return geoTrans; }
    Engine::Ref<Engine::Object> GlowObj() const { return glowObj; }
    Engine::Ref<Engine::ParticleSystem> FeatherBurst() const { return featherBurst; }

protected:
    void OnEnable() override;

private:
    Engine::Routine StartMachine();
    void GiveFish(const Engine::Ref<Player::IPlayer>& player);

    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> fsm;
    Engine::Ref<Engine::SkeletonAnimation> mainAnim;
    Engine::Ref<Engine::Object> geoTrans;
    Engine::Ref<Engine::Object> glowObj;
    Engine::Ref<Engine::ParticleSystem> featherBurst;
    Engine::TemplateRef coinBurst;  // an editor note
};

}  // namespace Kiro::Pickup
