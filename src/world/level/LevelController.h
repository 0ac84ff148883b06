#pragma once
// The root of the run's level: files the run's scoped services while enabled, keeps the run model (curve
// time, speed, time scale, distance), the current section and its switch, the slow restart after a
// revive, the boss bookkeeping, and starts the level's state machine and the rider.

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "world/level/ILevel.h"

namespace Engine {
class Collider2D;
}
namespace ZUB_Core::FSM {
class FSM_StateManager;
}
namespace Kiro::Events {
class IEvent;
}
namespace Kiro::Audio {
class IMusic;
class ISfx;
}  // namespace Kiro::Audio
namespace Kiro::Game {
class GameController;
class ILevelCollector;
}  // namespace Kiro::Game
namespace Kiro::UI {
class IOverlayUI;
}
namespace Kiro::Player {
class IPlayer;
}

namespace Kiro::Level {

class LevelController : public Engine::Component, public ILevel {
public:
    void Describe(Engine::Fields& fields) override;

    // ILevel.
    Engine::Ref<Kiro::Boat::BoatController> BoatCtrl() override { return boatCtrl; }
    Engine::Ref<ZUB_Core::Types::FloatVariable> CurrentLevelSpeed() override { return currentLevelSpeed; }
    Engine::Ref<Kiro::Spawner::GameplaySpawner> Spawner() override { return gameplaySpawner; }
    Engine::Ref<Kiro::Level::LevelLoader> LevelLoader() override { return levelLoader; }
    Engine::Ref<Kiro::Spawner::DistanceHighscoreSpawner> HighscoreSpawner() override {
        return highscoreSpawner;
    }
    float CurrentSpeedMultiplier() override { return currentSpeedMultiplier; }
    Engine::Ref<Kiro::Gameplay::GameplayData> Data() override { return data; }
    float CurrentTotalDistance() override { return currentTotalDistance; }
    Engine::Ref<Engine::Object> PlayerDropOffPos() override { return playerDropOffPos; }
    float CurrentTime() override { return currentTime; }
    bool IsBossFight() override { return isBossFight; }
    bool IsLevelRunning() override { return isLevelRunning; }
    Engine::Ref<Kiro::Enemies::BossController> CurrentBoss() override { return currentBoss; }
    float SpeedCurveLerp() override { return speedCurveLerp; }
    float ReviveSpeedMultiplier() override { return reviveSpeedMultiplier; }
    Engine::Ref<Kiro::Wave::IWave> WaveCtrl() override { return waveCtrl; }
    Engine::Ref<ZUB::Pool::PoolManager> PoolCtrl() override { return poolCtrl; }
    void GoToNextGameplay() override;
    void SetTotalDistance(float value) override { currentTotalDistance = value; }
    void SetIsLevelRunning(bool value) override { isLevelRunning = value; }
    void SetCurrentSequenceIndex(int index) override { currentSequenceIndex = index; }
    int GetCurrentDifficultyIndex() override;

    virtual Engine::Ref<ZUB_Core::FSM::FSM_StateManager> Fsm() { return fsm; }
    virtual Engine::Ref<Engine::Collider2D> ObjectActivator() { return objectActivator; }
    virtual int CurrentSequenceIndex() { return currentSequenceIndex; }
    virtual int CurrentDifficultyIndex() { return currentDifficultyIndex; }
    virtual int CurrentUnlockIndex() { return currentUnlockIndex; }
    virtual int CurrentGameplayIndex() { return currentGameplayIndex; }
    virtual int SpriteOrderModificator() { return spriteOrderModificator; }
    /// Prepares a run: resets the run model, starts the section's music and, at the end of this frame,
    /// the level's state machine.
    void Initialize() override;
    /// Initialises the rider already in the scene, or creates the selected one at spawnPos under the
    /// player container and initialises it once it has arrived.
    virtual void CreatePlayer(glm::vec3 spawnPos, bool resetHealth);
    /// One frame of the run model; speedMultiplier speeds up curve time and distance alike.
    virtual void UpdateCurrentDistance(float speedMultiplier);
    virtual void SetLevelData(Engine::Ref<Kiro::Gameplay::GameplayData> gameplayData) { data = gameplayData; }
    void SetBoss(Engine::Ref<Kiro::Enemies::BossController> bossCtrl) override;
    void ActivateBossFight(bool value) override { isBossFight = value; }
    /// Clears the current boss; a fight that was on ends with it, and a held section switch goes ahead.
    void RemoveBoss() override;
    /// -1, 1, -1, ...: an alternating sign.
    virtual int GetSpriteOrderModificator();
    Engine::Ref<Engine::Object> PlayerContainer() const { return playerContainer; }

    /// Time scale forced every frame while it differs from 1.
    float debugTimeScale = 1;
    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> fsm;
    Engine::Ref<Kiro::Boat::BoatController> boatCtrl;
    Engine::Ref<Kiro::Level::LevelLoader> levelLoader;
    Engine::Ref<ZUB_Core::Types::FloatVariable> currentLevelSpeed;
    Engine::Ref<Engine::Object> playerContainer;
    Engine::Ref<Kiro::Spawner::GameplaySpawner> gameplaySpawner;
    Engine::Ref<Kiro::Spawner::DistanceHighscoreSpawner> highscoreSpawner;
    Engine::Ref<Engine::Object> playerDropOffPos;
    /// Named "ObjectActivator": object spawners fire when it reaches them.
    Engine::Ref<Engine::Collider2D> objectActivator;
    Engine::Ref<ZUB::Pool::PoolManager> poolCtrl;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    void RegisterServices();
    void UnregisterServices();
    void OnPlayerDied(Engine::Ref<Kiro::Player::IPlayer> player);
    void OnPlayerRevived();
    void OnPlayerEnteredBoss();
    void OnPlayerKilledBoss();
    /// The fight is over: the flag drops, the rider is disarmed and a held section switch goes ahead.
    void EndBossFight();
    Engine::Routine StartMachineLate();
    Engine::Routine AdjustReviveSpeedMultiplier();

    float currentTime = 0;
    bool isBossFight = false;
    bool isLevelRunning = false;
    Engine::Ref<Kiro::Enemies::BossController> currentBoss;
    bool isGameplaySwitchHeld = false;  // a section switch came while a boss was current
    int currentSequenceIndex = 0;
    float currentTotalDistance = 0;
    int currentDifficultyIndex = 0;
    int currentUnlockIndex = 0;
    int currentGameplayIndex = 0;
    int spriteOrderModificator = 0;
    float currentSpeedMultiplier = 1;
    Engine::Ref<Kiro::Gameplay::GameplayData> data;
    float speedCurveLerp = 0;
    float reviveSpeedMultiplier = 1;
    Engine::Ref<Kiro::Wave::IWave> waveCtrl;

    Engine::Ref<Kiro::Game::GameController> gameCtrl;
    Engine::Ref<Kiro::Events::IEvent> eventCtrl;
    Engine::Ref<Kiro::UI::IOverlayUI> overlayUICtrl;
    Engine::Ref<Kiro::Game::ILevelCollector> levelCollector;
    Engine::Ref<Kiro::Audio::IMusic> musicCtrl;
    Engine::Ref<Kiro::Audio::ISfx> sfxCtrl;
    Engine::RoutineHandle reviveRoutine;
};

}  // namespace Kiro::Level
