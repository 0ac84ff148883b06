/*
 * Runs one level from setup through its section switches. OnEnable files the level and its child
 * services and subscribes to the player events; Initialize then picks the first section, resets
 * the run figures and starts the state machine at the end of the frame. From there
 * UpdateCurrentDistance turns curve time into speed, time scale and distance, with the section in
 * data as its source and reviveSpeedMultiplier as a brake. A current boss blocks GoToNextGameplay,
 * and the request is held until EndBossFight replays it.
 */
#include "world/level/LevelController.h"

#include <algorithm>

#include "core/assets/PoolManager.h"
#include "core/audio/IMusic.h"
#include "core/audio/ISfx.h"
#include "core/events/IEvent.h"
#include "core/fsm/FSM_StateManager.h"
#include "core/game/GameController.h"
#include "core/game/GameData.h"
#include "core/game/GameplayData.h"
#include "core/game/ILevelCollector.h"
#include "core/helpers/FloatVariable.h"
#include "core/input/TouchController.h"
#include "core/services/ServiceLocator.h"
#include "creatures/enemies/BossController.h"
#include "engine/assets/Fields.h"
#include "engine/device/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "rider/boat/BoatController.h"
#include "rider/boat/IBoat.h"
#include "rider/player/IPlayer.h"
#include "rider/player/PlayerController.h"
#include "rider/player/PlayerData.h"
#include "screens/overlay/IOverlayUI.h"
#include "screens/run/IMainUI.h"
#include "world/camera/IMainCamera.h"
#include "world/level/LevelLoader.h"
#include "world/level/State_Level_Init.h"
#include "world/spawner/DistanceHighscoreSpawner.h"
#include "world/spawner/GameplaySpawner.h"
#include "world/wave/IWave.h"

namespace Kiro::Level {

REGISTER_COMPONENT(LevelController, "Kiro.Level.LevelController");

using ZUB::Common::ServiceLocator::ServiceLocator;

namespace {
// Caps the section's peak time scale, revive factor included: at the end of the curve the scale is
// at most 1 + 1 * (10 - 1) = 10.
constexpr float MaxTimeScale = 10;
constexpr const char* VolcanoUnlockText = "EXTRA NITRO BOOST UNLOCKED";
}  // namespace

void LevelController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(debugTimeScale));
    fields.Required(FIELD(fsm));
    fields.Optional(FIELD(boatCtrl));
    fields.Required(FIELD(levelLoader));
    fields.Required(FIELD(currentLevelSpeed));
    fields.Required(FIELD(playerContainer));
    fields.Optional(FIELD(gameplaySpawner));
    fields.Optional(FIELD(highscoreSpawner));
    fields.Required(FIELD(playerDropOffPos));
    fields.Required(FIELD(objectActivator));
    fields.Optional(FIELD(poolCtrl));
    fields.State("CurrentTime", currentTime);
    fields.State("IsBossFight", isBossFight);
    fields.Computed("HasBoss", [this] { return static_cast<bool>(currentBoss); });
    fields.State("isGameplaySwitchHeld", isGameplaySwitchHeld);
    fields.State("IsLevelRunning", isLevelRunning);
    fields.State("CurrentSequenceIndex", currentSequenceIndex);
    fields.State("CurrentTotalDistance", currentTotalDistance);
    fields.State("CurrentDifficultyIndex", currentDifficultyIndex);
    fields.State("CurrentUnlockIndex", currentUnlockIndex);
    fields.State("CurrentGameplayIndex", currentGameplayIndex);
    fields.State("SpriteOrderModificator", spriteOrderModificator);
    fields.State("CurrentSpeedMultiplier", currentSpeedMultiplier);
    fields.State("Data", data);
    fields.State("SpeedCurveLerp", speedCurveLerp);
    fields.State("ReviveSpeedMultiplier", reviveSpeedMultiplier);
    fields.Computed("LevelSpeed", [this] { return currentLevelSpeed ? currentLevelSpeed->value : 0.0f; });
}

void LevelController::OnCreate() {
    eventCtrl = ServiceLocator::Find<Events::IEvent>();
    musicCtrl = ServiceLocator::Find<Audio::IMusic>();
    sfxCtrl = ServiceLocator::Find<Audio::ISfx>();
}

// Filing the services comes before the event check, so the level is registered even when there is
// no event service.
void LevelController::OnEnable() {
    RegisterServices();
    if (!eventCtrl) return;
    eventCtrl->PlayerDied().Subscribe(this, &LevelController::OnPlayerDied);
    eventCtrl->PlayerRevived().Subscribe(this, &LevelController::OnPlayerRevived);
    eventCtrl->PlayerEnteredBoss().Subscribe(this, &LevelController::OnPlayerEnteredBoss);
    eventCtrl->PlayerKilledBoss().Subscribe(this, &LevelController::OnPlayerKilledBoss);
}

