#pragma once
// The torpedo fish's states. Init sends it on by the height it was placed at: DropIntoWater (from the
// sky), Idle (waiting hidden inside the wave) or DivingSwim (under the sea). Anticipate winds it up and
// Attack dashes it to a point far beyond the left edge. DivingAnticipate and DivingAttack, a wind-up
// along an aiming line and a dash to the right, are not entered by any other state.

#include "core/fsm/FSM_GameState.h"
#include "engine/animation/AnimationRef.h"
#include "engine/scene/Routine.h"

namespace Engine {
class Camera;
class TrackEntry;
}  // namespace Engine
namespace ZUB_Core::FSM {
class FSM_StateManager;
}
namespace Kiro::Audio {
class AudioController;
struct AudioData;
}  // namespace Kiro::Audio
namespace Kiro::Game {
class IGame;
}
namespace Kiro::Player {
class IPlayer;
}

namespace Kiro::Enemies {

class TorpedoFishController;
class TorpedoFishData;

class State_TorpedoFish_Base : public ZUB_Core::FSM::FSM_GameState {
public:
    void OnActivate() override;
    void OnDeactivate() override {}

protected:
    void OnCreate() override;
    /// The fish's place in the camera's view, 0..1 across and up the screen.
    glm::vec2 GetCamScreenPos() const;
    /// Turns the fish's right axis to point from the rider's body to the fish.
    void AlignToPlayer();
    /// Plays one of the fish's sounds, only while the rider is inside the wave.
    void PlayInsideWave(const Audio::AudioData& sound);
    void SetBodyShown(bool shown);
    /// Sets a clip on track 0 of the fish's figure; none without a figure or a clip.
    Engine::TrackEntry* SetAnimation(const Engine::AnimationRef& clip, bool loop);
    /// The current level speed, or 0 outside a run.
    float LevelSpeed() const;

    Engine::Ref<Kiro::Game::IGame> GameCtrl;
    Engine::Ref<TorpedoFishController> Ctrl;
    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> Fsm;
    Engine::Ref<TorpedoFishData> Data;
    Engine::Ref<Audio::AudioController> AudioCtrl;
    Engine::Ref<Kiro::Player::IPlayer> player;
    Engine::Ref<Engine::Camera> mainCam;
};

class State_TorpedoFish_Init : public State_TorpedoFish_Base {
public:
    void OnActivate() override;
};

class State_TorpedoFish_DropIntoWater : public State_TorpedoFish_Base {
public:
    /// Seconds from the sky to the landing height.
    static constexpr float DropTime = 1.5f;
    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;

private:
    Engine::Routine Drop();

    glm::vec3 targetPos{0};
};

class State_TorpedoFish_Idle : public State_TorpedoFish_Base {
public:
    /// Viewport x at which the hidden fish winds up.
    static constexpr float AnticipateAtScreenX = 0.8f;
    void OnActivate() override;

protected:
    void OnUpdate() override;
};

class State_TorpedoFish_Anticipate : public State_TorpedoFish_Base {
public:
    /// Seconds into the wind-up at which a hidden fish shows itself and its marker.
    static constexpr float ShowAfter = 0.5f;
    /// How far the marker comes down over the fish during the wind-up.
    static constexpr float MarkerDrop = 2.5f;
    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;
    void OnDeactivate() override;

    Engine::AnimationRef animRef;

private:
    Engine::Routine ShowLater();
    void OnWoundUp(Engine::TrackEntry& entry);

    Engine::Ref<Engine::TrackEntry> animTrack;
};

class State_TorpedoFish_Attack : public State_TorpedoFish_Base {
public:
    /// The world x the dash heads for, far beyond the left edge.
    static constexpr float TargetX = -60;
    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;

    Engine::AnimationRef animRef;

protected:
    void OnUpdate() override;

private:
    glm::vec3 startPos{0};
    glm::vec3 targetPos{0};
    float lerpValue = 0;
};

class State_TorpedoFish_DivingSwim : public State_TorpedoFish_Base {
public:
    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;

    Engine::AnimationRef animRef;

protected:
    void OnUpdate() override;

private:
    float lerpValue = 0;
    float startHeight = 0;
};

class State_TorpedoFish_DivingAnticipate : public State_TorpedoFish_Base {
public:
    static constexpr float AttackAfter = 0.7f;  // seconds
    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;

    Engine::AnimationRef animRef;

private:
    Engine::Routine AttackLater();
};

class State_TorpedoFish_DivingAttack : public State_TorpedoFish_Base {
public:
    /// Viewport x beyond which the fish is gone.
    static constexpr float ReleaseAtScreenX = 1.2f;
    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;
    void OnDeactivate() override;

    Engine::AnimationRef animRef;

protected:
    void OnUpdate() override;
};

}  // namespace Kiro::Enemies
