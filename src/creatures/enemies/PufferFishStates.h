#pragma once
// The puffer fish's states: Init sends it to Idle, which scrolls it in hidden at sea level; MoveIn pops
// it up near the right edge; Attack bobs it in place and shoots at the rider; MoveOut lets the air out
// and releases it.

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

class PufferFishController;
class PufferFishData;

class State_Puffer_Base : public ZUB_Core::FSM::FSM_GameState {
public:
    void OnActivate() override;
    void OnDeactivate() override {}

protected:
    void OnCreate() override;
    void RegisterEvents() {}
    void UnregisterEvents() {}
    /// The puffer's place in the camera's view, 0..1 across and up the screen.
    glm::vec2 GetCamScreenPos() const;
    /// Plays one of the puffer's sounds once, only while the rider is inside the wave.
    void PlayInsideWave(const Audio::AudioData& sound);
    void SetBodyShown(bool shown);
    /// Sets a clip on track 0 of the puffer's figure; none without a figure or a clip.
    Engine::TrackEntry* SetAnimation(const Engine::AnimationRef& clip, bool loop);

    Engine::Ref<Kiro::Game::IGame> GameCtrl;
    Engine::Ref<PufferFishController> Ctrl;
    Engine::Ref<PufferFishData> Data;
    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> Fsm;
    Engine::Ref<Audio::AudioController> AudioCtrl;
    Engine::Ref<Engine::Camera> mainCam;
    Engine::Ref<Kiro::Player::IPlayer> player;
};

class State_Puffer_Init : public State_Puffer_Base {
public:
    void OnActivate() override;
};

class State_Puffer_Idle : public State_Puffer_Base {
public:
    /// Viewport x at which the hidden puffer pops up.
    static constexpr float MoveInAtScreenX = 1.2f;
    void OnActivate() override;

protected:
    void OnUpdate() override;

private:
    float xPos = 0;
    float yPos = 0;
};

class State_Puffer_MoveIn : public State_Puffer_Base {
public:
    /// Where it pops up: this far across the screen, this far under the wave's height.
    static constexpr float ScreenX = 0.9f;
    static constexpr float BelowWaveTop = 2;
    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;
    void OnDeactivate() override;

    Engine::AnimationRef animRef;

protected:
    /// The world point at a viewport point, at the puffer's distance from the camera.
    glm::vec3 GetCamWorldPos(glm::vec2 viewport) const;

private:
    void OnPoppedUp(Engine::TrackEntry& entry);

    glm::vec3 targetPos{0};
    Engine::Ref<Engine::TrackEntry> animTrack;
};

class State_Puffer_Attack : public State_Puffer_Base {
public:
    /// Seconds from the start of the attack clip to the shot.
    static constexpr float ShotDelay = 0.35f;
    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;
    void OnDeactivate() override;

    Engine::AnimationRef idleAnimRef;
    Engine::AnimationRef attackAnimRef;

protected:
    void OnUpdate() override;

private:
    Engine::Routine Shoot();
    void OnAttackEnded(Engine::TrackEntry& entry);

    float attackTimer = 0;
    float moveOutTimer = 0;
    float xPos = 0;
    float yPos = 0;
    float lerpValue = 0;
    float shootAfter = 0;
    float moveOutAfter = 0;
    Engine::Ref<Engine::TrackEntry> attackTrack;
};

class State_Puffer_MoveOut : public State_Puffer_Base {
public:
    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;
    void OnDeactivate() override;

    Engine::AnimationRef animRef;

private:
    void OnMovedOut(Engine::TrackEntry& entry);

    Engine::Ref<Engine::TrackEntry> animTrack;
};

}  // namespace Kiro::Enemies