void LevelController::OnDisable() {
    UnregisterServices();
    if (!eventCtrl) return;
    eventCtrl->PlayerDied().Unsubscribe(this, &LevelController::OnPlayerDied);
    eventCtrl->PlayerRevived().Unsubscribe(this, &LevelController::OnPlayerRevived);
    eventCtrl->PlayerEnteredBoss().Unsubscribe(this, &LevelController::OnPlayerEnteredBoss);
    eventCtrl->PlayerKilledBoss().Unsubscribe(this, &LevelController::OnPlayerKilledBoss);
}

// Apart from the level itself, the services are components found among this object's children.
// Initialize gets waveCtrl through the service locator, so it has to run after the level is
// enabled.
void LevelController::RegisterServices() {
    auto* registry = ServiceLocator::Current();
    if (!registry) return;
    registry->Register<ILevel>(this);
    registry->Register<QEL::InputDevice::ITouch>(GetComponentInChildren<QEL::InputDevice::TouchController>());
    registry->Register<UI::IMainUI>(GetComponentInChildren<UI::IMainUI>(true));
    registry->Register<CameraControl::IMainCamera>(GetComponentInChildren<CameraControl::IMainCamera>(true));
    registry->Register<Wave::IWave>(GetComponentInChildren<Wave::IWave>(true));
    registry->Register<Boat::IBoat>(GetComponentInChildren<Boat::IBoat>(true));
}

// Mirrors RegisterServices type for type; a service added there needs its line here, or the
// registry would keep an entry for a level that is switched off.
void LevelController::UnregisterServices() {
    auto* registry = ServiceLocator::Current();
    if (!registry) return;
    registry->Unregister<ILevel>();
    registry->Unregister<QEL::InputDevice::ITouch>();
    registry->Unregister<UI::IMainUI>();
    registry->Unregister<CameraControl::IMainCamera>();
    registry->Unregister<Wave::IWave>();
    registry->Unregister<Boat::IBoat>();
}

void LevelController::Initialize() {
    Engine::Time::SetScale(debugTimeScale);
    Engine::Log::Info("Init called on level controller");
    overlayUICtrl = ServiceLocator::Find<UI::IOverlayUI>();
    gameCtrl = ServiceLocator::Find<Game::IGame>().As<Game::GameController>();
    eventCtrl = ServiceLocator::Find<Events::IEvent>();
    waveCtrl = ServiceLocator::Find<Wave::IWave>();
    levelCollector = ServiceLocator::Find<Game::ILevelCollector>();
    if (overlayUICtrl) overlayUICtrl->SetToBlack();

    // The controller is new for every run, so the index read here is the first section's.
    if (gameCtrl) {
        const auto& gameplays = gameCtrl->Gameplays();
        data = currentGameplayIndex < static_cast<int>(gameplays.size()) ? gameplays[currentGameplayIndex]
                                                                         : nullptr;
    }

    musicCtrl = ServiceLocator::Find<Audio::IMusic>();
    if (musicCtrl) {
        if (gameCtrl && gameCtrl->data && !gameCtrl->data->isMusicOn) musicCtrl->Mute();
        if (data && data->levelAudio.HasValidAudio()) musicCtrl->Play(&data->levelAudio, true, false, false);
    }

    speedCurveLerp = 0;
    currentSpeedMultiplier = 1;
    currentUnlockIndex = 0;
    currentGameplayIndex = 0;
    currentTotalDistance = 0;
    currentDifficultyIndex = 0;
    // A section may start partway along its curve: with levelStartTime 30 and maxOutSpeedAfter
    // 120, the first UpdateCurrentDistance yields a lerp of about 0.25. Until that call
    // speedCurveLerp stays at the 0 set above.
    currentTime = data ? data->levelStartTime : 0;
    reviveSpeedMultiplier = 1;

    StartRoutine(StartMachineLate());
}

Engine::Routine LevelController::StartMachineLate() {
    co_await Engine::EndOfFrame{};
    if (!fsm) co_return;
    // A machine already running is told to enter the init state; one that is switched off is only
    // switched on here, object first and then component, without a state change from this side.
    if (fsm->object().ActiveInHierarchy() && fsm->Enabled()) {
        fsm->ChangeState<State_Level_Init>();
    } else {
        fsm->object().SetActive(true);
        fsm->SetEnabled(true);
    }
}

