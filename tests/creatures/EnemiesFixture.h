#pragma once
// The game core's services over the enemies' test content, with a stand-in level, wave and rider, and
// an orthographic camera 20 units wide centred on x 0, so that viewport x is (x + 10) / 20.

#include <string>

#include "core/fsm/FSM_StateManager.h"
#include "core/game/CoreFixture.h"
#include "core/helpers/FloatVariable.h"
#include "creatures/enemies/EnemyController.h"
#include "engine/assets/Assets.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "rider/player/IPlayer.h"
#include "world/level/ILevel.h"
#include "world/wave/IWave.h"

namespace Kiro::EnemiesTest {

/// A rider that counts the hits it takes.
class FakeRider : public Engine::Component, public Player::IPlayer {
public:
    glm::vec2 PlayerPos() override { return glm::vec2(object().Position()); }
    Engine::Ref<Engine::Collider2D> Coll() override { return {GetComponent<Engine::Collider2D>()}; }
    Engine::Ref<Engine::Rigidbody2D> Rb() override { return {GetComponent<Engine::Rigidbody2D>()}; }
    Engine::Ref<Wave::IWave> WaveCtrl() override { return wave; }
    int CurrentHealth() override { return 10 - hits; }
    // Adds the hit's value, not 1, and ignores its type: one hit of 2 makes hits 2 and
    // CurrentHealth 8. Nothing stops the health going below zero.
    void RemoveHealth(int hitValue, Player::PlayerHitType) override { hits += hitValue; }
    Engine::Ref<Wave::IWave> wave;
    int hits = 0;
};

class FakeWave : public Engine::Component, public Wave::IWave {
public:
    float GetWaveHeightAtPos(float) override { return height; }
    float WaveHeight() override { return height; }
    void Initialize(Engine::Ref<Gameplay::GameplayData>) override {}
    // Height as a share of the flat wave, without clamping: y 4.62 on the default 9.24 gives 0.5,
    // and a y below 0 gives a negative share.
    float GetNormalizedHeightPosOnWave(glm::vec3 pos) override { return pos.y / height; }
    float height = 9.24f;
};

class FakeLevel : public Engine::Component, public Level::ILevel {
public:
    Engine::Ref<ZUB_Core::Types::FloatVariable> CurrentLevelSpeed() override { return speed; }
    bool IsBossFight() override { return bossFight; }
    float CurrentSpeedMultiplier() override { return speedMultiplier; }
    Engine::Ref<ZUB_Core::Types::FloatVariable> speed;
    bool bossFight = false;
    float speedMultiplier = 1;
};

class EnemiesFixture : public CoreTest::CoreFixture {
protected:
    explicit EnemiesFixture(std::string assetRoot = KIRO_TEST_DIR "/creatures/assets")
        : CoreFixture(std::move(assetRoot)) {
        auto cam = Engine::Object::Create("Camera");
        cam->SetTag("MainCamera");
        cam->SetPosition({0, 0, -10});
        camera = &cam->AddComponent<Engine::Camera>();
        camera->projection = Engine::Projection::Orthographic;
        // orthographicSize is half the view's height, so the width is 2 x size x aspect = 20
        // whatever the aspect. At aspect 2 the size is 5 and the view is 10 high.
        camera->orthographicSize = 10 / camera->Aspect();

        levelObject = Engine::Object::Create("Level");
        level = &levelObject->AddComponent<FakeLevel>();
        wave = &levelObject->AddComponent<FakeWave>();
        speed = &Make<ZUB_Core::Types::FloatVariable>();
        // The level refers to the same variable as the fixture, so a test that sets speed->value
        // changes what CurrentLevelSpeed reports.
        level->speed = *speed;
        auto* registry = ZUB::Common::ServiceLocator::ServiceLocator::Current();
        registry->Register<Level::ILevel>(level);
        registry->Register<Wave::IWave>(wave);
        gameData->enemyWarningMeterPrefab = Engine::TemplateRef("enemies-test/warning");

        auto riderObject = Engine::Object::Create("Rider", levelObject);
        riderObject->SetTag("Player");
        riderObject->SetPosition({-8, -50, 0});  // far from everything until a test moves it
        riderObject->AddComponent<Engine::CircleCollider2D>().SetRadius(0.5f);
        rider = &riderObject->AddComponent<FakeRider>();
        rider->wave = *wave;
        game->SetCurrentPlayer(*rider);
        Start();
    }

    /// An instance of a test template in the level, at `at`.
    Engine::Ref<Engine::Object> Spawn(const std::string& name, glm::vec3 at) {
        Engine::Placement placement;
        placement.parent = levelObject;
        placement.position = at;
        // A bare name is looked up among the test templates, so crab becomes enemies-test/crab; a
        // name with a slash, such as creatures/enemies/crab, is used as it stands.
        return Engine::Assets::Get().InstantiateNow(
            name.find('/') == std::string::npos ? "enemies-test/" + name : name, placement);
    }
    /// The short class name of the machine's current state, or "" when none.
    static std::string StateOf(const ZUB_Core::FSM::FSM_StateManager* fsm) {
        return fsm && fsm->currentState ? fsm->currentState->Type().name : std::string();
    }
    // Looks at direct children only and matches the end of the name, so it counts both
    // Warning(Clone) and EnemyWarning(Clone).
    int Markers(const Engine::Object& enemy) const {
        int n = 0;
        for (auto& child : enemy.Children())
            if (child->Name().ends_with("Warning(Clone)")) ++n;
        return n;
    }
    void MoveRider(glm::vec3 to) { rider->object().SetPosition(to); }

    Engine::Camera* camera = nullptr;
    Engine::Ref<Engine::Object> levelObject;
    FakeLevel* level = nullptr;
    FakeWave* wave = nullptr;
    FakeRider* rider = nullptr;
    ZUB_Core::Types::FloatVariable* speed = nullptr;
};

}  // namespace Kiro::EnemiesTest
