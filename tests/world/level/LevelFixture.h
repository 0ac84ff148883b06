#pragma once
// A level root made in code over the game core's services: the controller, its loader, its state machine
// with every level state, and stand-ins for the run's screens, wave, camera and boat, which record what
// the level asks of them. Sections are made in code too, with a linear speed curve.

#include <memory>
#include <string>
#include <vector>

#include "../../core/game/CoreFixture.h"
#include "core/audio/IMusic.h"
#include "core/audio/ISfx.h"
#include "core/audio/SfxData.h"
#include "core/fsm/FSM_StateManager.h"
#include "core/helpers/FloatVariable.h"
#include "engine/time/Time.h"
#include "engine/tween/Curve.h"
#include "meta/economy/ICurrencyManager.h"
#include "meta/progression/IPlayerXP.h"
#include "online/analytics/FirebaseAnalyticsController.h"
#include "rider/boat/IBoat.h"
#include "screens/overlay/IOverlayUI.h"
#include "screens/run/IMainUI.h"
#include "world/camera/IMainCamera.h"
#include "world/level/LevelController.h"
#include "world/level/LevelLoader.h"
#include "world/level/State_Level_Died.h"
#include "world/level/State_Level_FastForward.h"
#include "world/level/State_Level_Init.h"
#include "world/level/State_Level_Kiroing.h"
#include "world/level/State_Level_Loading.h"
#include "world/level/State_Level_Paused.h"
#include "world/level/State_Level_Start.h"
#include "world/wave/IWave.h"