// The order matters: curve time gives lerp, lerp gives speed and time scale, and distance uses
// this frame's speed. With no section nothing moves and the last figures stay.
void LevelController::UpdateCurrentDistance(float speedMultiplier) {
    if (!data) return;
    const Gameplay::GameplayData& d = *data;
    const float dt = Engine::Time::Delta();
    currentTime += dt * speedMultiplier;

    // A section with maxOutSpeedAfter of 0 or less counts as fully advanced from the first frame,
    // which also keeps the division away from zero.
    const float lerp =
        d.maxOutSpeedAfter > 0 ? std::clamp(currentTime / d.maxOutSpeedAfter, 0.0f, 1.0f) : 1.0f;
    speedCurveLerp = lerp;
    const float curve = std::clamp(d.speedCurve.Evaluate(lerp), 0.0f, 1.0f);
    // The revive factor slows the run, but not below startSpeed. With startSpeed 10, maxSpeed 20
    // and curve 0.5 the speed is 15; a factor of 0.8 makes it 12, and 0.5 would make it 7.5 but
    // gives 10.
    const float speed =
        std::max(reviveSpeedMultiplier * (d.startSpeed + (d.maxSpeed - d.startSpeed) * curve), d.startSpeed);
    if (currentLevelSpeed) currentLevelSpeed->value = speed;

    // The time scale follows lerp in a straight line, not the speed curve. With maxTimeScale 1.5
    // and lerp 0.5 it is 1 + 0.5 * 0.5 = 1.25; a revive factor of 0.5 brings k to 0.75, so the
    // gain is 0 and the scale stays at 1, not lower.
    const float k = reviveSpeedMultiplier * d.maxTimeScale;
    const float gain = k < 1 ? 0.0f : std::min(k, MaxTimeScale) - 1;
    Engine::Time::SetScale(1 + lerp * gain);

    // speedMultiplier is applied here and to curve time but not to the shared speed value, so
    // whatever reads that value sees the unmultiplied speed.
    currentTotalDistance += dt * speed * speedMultiplier;
    currentSpeedMultiplier = d.startSpeed != 0 ? speed / d.startSpeed : 1.0f;
    if (levelCollector) levelCollector->SetTotalDistance(currentTotalDistance);
}

int LevelController::GetCurrentDifficultyIndex() {
    if (!data) return 0;
    const Gameplay::GameplayData& d = *data;
    // The curve's argument is left unclamped here, and neither the revive factor nor the start speed's
    // floor applies: the difficulty follows the curve alone.
    const float t = d.maxOutSpeedAfter != 0 ? currentTime / d.maxOutSpeedAfter : 1.0f;
    const float v =
        d.startSpeed + (d.maxSpeed - d.startSpeed) * std::clamp(d.speedCurve.Evaluate(t), 0.0f, 1.0f);
    int index = 0;
    // Counts the ranges whose y has been reached, so their order does not matter: with y values
    // 12, 15 and 18, a speed of 15 gives 2. The x of a range plays no part.
    for (const glm::vec2& range : d.difficultyRanges)
        if (v >= range.y) ++index;
    return index;
}

void LevelController::GoToNextGameplay() {
    // A section switch reached in the middle of a boss waits until that boss is gone.
    if (currentBoss) {
        // A flag, not a count: several requests during one boss lead to a single switch.
        isGameplaySwitchHeld = true;
        return;
    }
    isGameplaySwitchHeld = false;
    if (!gameCtrl) gameCtrl = ServiceLocator::Find<Game::IGame>().As<Game::GameController>();
    if (!gameCtrl) return;
    const auto& gameplays = gameCtrl->Gameplays();
    auto previous = data;
    // Leaving a tutorial keeps the index, so the section at that index comes next. Otherwise it
    // moves on and wraps: with 3 sections, index 2 becomes 3 and then 0.
    if (!previous || previous->zoneType != Gameplay::GameplayZoneType::Tutorial) ++currentGameplayIndex;
    if (currentGameplayIndex >= static_cast<int>(gameplays.size())) currentGameplayIndex = 0;
    if (previous) previous->SetGameplayPassed();
    data =
        currentGameplayIndex < static_cast<int>(gameplays.size()) ? gameplays[currentGameplayIndex] : nullptr;
    if (!data) return;

    auto gameData = gameCtrl->data;
    if (data->zoneType == Gameplay::GameplayZoneType::Volcano && gameData &&
        !gameData->isFastForwardMaximumUnlocked) {
        if (!overlayUICtrl) overlayUICtrl = ServiceLocator::Find<UI::IOverlayUI>();
        if (overlayUICtrl) overlayUICtrl->ShowOverlayInfo(VolcanoUnlockText, 2, 1, 70);
        gameData->isFastForwardMaximumUnlocked = true;
        if (eventCtrl) eventCtrl->InvokeLevelFastForwardMaximumUnlocked();
    }
    if (sfxCtrl && data->sfxTransitionAudio.HasValidAudio())
        sfxCtrl->Play(&data->sfxTransitionAudio, false, true);
    if (musicCtrl) musicCtrl->Play(&data->levelAudio, true, false, true);
    if (gameplaySpawner) {
        gameplaySpawner->Initialize(data);
        gameplaySpawner->SetSequenceStartTime(Engine::Time::LocalNow());
    }
    // Raised last, so that listeners already find the new section in Data() and the spawner
    // initialised with it.
    if (eventCtrl) eventCtrl->InvokePlayerEnteredNewGameplay();
}

