#pragma once
// The player body: the rider during a run. It carries the rigid body and collider, the rider's state
// machine (its states are child objects, see State_Kiroer_Base.h for the animator names they use), the
// booster control, two sound sources and the loaded character model. The body never moves sideways:
// the active state writes only the vertical velocity, kept as CurrentVelocityY. It sets the animator's
// "OnWaveHeight" (float) every frame and "IsOnRamp" (bool) inside a ramp.

#include <vector>

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Routine.h"
#include "rider/player/IPlayer.h"

namespace Engine {
class Animator;
class ParticleSystem;
class Renderer;
}  // namespace Engine
namespace QEL::InputDevice {
class TouchController;
}
namespace Kiro::Events {
class IEvent;
}
namespace Kiro::Game {
class GameController;
class ILevelCollector;
}  // namespace Kiro::Game
namespace Kiro::Audio {
class ISfx;
}
namespace Kiro::Level {
class LevelController;
}

namespace Kiro::Player {

class PlayerFlashController;

class PlayerController : public Engine::Component, public IPlayer {
public:
    /// Raised by BounceOnBird; the rider states listen.
    Engine::Event<> PlayerTouchedBird;

    void Describe(Engine::Fields& fields) override;

    // IPlayer.
    Engine::Ref<PlayerData> Data() override { return data; }
    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> Fsm() override { return fsm; }
    int CurrentHealth() override { return currentHealth; }
    Engine::Ref<Engine::Collider2D> Coll() override { return collRef; }
    Engine::Ref<Engine::Rigidbody2D> Rb() override { return rb; }
    Engine::Ref<Wave::IWave> WaveCtrl() override { return waveCtrl; }
    Engine::Ref<Mechanics::WindController> CurrentWindCtrl() override { return currentWindCtrl; }
    Engine::Ref<Engine::SortingGroup> SortingGroupCtrl() override { return sortingGroupCtrl; }
    Engine::Ref<Audio::AudioController> AudioCtrl() override { return audioCtrl; }
    Engine::Ref<PlayerBoosterController> BoosterController() override { return boosterCtrl; }
    glm::vec2 PlayerPos() override;
    float HeightOnWave() override { return heightOnWave; }
    void BounceOnBird() override;
    void RemoveHealth(int hitValue, PlayerHitType hitType) override;
    void AddHealth(int value) override;
    void EnteredRamp(float force) override;
    void ExitedRamp() override;
    void EnteredWindChannel(Engine::Ref<Mechanics::WindController> windCtrl) override;
    void ExitedWindChannel(Engine::Ref<Mechanics::WindController> windCtrl) override;
    void EnteredGeysir(Engine::Ref<Mechanics::GeysirController> geysirCtrl) override;
    void ExitedGeysir(Engine::Ref<Mechanics::GeysirController> geysirCtrl) override;
    void EnteredHeadJump(Engine::Ref<Mechanics::TriggerHeadJump> triggerHeadJump,
                         Engine::Ref<Engine::Object> diveGoalTrans) override;
    void SpawnXPScoreEffect(glm::vec3 spawnPos, int value) override;

    /// Makes this body the current player and starts the run's rider once the character has loaded.
    virtual void Initialize(Engine::Ref<Level::LevelController> levelCtrl, bool resetHealth);
    void ResetHealth();
    void EnableShooting(bool enable) override { isShooting = enable; }
    /// The invincibility flash of a revive.
    void CallFlashPlayer();
    // Splashes, each with its sound.
    void HitWater();
    void DiveIntoWater();
    void DiveOutOfWater();
    void JumpOutOfWave();
    /// The glow trail of the active game modifier.
    void ActivateModifierTrail();
    void DeactivateModifierTrail();
    void InvokePlayerSpawned();
    /// A lethal attaching hazard carries the body; LetGo puts it back under its own parent at its own x.
    void AttachTo(Engine::Object& hazard);
    void LetGo();
    bool IsAttachedTo(const Engine::Object& hazard) const { return attachedTo == &hazard; }

