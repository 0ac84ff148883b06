#pragma once
// The octopus's curved bullet: it marks its landing point on the rider's x at one of five heights of
// the wave, arcs there while the marker grows, and bursts. It waits for its target and its marker
// before it moves. It hurts nothing by itself: its template's hazard does.

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "engine/tween/Curve.h"

namespace Kiro::Game {
class IGame;
}
namespace Kiro::Player {
class IPlayer;
}
namespace Kiro::Wave {
class IWave;
}

namespace Kiro::Enemies {

class OctoBulletController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Chooses the landing point and places its marker; the flight starts once the marker is there.
    void SetTarget();
    glm::vec3 TargetPos() const { return targetPos; }

    Engine::TemplateRef aimPrefab;
    glm::vec3 aimTargetScale{1};
    Engine::Curve yCurve;  // height added over the flight
    Engine::Curve xCurve;  // horizontal path fraction over the flight
    float speed = 1;       // flight progress per second
    Engine::TemplateRef despawnEffect;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    Engine::Routine PlaceAim();
    Engine::Routine Burst();

    Engine::Ref<Game::IGame> gameCtrl;
    Engine::Ref<Player::IPlayer> player;
    Engine::Ref<Wave::IWave> waveCtrl;
    float lerpValue = 0;
    glm::vec3 spawnPos{0};
    glm::vec3 targetPos{0};
    Engine::Ref<Engine::Object> spawnedAimPrefab;
    bool isFlying = false;
    bool bursting = false;
};

}  // namespace Kiro::Enemies