void LevelController::CreatePlayer(glm::vec3 spawnPos, bool resetHealth) {
    // A rider already in the scene (placed by hand, or kept from a boat's earlier call) is reused.
    if (auto* existing =
            Engine::Scene::Current().Top().GetComponentInChildren<Player::PlayerController>(true)) {
        existing->Initialize(Engine::Ref<LevelController>(this), resetHealth);
        return;
    }
    if (!gameCtrl) gameCtrl = ServiceLocator::Find<Game::IGame>().As<Game::GameController>();
    if (!gameCtrl || !gameCtrl->selectedPlayer) return;
    Engine::Placement placement;
    placement.parent = playerContainer;
    placement.position = spawnPos;
    auto request = Engine::Assets::Get().Instantiate(gameCtrl->selectedPlayer->prefab, placement);
    // The rider may arrive after this method has returned, so callers cannot count on it yet. If
    // the request yields no object, no rider is initialised.
    request.OnComplete(this, [this, resetHealth](const Engine::Ref<Engine::Object>& body) {
        if (!body) return;
        if (auto* player = body->GetComponent<Player::PlayerController>())
            player->Initialize(Engine::Ref<LevelController>(this), resetHealth);
    });
}

// Marks the boss as present without starting the fight; isBossFight is raised separately through
// ActivateBossFight. Section switches are held from this point on already.
void LevelController::SetBoss(Engine::Ref<Kiro::Enemies::BossController> bossCtrl) { currentBoss = bossCtrl; }

void LevelController::RemoveBoss() {
    // The boss must be cleared before EndBossFight: a held switch replayed there would otherwise
    // meet the same boss and be held again.
    currentBoss = nullptr;
    EndBossFight();
}

void LevelController::OnPlayerEnteredBoss() {
    if (currentBoss) ActivateBossFight(true);
}

// Repeated hits on a boss already beaten raise this again; a boss still fighting is not ended by them.
void LevelController::OnPlayerKilledBoss() {
    if (currentBoss && !currentBoss->IsBossKilled()) return;
    currentBoss = nullptr;
    EndBossFight();
}

void LevelController::EndBossFight() {
    isBossFight = false;
    // Also a dead rider is disarmed, so that a revive does not shoot at nothing.
    auto game = ServiceLocator::Find<Game::IGame>();
    if (auto player = game ? game->CurrentPlayer() : nullptr) player->EnableShooting(false);
    if (isGameplaySwitchHeld) GoToNextGameplay();
}

int LevelController::GetSpriteOrderModificator() {
    spriteOrderModificator = spriteOrderModificator == -1 ? 1 : -1;
    return spriteOrderModificator;
}

// Freezes the revive ramp; the multiplier keeps the value it had reached until the next revive or
// Initialize sets it.
void LevelController::OnPlayerDied(Engine::Ref<Kiro::Player::IPlayer> /*player*/) { reviveRoutine.Stop(); }

void LevelController::OnPlayerRevived() {
    reviveRoutine.Stop();
    reviveRoutine = StartRoutine(AdjustReviveSpeedMultiplier());
}

Engine::Routine LevelController::AdjustReviveSpeedMultiplier() {
    const float start = gameCtrl && gameCtrl->data ? gameCtrl->data->reviveSpeedMultiplier : 1.0f;
    const float duration = gameCtrl && gameCtrl->data ? gameCtrl->data->reviveTimeToFullSpeed : 0.0f;
    reviveSpeedMultiplier = start;
    float elapsed = 0;
    // From a start of 0.5 over 2 seconds the factor is 0.75 after 1 second. A duration of 0 skips
    // the loop, and with it the division, so full speed returns at once; that is also the result
    // without game data.
    while (elapsed < duration) {
        elapsed += Engine::Time::Delta();
        reviveSpeedMultiplier = start + (1 - start) * std::clamp(elapsed / duration, 0.0f, 1.0f);
        co_await Engine::NextFrame{};
    }
    reviveSpeedMultiplier = 1;
}

void LevelController::OnUpdate() {
    if (Engine::Input::GetKeyDown(Engine::Key::N)) GoToNextGameplay();
}

void LevelController::OnLateUpdate() {
    // Replaces the scale that UpdateCurrentDistance sets; at exactly 1 nothing is forced and the
    // section's own scale stands.
    if (debugTimeScale != 1) Engine::Time::SetScale(debugTimeScale);
}

}  // namespace Kiro::Level
