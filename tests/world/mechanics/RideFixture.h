#pragma once
// The game core's services with a stand-in level, rider and overlay: enough to run the wave, the camera,
// the ride mechanics and the trigger zones on the real engine, and to see what they ask of the others.

#include <string>
#include <vector>

#include "core/fsm/FSM_StateManager.h"
#include "core/game/CoreFixture.h"
#include "core/helpers/FloatVariable.h"
#include "engine/assets/Assets.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "rider/boat/BoatController.h"
#include "rider/player/IPlayer.h"
#include "rider/player/PlayerCollider.h"
#include "rider/player/PlayerData.h"
#include "rider/player/PlayerHitType.h"
#include "screens/overlay/GrannyController.h"
#include "screens/overlay/IOverlayUI.h"
#include "screens/overlay/ThumbController.h"
#include "world/level/ILevel.h"
#include "world/mechanics/GeysirController.h"
#include "world/mechanics/TriggerHeadJump.h"
#include "world/mechanics/WindController.h"
#include "world/wave/IWave.h"

namespace Kiro::RideTest {

/// The level as the course sees it: a speed, a section, a boss flag and a boat; it records the calls.
class FakeLevel : public Engine::Component, public Level::ILevel {
public:
    Engine::Ref<ZUB_Core::Types::FloatVariable> CurrentLevelSpeed() override { return speed; }
    Engine::Ref<Gameplay::GameplayData> Data() override { return data; }
    bool IsBossFight() override { return bossFight; }
    Engine::Ref<Boat::BoatController> BoatCtrl() override { return boat; }
    Engine::Ref<Wave::IWave> WaveCtrl() override { return wave; }
    float CurrentTotalDistance() override { return distance; }
    void GoToNextGameplay() override { ++nextGameplays; }
    void SetTotalDistance(float value) override { distance = value; }
    void SetIsLevelRunning(bool value) override { runningCalls.push_back(value); }

    Engine::Ref<ZUB_Core::Types::FloatVariable> speed;
    Engine::Ref<Gameplay::GameplayData> data;
    Engine::Ref<Boat::BoatController> boat;
    Engine::Ref<Wave::IWave> wave;
    bool bossFight = false;
    float distance = 0;
    int nextGameplays = 0;
    std::vector<bool> runningCalls;
};

/// A wave of one constant slope, for whatever sits on it.
class FakeWave : public Engine::Component, public Wave::IWave {
public:
    float WaveHeight() override { return 9.24f; }
    void Initialize(Engine::Ref<Gameplay::GameplayData>) override {}
    float GetWaveHeightAtPos(float x) override { return base + slope * x; }
    float GetNormalizedHeightPosOnWave(glm::vec3 p) override { return p.y / GetWaveHeightAtPos(p.x); }
    float base = 4, slope = 0;
};

/// A rider whose position, height on the wave, state and speed a test sets; it records what the course
/// calls on it.
class FakeRider : public Engine::Component, public Player::IPlayer {
public:
    Engine::Ref<Player::PlayerData> Data() override { return data; }
    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> Fsm() override { return fsm; }
    Engine::Ref<Engine::Collider2D> Coll() override { return {GetComponent<Engine::Collider2D>()}; }
    Engine::Ref<Engine::Rigidbody2D> Rb() override { return {GetComponent<Engine::Rigidbody2D>()}; }
    Engine::Ref<Mechanics::WindController> CurrentWindCtrl() override { return wind; }
    glm::vec2 PlayerPos() override { return glm::vec2(object().Position()); }
    float HeightOnWave() override { return heightOnWave; }
    void RemoveHealth(int value, Player::PlayerHitType type) override { hits.push_back({value, type}); }
    void EnteredRamp(float force) override { rampForces.push_back(force); }
    void ExitedRamp() override { ++rampExits; }
    void EnteredWindChannel(Engine::Ref<Mechanics::WindController> w) override { wind = w; }
    void ExitedWindChannel(Engine::Ref<Mechanics::WindController> w) override {
        if (wind == w) wind = nullptr;
    }
    void EnteredGeysir(Engine::Ref<Mechanics::GeysirController> g) override { geysers.push_back(g); }
    void EnteredHeadJump(Engine::Ref<Mechanics::TriggerHeadJump> t,
                         Engine::Ref<Engine::Object> goal) override {
        headJumps.push_back({t, goal});
    }

    /// Puts the rider's machine in a state of class T.
    template <class T>
    void Be() {
        auto state = Engine::Object::Create(typeid(T).name(), Engine::Ref<Engine::Object>(&fsm->object()));
        state->SetActive(false);
        fsm->currentState = Engine::Ref<ZUB_Core::FSM::FSM_GameState>(&state->AddComponent<T>());
    }
    void Fly(float vy) { Rb()->SetVelocity({0, vy}); }