namespace Kiro::LevelTest {

/// What the stand-ins were asked, in order.
using Calls = std::vector<std::string>;

struct StubOverlay : Engine::Component, UI::IOverlayUI {
    void SetToBlack() override { calls->push_back("black"); }
    void FadeInBlackScreen(float) override { calls->push_back("fade in"); }
    void FadeOutBlackScreen(float) override { calls->push_back("fade out"); }
    UI::IWaitForConnectionScreen* WaitForConnectionScreenCtrl() override { return nullptr; }
    void ShowOverlayInfo(const std::string& text, float duration, float opacity, float fontSize) override {
        // The numbers are cut to whole ones to keep the entry easy to match: 2, 1 and 70 give
        // "info <text> 2 1 70", and an opacity of 0.9 would read 0.
        calls->push_back("info " + text + " " + std::to_string(static_cast<int>(duration)) + " " +
                         std::to_string(static_cast<int>(opacity)) + " " +
                         std::to_string(static_cast<int>(fontSize)));
    }
    Calls* calls = nullptr;
};

// Keeps the address of the data it was given, so a test can tell which section's tune is on by
// comparing it with that section's levelAudio. Stop leaves the address as it is.
struct StubMusic : Engine::Component, Audio::IMusic {
    void Play(const Audio::MusicData* m, bool loop, bool fadeIn, bool crossFade) override {
        current = m;
        // The flags are added in a fixed order: looped with a cross-fade gives "music loop cross".
        calls->push_back(std::string("music") + (loop ? " loop" : "") + (fadeIn ? " fade" : "") +
                         (crossFade ? " cross" : ""));
    }
    void Stop(const Audio::MusicData*, bool) override {}
    const Audio::MusicData* GetCurrentMusicData() override { return current; }
    void SetVolume(float, float) override {}
    void ResetVolume(float) override {}
    void Mute() override { calls->push_back("mute"); }
    void Unmute() override {}
    void EnableUnderwaterEffect() override {}
    void DisableUnderwaterEffect() override {}
    void UpdateVolume() override {}
    const Audio::MusicData* current = nullptr;
    Calls* calls = nullptr;
};

// Logs the flags but not which sound it was; that is in played, as addresses in call order, which
// are good only as long as the sections that hold the sounds.
struct StubSfx : Engine::Component, Audio::ISfx {
    Engine::Ref<Audio::SfxData> Data() override { return data; }
    void Play(const Audio::AudioData* a, bool loop, bool oneShot) override {
        played.push_back(a);
        calls->push_back(std::string("sfx") + (loop ? " loop" : "") + (oneShot ? " one-shot" : ""));
    }
    void Stop(bool loop) override { calls->push_back(loop ? "sfx stop loop" : "sfx stop"); }
    void Mute() override {}
    void Unmute() override {}
    void UpdateVolume() override {}
    Engine::Ref<Audio::SfxData> data;
    std::vector<const Audio::AudioData*> played;
    Calls* calls = nullptr;
};

// Derives from the real controller and replaces a single event, so the rest of that class stays in
// use. That is why the constructor has to file the services it asks for.
struct StubAnalytics : Analytics::FirebaseAnalyticsController {
    void SendTutorialStartedAnalyticEvent(int id) override {
        calls->push_back("tutorial " + std::to_string(id));
    }
    Calls* calls = nullptr;
};

// The level's own parts, found among its children.
struct StubMainUI : Engine::Component, UI::IMainUI {
    void Initialize(Engine::Ref<Level::ILevel> level) override {
        calls->push_back("ui");
        initializedWith = level;
    }
    void InvokeHomeButtonClicked() override {}
    // Hands out the member itself, so invoking playAgain in a test acts like a click on the
    // button.
    Engine::Event<>& PlayAgainButtonClicked() override { return playAgain; }
    Engine::Ref<Level::ILevel> initializedWith;
    Engine::Event<> playAgain;
    Calls* calls = nullptr;
};

// A flat wave of constant height, so positions on it are easy to work out: y = 4.62 gives 0.5. The
// result is not limited to 0 to 1.
struct StubWave : Engine::Component, Wave::IWave {
    float WaveHeight() override { return 9.24f; }
    float GetWaveHeightAtPos(float) override { return 9.24f; }
    float GetNormalizedHeightPosOnWave(glm::vec3 pos) override { return pos.y / 9.24f; }
    void Initialize(Engine::Ref<Gameplay::GameplayData> data) override {
        calls->push_back("wave");
        boundSection = data;
    }
    Engine::Ref<Gameplay::GameplayData> boundSection;
    Calls* calls = nullptr;
};

struct StubCamera : Engine::Component, CameraControl::IMainCamera {
    void Initialize(Engine::Ref<Level::ILevel>) override { calls->push_back("camera"); }
    Calls* calls = nullptr;
};

struct StubBoat : Engine::Component, Boat::IBoat {
    void Initialize(Engine::Ref<Level::LevelController>) override { calls->push_back("boat"); }
    Calls* calls = nullptr;
};

// The raw pointers to the level and its parts belong to the latest BuildLevel. After root is
// destroyed they must not be used until another level is built.
class LevelFixture : public CoreTest::CoreFixture {
protected:
    explicit LevelFixture(std::string assetRoot = KIRO_TEST_DIR "/world/level/content")
        : CoreFixture(std::move(assetRoot)) {
        auto* registry = ZUB::Common::ServiceLocator::ServiceLocator::Current();
        overlay = &Service<StubOverlay, UI::IOverlayUI>();
        music = &Service<StubMusic, Audio::IMusic>();
        sfx = &Service<StubSfx, Audio::ISfx>();
        // The analytics component asks for these; a run's level never needs them.
        registry->Register<Meta::IPlayerXP>(nullptr);
        registry->Register<Meta::ICurrencyManager>(nullptr);
        // Added after the two null entries, so that it finds them however early it asks.
        analytics = &services->AddComponent<StubAnalytics>();
        analytics->calls = &calls;
        registry->Register<Analytics::IFirebaseAnalytics>(analytics);
        sfx->data = Make<Audio::SfxData>();
        // One variable shared with the level: the level writes its speed there and tests read it.
        speed = &Make<ZUB_Core::Types::FloatVariable>();
        gameData->isMusicOn = true;
        // Marked as played, so a run begins with the first section given to Run. A test about the
        // tutorial sets this to false before the level is initialised.
        gameData->isOnWaveTutorialPlayed = true;
        tutorial = &Section(Gameplay::GameplayZoneType::Tutorial);
        game->tutorialGameplay = *tutorial;
    }
    // The time scale is global, and a level may leave it at 2 or more; without the reset the next
    // test's frames would be longer.
    ~LevelFixture() override { Engine::Time::SetScale(1); }

    template <class T, class I>
    T& Service() {
        // The list is set before the service is filed, so nobody can reach it through the registry
        // while it has none. It is filed under the interface, which is the type it is looked up
        // by.
        auto& s = services->AddComponent<T>();
        s.calls = &calls;
        ZUB::Common::ServiceLocator::ServiceLocator::Current()->Register<I>(&s);
        return s;
    }

