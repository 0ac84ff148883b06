#pragma once
// The mother urchin's states: Init hides her, Idle scrolls her in below the sea and holds her near the
// right edge until the fight is on, Appear raises her to mid-wave, MoveUpDown carries her between
// attacks, the three attacks, and Death.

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

namespace Kiro::Enemies {

class MotherUrchinController;
class MotherUrchinData;
class UrchinController;

class State_MotherUrchin_Base : public ZUB_Core::FSM::FSM_GameState {
public:
    void OnActivate() override;
    void OnDeactivate() override;
    virtual void OnEnemyHit();

    Engine::Ref<MotherUrchinController> Ctrl;
    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> Fsm;
    Engine::Ref<MotherUrchinData> Data;
    Engine::Ref<Audio::AudioController> AudioCtrl;
    Engine::Ref<Kiro::Game::IGame> GameCtrl;

protected:
    void OnCreate() override;
    void RegisterEvents();
    void UnregisterEvents();
    /// Every state but her death answers it by dying.
    virtual void OnEnemyKilled();
    void Play(const Audio::AudioData& sound, bool loop = false);
    void PlayOneShot(const Audio::AudioData& sound);
    void SetColliderEnabled(bool enabled);
    void SetY(float y);
    float WaveHeight() const;
    /// Ends an attack: the next one is chosen and she moves again.
    void EndAttack();
};

class State_MotherUrchin_Init : public State_MotherUrchin_Base {
public:
    void OnActivate() override;
};

class State_MotherUrchin_Idle : public State_MotherUrchin_Base {
public:
    /// Viewport x at which she waits for the fight.
    static constexpr float AppearAtScreenX = 0.85f;
    static constexpr float HiddenY = -5;
    void OnActivate() override;

protected:
    void OnUpdate() override;

private:
    Engine::Ref<Engine::Camera> mainCam;
};

class State_MotherUrchin_Appear : public State_MotherUrchin_Base {
public:
    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;
    void OnDeactivate() override;

    Engine::AnimationRef animRef;

private:
    void OnAppeared(Engine::TrackEntry& entry);

    Engine::Ref<Engine::TrackEntry> animTrack;
};

class State_MotherUrchin_MoveUpDown : public State_MotherUrchin_Base {
public:
    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;
    /// Her height at a move progress, for the attack that follows: above mid-wave before the big
    /// bullets and the lasers, below it before the fan.
    float TargetHeight(float lerp) const;

    Engine::AnimationRef animRef;

protected:
    void OnUpdate() override;

private:
    float moveUpDownLerp = 0;
};

class State_MotherUrchin_ShootBigBullets : public State_MotherUrchin_Base {
public:
    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;
    void OnDeactivate() override;

    Engine::AnimationRef animRef;
    Engine::AnimationRef idleAnimRef;

protected:
    void OnUpdate() override;

private:
    Engine::Routine FireBulletDelayed();
    void OnShotPlayed(Engine::TrackEntry& entry);

    float bulletTimer = 0;
    int bulletCounter = 0;
    Engine::Ref<Engine::TrackEntry> bulletTrack;
};

class State_MotherUrchin_ShootSmallBullets : public State_MotherUrchin_Base {
public:
    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;
    void OnDeactivate() override;
    /// The first aim of the fan, from her position and the rider's x; each next one is turned by the
    /// spread.
    static glm::vec3 FirstAimOffset(glm::vec3 boss, float riderX);

    Engine::AnimationRef animRef;
    Engine::AnimationRef idleAnimRef;

private:
    Engine::Routine FireBulletDelayed();
    Engine::Routine ShootBullets();
    Engine::Routine SwitchStateAfter();
    void OnShotPlayed(Engine::TrackEntry& entry);

    Engine::Ref<Engine::TrackEntry> bulletTrack;
};

class State_MotherUrchin_ShootLasers : public State_MotherUrchin_Base {
public:
    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;
    void OnDeactivate() override;

    Engine::AnimationRef laserChargeAnimRef;
    Engine::AnimationRef laserFireAnimRef;
    Engine::AnimationRef idleAnimRef;

private:
    Engine::Routine SpawnChild(bool top);
    Engine::Routine LaserSequenceA();
    Engine::Routine LaserSequenceB();
    Engine::Routine LaserSequenceC();
    Engine::Routine ShootMainLaser(float seconds);
    Engine::Routine ShootChildLaser(bool top, float seconds);
    Engine::Routine PlaySpawnAndIdleLaserSfx();
    Engine::Routine MoveOutAndSwitchAfter(float moveOutAt, float endAt);
    void OnCharged(Engine::TrackEntry& entry);
    void MoveChildrenOut();
    void SwitchState();

    Engine::Ref<Engine::TrackEntry> animTrackCharge;
};

class State_MotherUrchin_Death : public State_MotherUrchin_Base {
public:
    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;
    void OnDeactivate() override;

    Engine::AnimationRef animRef;

protected:
    void OnEnemyKilled() override {}

private:
    void OnDied(Engine::TrackEntry& entry);

    Engine::Ref<Engine::TrackEntry> animTrack;
};

}  // namespace Kiro::Enemies