    Engine::Ref<Player::PlayerData> data;
    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> fsm;
    Engine::Ref<Mechanics::WindController> wind;
    float heightOnWave = 0.5f;
    struct Hit {
        int value;
        Player::PlayerHitType type;
    };
    std::vector<Hit> hits;
    std::vector<float> rampForces;
    int rampExits = 0;
    std::vector<Engine::Ref<Mechanics::GeysirController>> geysers;
    std::vector<std::pair<Engine::Ref<Mechanics::TriggerHeadJump>, Engine::Ref<Engine::Object>>> headJumps;
};

/// The overlay, recording its info texts; its guide and thumb hint are the real ones, from the overlay's
/// template.
class FakeOverlay : public Engine::Component, public UI::IOverlayUI {
public:
    void SetToBlack() override {}
    void FadeInBlackScreen(float) override {}
    void FadeOutBlackScreen(float) override {}
    UI::IWaitForConnectionScreen* WaitForConnectionScreenCtrl() override { return nullptr; }
    void ShowOverlayInfo(const std::string& text, float duration, float opacity, float fontSize) override {
        infos.push_back({text, duration, opacity, fontSize});
    }
    UI::GrannyController* GrannyCtrl() override { return granny.Get(); }
    UI::ThumbController* ThumbCtrl() override { return thumb.Get(); }

    struct Info {
        std::string text;
        float duration, opacity, fontSize;
    };
    std::vector<Info> infos;
    Engine::Ref<UI::GrannyController> granny;
    Engine::Ref<UI::ThumbController> thumb;
};

class RideFixture : public CoreTest::CoreFixture {
protected:
    RideFixture() : CoreFixture(KIRO_ASSET_DIR) {
        speed.value = 8;
        levelObject = Engine::Object::Create("Level");
        level = &levelObject->AddComponent<FakeLevel>();
        level->speed = Engine::Ref<ZUB_Core::Types::FloatVariable>(&speed);
        wave = &levelObject->AddComponent<FakeWave>();
        level->wave = Engine::Ref<Wave::IWave>(wave);
        overlay = &levelObject->AddComponent<FakeOverlay>();
        auto* registry = ZUB::Common::ServiceLocator::ServiceLocator::Current();
        registry->Register<Level::ILevel>(level);
        registry->Register<Wave::IWave>(wave);
        registry->Register<UI::IOverlayUI>(overlay);
        riderData.divingThreshold = -0.6f;
        Start();
    }

    /// The overlay's own guide and thumb, from its template, behind the stand-in overlay.
    void RealGuide() {
        auto root = Engine::Assets::Get().InstantiateNow("screens/overlay");
        overlay->granny =
            Engine::Ref<UI::GrannyController>(root->GetComponentInChildren<UI::GrannyController>(true));
        overlay->thumb =
            Engine::Ref<UI::ThumbController>(root->GetComponentInChildren<UI::ThumbController>(true));
    }

    /// A rider at `at` with a box collider 1.7 high, made the current player.
    FakeRider& MakeRider(glm::vec2 at) {
        auto o = Engine::Object::Create("Rider");
        o->SetTag("Player");
        o->SetPosition({at, 0});
        auto& body = o->AddComponent<Engine::Rigidbody2D>();
        body.SetBodyType(Engine::BodyType::Kinematic);
        o->AddComponent<Engine::BoxCollider2D>().SetSize({0.8f, 1.7f});
        auto& rider = o->AddComponent<FakeRider>();
        rider.data = Engine::Ref<Player::PlayerData>(&riderData);
        // The machine stays off: a test puts it in the state it wants.
        auto states = Engine::Object::Create("States", o);
        states->SetActive(false);
        rider.fsm = Engine::Ref<ZUB_Core::FSM::FSM_StateManager>(
            &states->AddComponent<ZUB_Core::FSM::FSM_StateManager>());
        game->SetCurrentPlayer(rider);
        return rider;
    }

    /// A solid floor whose top lies at y `top`, across x -50 to 50.
    Engine::Ref<Engine::Object> Floor(float top) {
        auto o = Engine::Object::Create("Floor");
        o->SetPosition({0, top - 0.5f, 0});
        o->AddComponent<Engine::BoxCollider2D>().SetSize({100, 1});
        return o;
    }

    ZUB_Core::Types::FloatVariable speed;
    Player::PlayerData riderData;
    Engine::Ref<Engine::Object> levelObject;
    FakeLevel* level = nullptr;
    FakeWave* wave = nullptr;
    FakeOverlay* overlay = nullptr;
};

}  // namespace Kiro::RideTest
