#pragma once
// The boat that brings the rider into the run: it makes the rider on its deck, rocks on the wave until the
// riding starts, drops the rider into the wave, carries it through a fast forward, and at the end of a
// mission comes back to take it aboard and sail off to the meta screen.

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/tween/Curve.h"
#include "rider/boat/IBoat.h"

namespace Engine {
class SkeletonAnimation;
}
namespace Kiro::Events {
class IEvent;
}
namespace Kiro::Player {
class IPlayer;
class PlayerCollider;
}  // namespace Kiro::Player
namespace Kiro::Wave {
class IWave;
}
namespace ZUB_Core::FSM {
class FSM_StateManager;
}

namespace Kiro::Boat {

/// The boat's anchor points, set in the template.
struct BoatPositions {
    Engine::Ref<Engine::Object> spawnPos, dropOffPos, idlePos, pickupPos, ammoPackStartPos;
    void Describe(Engine::Fields& fields);
};

class BoatController : public Engine::Component, public IBoat {
public:
    void Describe(Engine::Fields& fields) override;

    void Initialize(Engine::Ref<Level::LevelController> levelCtrl) override;
    /// Comes in from the right to take the rider aboard at the end of a mission.
    void CollectPlayer();
    /// (boat x, wave height at the boat's x + yWaveOffset, boat z).
    glm::vec3 GetWaveTopPos() const;
    /// Shows the confetti at its point; it belongs to the level.
    void SpawnConfetti();

    /// The player touched the boat while it was picking the player up.
    Engine::Event<> PlayerTouchedBoat;

    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> Fsm() const { return fsm; }
    Engine::Ref<Engine::SkeletonAnimation> MainAnim() const { return mainAnim; }
    const Engine::Curve& EaseInCurve() const { return easeInCurve; }
    Engine::Ref<Engine::Object> PlayerSpawnPos() const { return playerSpawnPos; }
    Engine::Ref<Level::LevelController> LevelCtrl() const { return levelCtrl; }
    const BoatPositions& BoatPos() const { return boatPositions; }
    Engine::Ref<Engine::Object> ConfettiPos() const { return confettiPos; }
    const Engine::TemplateRef& ConfettiFx() const { return confettiFx; }
    Engine::Ref<Wave::IWave> WaveCtrl() const { return waveCtrl; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPlayerEntered(Engine::Ref<Player::IPlayer> player);

    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> fsm;
    Engine::Ref<Engine::SkeletonAnimation> mainAnim;
    Engine::Curve easeInCurve;
    Engine::Ref<Engine::Object> playerSpawnPos;
    float yWaveOffset = -1;  // world units from the wave's height at the boat's x
    BoatPositions boatPositions;
    Engine::Ref<Engine::Object> confettiPos;
    Engine::TemplateRef confettiFx;
    Engine::Ref<Player::PlayerCollider> playerColl;
    Engine::Ref<Level::LevelController> levelCtrl;
    Engine::Ref<Wave::IWave> waveCtrl;
    Engine::Ref<Events::IEvent> eventCtrl;
};

}  // namespace Kiro::Boat