    // What the rider states read and write.
    /// Hits count only while true: neither a state's protection nor an invincibility flash holds.
    bool IsHitable() const { return isHitable && flashesRunning == 0; }
    /// A state's protection (false) or its end (true); a running flash still protects.
    void SetIsHitable(bool hitable) { isHitable = hitable; }
    bool IsInRamp() const { return isInRamp; }
    bool IsShooting() const { return isShooting; }
    bool IsCollided() const { return isCollided; }
    Engine::Ref<Audio::AudioController> AudioKiroCtrl() const { return audioKiroCtrl; }
    Engine::Ref<Audio::ISfx> SfxCtrl() const { return sfxCtrl; }
    Engine::Ref<Level::LevelController> LevelCtrl() const { return levelCtrl; }
    void SetLevelCtrl(Engine::Ref<Level::LevelController> level) { levelCtrl = level; }
    Engine::Ref<QEL::InputDevice::TouchController> TouchCtrl() const { return touchCtrl; }
    void SetTouchCtrl(Engine::Ref<QEL::InputDevice::TouchController> touch) { touchCtrl = touch; }
    void SetWaveCtrl(Engine::Ref<Wave::IWave> wave) { waveCtrl = wave; }
    void SetHeightOnWave(float h) { heightOnWave = h; }
    Engine::Ref<Engine::Collider2D> RailColl() const { return railColl; }
    Engine::Ref<Engine::Collider2D> CurrentCollisionColl() const { return currentCollisionColl; }
    Engine::Ref<Mechanics::GeysirController> CurrentGeysirCtrl() const { return currentGeysirCtrl; }
    /// The solid colliders touching the body now, the earliest first.
    const std::vector<Engine::Ref<Engine::Collider2D>>& Contacts() const { return contacts; }
    Engine::Animator* Anim() const { return anim.Get(); }
    Engine::Ref<Engine::Object> RunningSmokePrefab() const { return runningSmokePrefab; }
    Engine::Ref<Engine::Object> RailSplinterPrefab() const { return railSplinterPrefab; }
    Engine::Ref<Engine::Object> OnWaveSlideEffectObj() const { return onWaveSlideEffectObj; }
    Engine::Ref<Engine::Renderer> PlayerMeshRenderer() const { return playerMeshRenderer; }
    Engine::Ref<Engine::Object> DiveGoalTrans() const { return diveGoalTrans; }
    float& CurrentVelocityY() { return currentVelocityY; }
    Engine::Ref<Game::GameController> GameCtrl() const { return gameCtrl; }

    Engine::Ref<PlayerData> data;
    Engine::Ref<Engine::Object> playerPrefabContainer;
    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> fsm;
    Engine::Ref<Engine::Collider2D> coll;
    Engine::TemplateRef landSplashPrefab;
    Engine::TemplateRef diveOutOfWaterSplashPrefab;
    Engine::TemplateRef diveInTrailPrefab;
    Engine::Ref<Engine::Object> runningSmokePrefab;
    Engine::Ref<Engine::Object> railSplinterPrefab;
    Engine::TemplateRef jumpOutOfWavePrefab;
    Engine::Ref<PlayerFlashController> flashCtrl;
    Engine::Ref<Engine::Renderer> playerMeshRenderer;
    Engine::Ref<Engine::SortingGroup> sortingGroupCtrl;
    Engine::Ref<Engine::Object> onWaveSlideEffectObj;
    Engine::Ref<Audio::AudioController> audioKiroCtrl;
    Engine::Ref<Audio::AudioController> audioCtrl;
    Engine::Ref<PlayerBoosterController> boosterCtrl;
    Engine::TemplateRef xpScoreEffect;
    Engine::Ref<Engine::ParticleSystem> modifierEmitter;

    // Run state the rider states share, so that it survives a change of state.
    bool isLevelPaused = false;
    float origKiroSfxVolume = 0;  // the looping source's volume before the pause

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnCollisionExit(const Engine::Collision& collision) override;

private:
    Engine::Routine LoadCharacter();
    Engine::Routine Flash();
    void SpawnEffect(const Engine::TemplateRef& effect, glm::vec3 at);
    /// A hit ends the shield, with its sound when one was up.
    void BreakShield();

    Engine::Ref<Engine::Animator> anim;
    bool isHitable = false;
    bool isInRamp = false;
    bool isShooting = false;
    int currentHealth = 0;
    Engine::Ref<Audio::ISfx> sfxCtrl;
    Engine::Ref<Engine::Object> diveGoalTrans;
    bool isCollided = false;
    Engine::Ref<Engine::Collider2D> collRef;
    Engine::Ref<Engine::Rigidbody2D> rb;
    Engine::Ref<Wave::IWave> waveCtrl;
    Engine::Ref<Level::LevelController> levelCtrl;
    Engine::Ref<QEL::InputDevice::TouchController> touchCtrl;
    Engine::Ref<Events::IEvent> eventCtrl;
    Engine::Ref<Engine::Collider2D> railColl;
    Engine::Ref<Engine::Collider2D> currentCollisionColl;
    Engine::Ref<Mechanics::WindController> currentWindCtrl;
    Engine::Ref<Mechanics::GeysirController> currentGeysirCtrl;
    std::vector<Engine::Ref<Engine::Collider2D>> contacts;
    float heightOnWave = 0;
    float currentVelocityY = 0;
    Engine::Ref<Game::GameController> gameCtrl;
    Engine::Ref<Game::ILevelCollector> levelCollector;
    int flashesRunning = 0;
    Engine::Ref<Engine::Object> attachedTo;
    Engine::Ref<Engine::Object> parentBeforeAttach;
    float xBeforeAttach = 0;
};

/// The body used in runs: adds the board trail and the dive particles, and keeps its height on the wave.
class KiroerController : public PlayerController {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Object> TrailObj() const { return trailObj; }
    Engine::Ref<Engine::ParticleSystem> DiveParticles() const { return diveParticles; }

    Engine::Ref<Engine::Object> trailObj;
    Engine::Ref<Engine::ParticleSystem> diveParticles;

protected:
    void OnUpdate() override;
};

}  // namespace Kiro::Player
