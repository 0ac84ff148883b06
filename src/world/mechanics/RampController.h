#pragma once
// A ramp that drifts in with the course, settles onto the wave as it comes into view and launches a
// rider that runs up it.

#include "engine/animation/AnimationRef.h"
#include "engine/scene/Routine.h"
#include "world/level/LevelObject.h"

namespace Engine {
class SkeletonAnimation;
class TrackEntry;
}  // namespace Engine
namespace ZUB_Core::FSM {
class FSM_StateManager;
}
namespace Kiro::Player {
class IPlayer;
class PlayerCollider;
}  // namespace Kiro::Player

namespace Kiro::Mechanics {

class RampData;

class RampController : public Level::LevelObject {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> Fsm() const { return fsm; }
    /// Data as a ramp's, or none.
    Engine::Ref<RampData> RampSettings() const;

    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> fsm;
    Engine::Ref<Engine::SkeletonAnimation> mainAnim;
    Engine::AnimationRef idleAnimRef;
    Engine::AnimationRef jumpAnimRef;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine StartMachine();
    void PlayIdle();
    void OnPlayerEntered(Engine::Ref<Player::IPlayer> player);
    void OnPlayerExited(Engine::Ref<Player::IPlayer> player);
    void OnJumpComplete(Engine::TrackEntry& entry);

    Engine::Ref<Player::PlayerCollider> playerColl;
};

}  // namespace Kiro::Mechanics
