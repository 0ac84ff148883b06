#pragma once
// The base of the rider's states. Each state computes the body's CurrentVelocityY; every physics step
// the base writes (0, CurrentVelocityY) to the rigid body, raises the diving events and runs the landing
// test that hands the rider to running or grinding. The shared handlers (death by height, bird bounce,
// boat, pause, ammunition) are heard by every state that registers them.
//
// The rider's animator controller (data/rider/animators/<character>.yaml) needs exactly these names:
//   triggers  WaveDown WaveUp InAir BirdBounce Glide DiveDown DiveUp
//             Run RunJump OnRail Ollie Spin HeadJump
//             FallInOcean FallOnSky FallOnWave ReviveIdleOnWave ReviveIdleInAir ReviveIdleDiving RideOnBoat
//   floats    OnWaveHeight (height on the wave, every frame)  Velocity (vertical speed on entering the air)
//   bools     IsOnRamp (inside a ramp)
//   states    AirNoGrab AirBackFlip Air360 (the air tricks: the air state does not restart them, and
//             with the extra-XP modifier Air360 and AirBackFlip pay once half-way through)
// The rider's renderer takes the material values "IsBehindWave" (float, 1 draws it behind the wave) and
// "_FlashOn" (int, the hit flash).

#include <string_view>

#include "core/fsm/FSM_GameState.h"
#include "core/fsm/FSM_StateManager.h"
#include "engine/scene/Ref.h"

namespace QEL::InputDevice {
class TouchController;
}
namespace Kiro::Events {
class IEvent;
}
namespace Kiro::Game {
class GameController;
class ILevelCollector;
class IDebug;
}  // namespace Kiro::Game
namespace Kiro::Audio {
class AudioController;
class ISfx;
class IMusic;
}  // namespace Kiro::Audio
namespace Engine {
class Animator;
class Rigidbody2D;
}  // namespace Engine

namespace Kiro::Player {

class KiroerController;
class PlayerData;
class IPlayer;
enum class PlayerHitType : int;

class State_Kiroer_Base : public ZUB_Core::FSM::FSM_GameState {
public:
    void OnActivate() override;
    void OnDeactivate() override;

    /// Writes (0, CurrentVelocityY) to the rigid body.
    virtual void UpdateVelocity();
    /// A landing from above onto ground or a rail enters running or grinding.
    virtual void UpdateRunningState();
    /// Subscribes the shared handlers; UnregisterEvents drops them.
    virtual void RegisterEvents();
    virtual void UnregisterEvents();

    Engine::Ref<KiroerController> Ctrl;
    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> Fsm;
    Engine::Ref<PlayerData> Data;
    Engine::Ref<Events::IEvent> EventCtrl;
    Engine::Ref<Game::GameController> GameCtrl;
    Engine::Ref<QEL::InputDevice::TouchController> TouchCtrl;
    Engine::Ref<Game::ILevelCollector> LevelCollector;
    Engine::Ref<Game::IDebug> DebugCtrl;
    Engine::Ref<Audio::AudioController> AudioCtrl;
    Engine::Ref<Audio::AudioController> AudioKiroCtrl;
    Engine::Ref<Audio::ISfx> SfxCtrl;
    Engine::Ref<Audio::IMusic> MusicCtrl;
    /// The level is paused (kept on the body, so a change of state keeps it).
    bool IsPaused() const;

protected:
    void OnCreate() override;
    /// The base physics step: diving events, velocity write, landing test.
    void OnFixedUpdate() override;
    void OnUpdate() override {}

    /// Raises PlayerEnteredDiving and PlayerExitedDiving as the body crosses the diving threshold.
    void UpdateDivingState();

    // What the states read and do on the body, in one place.
    float H() const;   // height on the wave, one frame old
    float Y() const;   // the body's world height
    float& V() const;  // the body's CurrentVelocityY
    Engine::Rigidbody2D& Rb() const;
    bool IsThumbDown() const;
    Engine::Animator* Anim() const;
    void SetTrigger(std::string_view name) const;
    void ResetTrigger(std::string_view name) const;
    /// Shows or hides the board trail.
    void ShowTrail(bool show) const;
    void ShowDiveParticles(bool show) const;
    /// Wave height at the body's x.
    float WaveHeightHere() const;
    /// The rider's material value "IsBehindWave".
    void SetBehindWave(float value) const;
    /// The first selected character is female.

    template <class T>
    void ChangeState() const {
        Fsm->template ChangeState<T>();
    }
    template <class T>
    bool CurrentStateIs() const {
        return static_cast<bool>(Fsm->currentState.template As<T>());
    }
    template <class T>
    bool LastStateIs() const {
        return static_cast<bool>(Fsm->LastState().template As<T>());
    }

    // Shared handlers.
    void OnPlayerDied(Engine::Ref<IPlayer> player);
    void OnPlayerHit(Engine::Ref<IPlayer> player, int value, PlayerHitType hitType);
    void OnPlayerTouchedAmmo();
    void OnPlayerKilledBoss();
    void OnPlayerEnteredBoat();
    void OnPlayerTouchedBird();
    void OnLevelPaused();
    void OnLevelUnpaused();

private:
    bool isDiving = false;
};

/// The start of a run's rider: onto the boat when it was made above the wave, else onto the wave.
class State_Kiroer_Init : public State_Kiroer_Base {
public:
    void OnActivate() override;
    void OnDeactivate() override {}
};

}  // namespace Kiro::Player
