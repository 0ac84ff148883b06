#pragma once
// The game core's services over the rider's test content, with a stand-in rider, level, wave and run
// screens: enough to run boosters, projectiles, gear and the boat on the real engine.

#include <functional>
#include <string>

#include "core/fsm/FSM_StateManager.h"
#include "core/game/CoreFixture.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "meta/economy/BoosterData.h"
#include "rider/boosters/PlayerBoosterController.h"
#include "rider/player/IPlayer.h"
#include "screens/overlay/IOverlayUI.h"
#include "screens/run/IMainUI.h"
#include "world/level/LevelController.h"
#include "world/wave/IWave.h"

namespace Kiro::RiderTest {

/// A rider body: health capped at 2, a rigid body and a collider, and the booster control beside it.
class FakePlayer : public Engine::Component, public Player::IPlayer {
public:
    Engine::Ref<Engine::Rigidbody2D> Rb() override { return {GetComponent<Engine::Rigidbody2D>()}; }
    glm::vec2 PlayerPos() override { return Rb() ? Rb()->Position() : glm::vec2(0); }
    Engine::Ref<Engine::Collider2D> Coll() override { return {GetComponent<Engine::Collider2D>()}; }
    int CurrentHealth() override { return health; }
    void AddHealth(int value) override { health = std::min(health + value, 2); }
    Engine::Ref<Player::PlayerBoosterController> BoosterController() override {
        return {GetComponent<Player::PlayerBoosterController>()};
    }
    int health = 1;
};

/// A wave whose height is a function of x that a test sets.
class FakeWave : public Engine::Component, public Wave::IWave {
public:
    float GetWaveHeightAtPos(float x) override { return height(x); }
    float WaveHeight() override { return height(0); }
    void Initialize(Engine::Ref<Gameplay::GameplayData>) override {}
    float GetNormalizedHeightPosOnWave(glm::vec3 pos) override { return pos.y / height(pos.x); }
    std::function<float(float)> height = [](float) { return 4.0f; };
};

/// The level as the rider sees it: running or not, a speed multiplier, the wave, the player's container.
class FakeLevel : public Level::LevelController {
public:
    bool IsLevelRunning() override { return running; }
    float CurrentSpeedMultiplier() override { return speedMultiplier; }
    Engine::Ref<Wave::IWave> WaveCtrl() override { return wave; }
    void CreatePlayer(glm::vec3 spawnPos, bool resetHealth) override {
        ++playersCreated;
        lastSpawnPos = spawnPos;
        lastResetHealth = resetHealth;
    }
    bool running = true;
    float speedMultiplier = 1;
    Engine::Ref<FakeWave> wave;
    int playersCreated = 0;
    glm::vec3 lastSpawnPos{0};
    bool lastResetHealth = false;
};

/// The run screens and the overlay, counting what the boat asks of them.
class FakeScreens : public Engine::Component, public UI::IMainUI, public UI::IOverlayUI {
public:
    void InvokeHomeButtonClicked() override { ++homeClicks; }
    void Initialize(Engine::Ref<Level::ILevel>) override {}
    Engine::Event<>& PlayAgainButtonClicked() override { return playAgain; }
    Engine::Event<> playAgain;
    void SetToBlack() override {}
    void FadeInBlackScreen(float duration) override { fadeIns.push_back(duration); }
    void FadeOutBlackScreen(float) override {}
    UI::IWaitForConnectionScreen* WaitForConnectionScreenCtrl() override { return nullptr; }
    int homeClicks = 0;
    std::vector<float> fadeIns;
};

class RiderFixture : public CoreTest::CoreFixture {
protected:
    RiderFixture() : CoreFixture(KIRO_TEST_DIR "/rider/assets") {
        auto* registry = ZUB::Common::ServiceLocator::ServiceLocator::Current();
        levelObject = Engine::Object::Create("Level");
        level = &levelObject->AddComponent<FakeLevel>();
        wave = &levelObject->AddComponent<FakeWave>();
        screens = &levelObject->AddComponent<FakeScreens>();
        level->wave = *wave;
        level->playerContainer = Engine::Object::Create("Players", levelObject);
        // The level files its own services when it is enabled; the stand-ins take their places.
        if (registry->HasService<Level::ILevel>()) registry->Unregister<Level::ILevel>();
        if (registry->HasService<Wave::IWave>()) registry->Unregister<Wave::IWave>();
        if (registry->HasService<UI::IMainUI>()) registry->Unregister<UI::IMainUI>();
        if (registry->HasService<UI::IOverlayUI>()) registry->Unregister<UI::IOverlayUI>();
        registry->Register<Level::ILevel>(level);
        registry->Register<Wave::IWave>(wave);
        registry->Register<UI::IMainUI>(screens);
        registry->Register<UI::IOverlayUI>(screens);
        for (auto type :
             {Meta::BoosterType::Shield, Meta::BoosterType::CoinMagnet, Meta::BoosterType::FishMagnet,
              Meta::BoosterType::Multiplier, Meta::BoosterType::FastForward}) {
            auto& booster = Make<Meta::BoosterData>();
            booster.type = type;
            meta->allBoosters.push_back(booster);
        }
        Start();
    }

    Meta::BoosterData& Booster(Meta::BoosterType type) {
        return *meta->allBoosters[static_cast<std::size_t>(type)];
    }

    /// A rider at `position` under the level's player container, made the current player.
    FakePlayer& MakePlayer(glm::vec3 position = {0, 2, 0}) {
        auto o = Engine::Object::Create("Player", level->playerContainer);
        o->SetTag("Player");
        o->SetPosition(position);
        auto& rb = o->AddComponent<Engine::Rigidbody2D>();
        rb.SetGravityScale(0);
        auto& coll = o->AddComponent<Engine::CircleCollider2D>();
        coll.SetRadius(0.5f);
        auto& boosters = o->AddComponent<Player::PlayerBoosterController>();
        boosters.shieldRef = Engine::TemplateRef("rider-test/shield");
        boosters.coinMagnetRef = Engine::TemplateRef("rider-test/magnet");
        boosters.fishMagnetRef = Engine::TemplateRef("rider-test/magnet");
        boosters.multiplierRef = Engine::TemplateRef("rider-test/multiplier");
        auto& player = o->AddComponent<FakePlayer>();
        game->SetCurrentPlayer(player);
        return player;
    }

    Engine::Ref<Engine::Object> levelObject;
    FakeLevel* level = nullptr;
    FakeWave* wave = nullptr;
    FakeScreens* screens = nullptr;
};

}  // namespace Kiro::RiderTest
