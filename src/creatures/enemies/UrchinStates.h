/*
 * Declares a set of state components that sit under the urchin's controller and share one base.
 * The base caches the controller and services on creation, fetches the player on each activation,
 * and listens for the two events that lead to MoveOut. Derived states call the base OnCreate,
 * OnActivate and OnDeactivate from their overrides to keep that wiring. The same state object can
 * be entered repeatedly, so timers and flags that belong to one activation are reset in OnActivate
 * rather than left to their initialisers.
 */
#pragma once
// The urchin's states: Init hides it, Idle scrolls it in, Appear pops it out of the water, Swimming
// bobs it inside the wave, Attacking charges and fires the beam, MoveOut sinks it and releases it.

#include "core/fsm/FSM_GameState.h"
#include "engine/animation/AnimationRef.h"
#include "engine/scene/Routine.h"

namespace Engine {
class TrackEntry;
}
namespace ZUB_Core::FSM {
class FSM_StateManager;
}
namespace Kiro::Audio {
class AudioController;
struct AudioData;
}  // namespace Kiro::Audio
namespace Kiro::Events {
class IEvent;
}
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

class UrchinController;
class UrchinData;

class State_Urchin_Base : public ZUB_Core::FSM::FSM_GameState {
public:
    void OnActivate() override;
    void OnDeactivate() override;

protected:
    void OnCreate() override;
    void RegisterEvents();
    void UnregisterEvents();
    void OnEnteredBoss();
    void OnMoveOutTimerTriggered();
    /// Plays one of the urchin's sounds, only while the rider is inside the wave.
    void PlaySound(const Audio::AudioData& sound, bool loop);
    void PlayOneShot(const Audio::AudioData& sound);
    bool IsBossFight() const;
    void SetColliderEnabled(bool enabled);
    void SetBodyShown(bool shown);

    // Found in OnCreate; Data, Fsm and AudioCtrl are taken from it and stay empty without it.
    Engine::Ref<UrchinController> Ctrl;
    Engine::Ref<UrchinData> Data;
    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> Fsm;
    Engine::Ref<Kiro::Game::IGame> GameCtrl;
    Engine::Ref<Kiro::Events::IEvent> EventCtrl;
    Engine::Ref<Audio::AudioController> AudioCtrl;
    // Fetched anew on each activation; PlaySound and PlayOneShot test it.
    Engine::Ref<Kiro::Player::IPlayer> player;
};

class State_Urchin_Init : public State_Urchin_Base {
public:
    void OnActivate() override;
};

class State_Urchin_Idle : public State_Urchin_Base {
public:
    /// Viewport x at which the urchin pops out.
    static constexpr float AppearAtScreenX = 0.9f;
    void OnActivate() override;

protected:
    void OnUpdate() override;
};

class State_Urchin_Appear : public State_Urchin_Base {
public:
    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;
    void OnDeactivate() override;

    Engine::AnimationRef animRef;
    Engine::AnimationRef idleAnimRef;

private:
    void OnAppeared(Engine::TrackEntry& entry);
    Engine::Routine EnableColliderLater();

    // The rising clip's entry, kept so that OnDeactivate can detach OnAppeared from it.
    Engine::Ref<Engine::TrackEntry> animTrack;
};

class State_Urchin_Swimming : public State_Urchin_Base {
public:
    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;

    Engine::AnimationRef animRef;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    // Looked up on creation, and again in OnUpdate while empty.
    Engine::Ref<Kiro::Wave::IWave> waveCtrl;
    // Seconds of the current swim; reaching shootLaserAfter starts an attack.
    float attackTimer = 0;
    float moveDir = -1;  // -1 down, 1 up; kept between swims
};

class State_Urchin_Attacking : public State_Urchin_Base {
public:
    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;
    void OnDeactivate() override;

    Engine::AnimationRef laserChargeAnimRef;
    Engine::AnimationRef laserFireAnimRef;
    Engine::AnimationRef idleAnimRef;

protected:
    void OnUpdate() override;

private:
    void OnCharged(Engine::TrackEntry& entry);

    // Seconds since the attack began, charging included; it stands still in a boss fight.
    float laserTimer = 0;
    Engine::Ref<Engine::TrackEntry> animTrack;
    // Set once the beam has been told to stop, while the state waits for the laser to finish.
    bool fireStopped = false;
    float holdLaserFor = 0;
};

class State_Urchin_MoveOut : public State_Urchin_Base {
public:
    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;

    Engine::AnimationRef animRef;

protected:
    void OnUpdate() override;

private:
    void OnMovedOut(Engine::TrackEntry& entry);
    Engine::Routine PlayDespawnSoundLater();
    void Release();

    Engine::Ref<Engine::TrackEntry> animTrack;
    // True once the sinking clip or the immediate release has begun; OnUpdate does nothing more
    // after that.
    bool isAnimated = false;
};

}  // namespace Kiro::Enemies