    /// A section from 8 to 16 units/s over 120 s of curve time on a straight curve, time scale up to 2.
    Gameplay::GameplayData& Section(Gameplay::GameplayZoneType zone = Gameplay::GameplayZoneType::Beach) {
        auto& s = Make<Gameplay::GameplayData>();
        s.zoneType = zone;
        s.startSpeed = 8;
        s.maxSpeed = 16;
        s.maxTimeScale = 2;
        s.maxOutSpeedAfter = 120;
        // Curve time divided by maxOutSpeedAfter is the position on the curve, so 60 s gives 0.5
        // and a speed of 8 + 8 x 0.5 = 12.
        s.speedCurve = Engine::Curve::Linear(0, 0, 1, 1);
        return s;
    }
    /// Makes these sections the run's.
    void Run(std::initializer_list<Gameplay::GameplayData*> sections) {
        // The order of the list is the order of play, and the level's section index counts along
        // it from 0.
        game->currentGameplays.clear();
        for (auto* s : sections) game->currentGameplays.emplace_back(s);
    }

    template <class T>
    T& Part(const char* name, Engine::Object& parent) {
        auto& part = Engine::Object::Create(name, Engine::Ref<Engine::Object>(&parent))->AddComponent<T>();
        // The level states and other real components have no such list; for them this line drops
        // out at compile time.
        if constexpr (requires { part.calls; }) part.calls = &calls;
        return part;
    }

    /// The level root, inactive until Start() (with the services) or Enable().
    void BuildLevel() {
        root = Engine::Object::Create("Level");
        // Switched off before the components are added, so that none is enabled while its fields
        // are still empty.
        root->SetActive(false);
        level = &root->AddComponent<Level::LevelController>();
        level->currentLevelSpeed = *speed;
        loader = &root->AddComponent<Level::LevelLoader>();
        level->levelLoader = *loader;
        // Below the root, which also carries the loader, so that the loader's clearing reaches
        // what is spawned here.
        loader->gameplayContainerTrans = Engine::Object::Create("GameplayContainer", root);
        level->playerContainer = Engine::Object::Create("PlayerContainer", root);
        mainUI = &Part<StubMainUI>("MainUI", *root);
        wave = &Part<StubWave>("Wave", *root);
        camera = &Part<StubCamera>("MainCamera", *root);
        boat = &Part<StubBoat>("Boat", *root);
        // Inactive parts are filed too.
        camera->object().SetActive(false);

        auto host = Engine::Object::Create("LevelStates", root);
        // Has its own switch, so enabling the root does not by itself turn the state machine on.
        host->SetActive(false);
        level->fsm = host->AddComponent<ZUB_Core::FSM::FSM_StateManager>();
        // Each state sits on an object named after it, which is the name Current reports.
        auto& loading = Part<Level::State_Level_Loading>("State_Level_Loading", *host);
        Part<Level::State_Level_Init>("State_Level_Init", *host);
        Part<Level::State_Level_Start>("State_Level_Start", *host);
        Part<Level::State_Level_Kiroing>("State_Level_Kiroing", *host);
        Part<Level::State_Level_Paused>("State_Level_Paused", *host);
        Part<Level::State_Level_Died>("State_Level_Died", *host);
        Part<Level::State_Level_FastForward>("State_Level_FastForward", *host);
        level->fsm->initialState = loading;
    }
    /// Services and level on, Initialize called, frames run until the level waits at the start.
    void StartRun() {
        if (!root) BuildLevel();
        // Services come first, because the level's parts look them up once they are enabled.
        Start();
        root->SetActive(true);
        level->Initialize();
        // Enough for the machine to start at the end of a frame and pass through loading and init,
        // as Ride asserts.
        Frames(4);
    }

    template <class T>
    bool In() const {
        // False also when there is no level, no machine or no state yet.
        return level && level->fsm && dynamic_cast<T*>(level->fsm->currentState.Get()) != nullptr;
    }
    std::string Current() const {
        auto* state = level && level->fsm ? level->fsm->currentState.Get() : nullptr;
        return state ? state->object().Name() : "none";
    }
    bool Called(std::string_view what) const {
        // Whole entries are compared, so "music loop" does not match "music loop cross". Entries
        // count from the last clear of the list.
        for (auto& c : calls)
            if (c == what) return true;
        return false;
    }

    Calls calls;
    StubOverlay* overlay = nullptr;
    StubMusic* music = nullptr;
    StubSfx* sfx = nullptr;
    StubAnalytics* analytics = nullptr;
    ZUB_Core::Types::FloatVariable* speed = nullptr;
    Gameplay::GameplayData* tutorial = nullptr;

    Engine::Ref<Engine::Object> root;
    Level::LevelController* level = nullptr;
    Level::LevelLoader* loader = nullptr;
    StubMainUI* mainUI = nullptr;
    StubWave* wave = nullptr;
    StubCamera* camera = nullptr;
    StubBoat* boat = nullptr;
};

}  // namespace Kiro::LevelTest
