#pragma once
// A flying fish: it leaps over the wave in a repeating arc from where it appeared, drifting left. Caught
// by the rider or by the fish magnet, it reports its ingredient once and plays its taken clip.

#include "creatures/pickups/PickupController.h"
#include "engine/scene/Event.h"
#include "engine/scene/Routine.h"

namespace Engine {
class SkeletonAnimation;
}
namespace ZUB_Core::FSM {
class FSM_StateManager;
}

namespace Kiro::Pickup {

class PickupMagnetAttractor;

class FlyingFishController : public PickupController {
public:
    void Describe(Engine::Fields& fields) override;
    void OnPlayerEntered(Engine::Ref<Player::IPlayer> player) override;
    /// Its states move it.
    void UpdatePosition() override {}

    Engine::Event<> FishPicked;

    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> Fsm() const { return fsm; }
    Engine::Ref<Engine::SkeletonAnimation> MainAnim() const { return mainAnim; }
    Engine::Ref<Engine::Object> GlowObj() const { return glowObj; }
    Engine::Ref<PickupMagnetAttractor> AttractorCtrl() const { return attractorCtrl; }
    Engine::Ref<Engine::Object> GeoTrans() const { return geoTrans; }
    /// Where the fish was when its state machine started: the foot of its arcs.
    glm::vec3 SpawnPos() const { return spawnPos; }
    void SetSpawnPos(glm::vec3 p) { spawnPos = p; }
    bool IsPicked() const { return isPicked; }

protected:
    void OnEnable() override;

private:
    Engine::Routine StartMachine();

    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> fsm;
    Engine::Ref<Engine::SkeletonAnimation> mainAnim;
    Engine::Ref<Engine::Object> geoTrans;
    Engine::Ref<Engine::Object> glowObj;
    Engine::Ref<PickupMagnetAttractor> attractorCtrl;
    glm::vec3 spawnPos{0};
    bool isPicked = false;
};

}  // namespace Kiro::Pickup
