// The game's top-level flow over stand-in roots and services: start-up, splash, loading, meta, run and back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../game/CoreFixture.h"
#include "core/assets/AddressablesLoadController.h"
#include "core/audio/IMusic.h"
#include "core/fsm/FSM_StateManager.h"
#include "core/game/LoadingScreenController.h"
#include "core/game/State_Game_Init.h"
#include "core/game/State_Game_Loading.h"
#include "core/game/State_Game_LoadingMain.h"
#include "core/game/State_Game_LoadingMeta.h"
#include "core/game/State_Game_Main.h"
#include "core/game/State_Game_Meta.h"
#include "core/game/State_Game_SplashScreen.h"
#include "core/save/ISaveLoad.h"
#include "engine/device/Application.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/flow/IMeta.h"
#include "online/analytics/FirebaseAnalyticsController.h"
#include "online/platform/IFirebaseInit.h"
#include "online/platform/IFirebaseRemoteConfig.h"
#include "screens/overlay/IOverlayUI.h"
#include "world/level/ILevel.h"

namespace {

// Runs the game's real states from start-up through meta and a run and back, with small services
// that record calls or answer a frame later. The constructor registers these services, builds one
// object per state and points the machine at the init state with the network off. A test then
// adjusts the answers, calls Start and steps frames with RunUntil until a state is reached. The
// two root components count their Initialize calls and are looked up in the scene, which shows
// when a root exists.
struct FlowTestMeta : Engine::Component, Kiro::Meta::IMeta {
    void Initialize() override { ++initialized; }
    int initialized = 0;
};
struct FlowTestLevel : Engine::Component, Kiro::Level::ILevel {
    float CurrentTotalDistance() override { return 0; }
    void Initialize() override { ++initialized; }
    int initialized = 0;
};
// The names let the content templates create these components; no test adds the meta root by hand,
// so finding one proves that its template was loaded.
REGISTER_COMPONENT(FlowTestMeta, "FlowTestMeta");
REGISTER_COMPONENT(FlowTestLevel, "FlowTestLevel");

// Keeps the calls in order, so a test can tell whether remote values were applied before or after
// the load. Once Load has run, loaded stays true, also through a second start-up.
struct TestSave : Engine::Component, Kiro::Save::ISaveLoad {
    bool IsLoaded() override { return loaded; }
    void Save() override { calls.push_back("Save"); }
    void Load() override {
        calls.push_back("Load");
        loaded = true;
    }
    void ResetData() override {}
    void LoadRemoteConfig() override { calls.push_back("LoadRemoteConfig"); }
    bool loaded = false;
    std::vector<std::string> calls;
};

struct TestScreen : Kiro::UI::IWaitForConnectionScreen {
    Engine::Event<>& TryAgainPressed() override { return tryAgain; }
    void SetActive(bool a) override { active = a; }
    Engine::Event<> tryAgain;
    // Starts as true so that a test can see the flow switch the screen off.
    bool active = true;
};

struct TestOverlay : Engine::Component, Kiro::UI::IOverlayUI {
    void SetToBlack() override { calls.push_back("black"); }
    void FadeInBlackScreen(float) override { calls.push_back("in"); }
    void FadeOutBlackScreen(float) override { calls.push_back("out"); }
    Kiro::UI::IWaitForConnectionScreen* WaitForConnectionScreenCtrl() override { return &screen; }
    TestScreen screen;
    std::vector<std::string> calls;
};

struct TestMusic : Engine::Component, Kiro::Audio::IMusic {
    // Keeps the address and not a copy, so a test can compare it with the very field the flow
    // should have passed.
    void Play(const Kiro::Audio::MusicData* m, bool, bool, bool) override { current = m; }
    void Stop(const Kiro::Audio::MusicData*, bool) override {}
    const Kiro::Audio::MusicData* GetCurrentMusicData() override { return current; }
    void SetVolume(float, float) override {}
    void ResetVolume(float) override {}
    void Mute() override {}
    void Unmute() override {}
    void EnableUnderwaterEffect() override { underwater = true; }
    void DisableUnderwaterEffect() override { underwater = false; }
    void UpdateVolume() override { ++volumeUpdates; }
    const Kiro::Audio::MusicData* current = nullptr;
    bool underwater = false;
    int volumeUpdates = 0;
};

// Answers the platform check on the frame after it was asked, with a status chosen by the test.
struct TestPlatform : Engine::Component, Kiro::OnlineServices::IFirebaseInit {
    using Status = Kiro::OnlineServices::PlatformCheckStatus;
    Engine::Event<Status>& FirebaseInitializationSucceeded() override { return succeeded; }
    Engine::Event<Status>& FirebaseInitializationFailed() override { return failed; }
    void Initialize() override {
        ++asked;
        pending = true;
    }
    void OnUpdate() override {
        // While silent, the question stays pending and is not dropped, so it can still be answered
        // once silent is turned off.
        if (!pending || silent) return;
        // Cleared before the event goes out, so a handler that asks again gets a new answer on a
        // later frame instead of having its request wiped.
        pending = false;
        // An unavailable platform is reported here too: the event says that the check has finished
        // and the status says what it found. This class does not raise the failed event.
        succeeded.Invoke(answer);
    }
    Engine::Event<Status> succeeded, failed;
    Status answer = Status::UnavailableMissing;
    bool pending = false, silent = false;
    int asked = 0;
};

// Answers the fetch on the frame after it was asked.
struct TestRemoteConfig : Engine::Component, Kiro::OnlineServices::IFirebaseRemoteConfig {
    using Status = Kiro::OnlineServices::RemoteConfigFetchStatus;
    Engine::Event<Status>& RemoteConfigFetched() override { return fetched; }
    Engine::Event<Status>& RemoteConfigFailed() override { return failed; }
    void Initialize() override { pending = true; }
    float GetFloatValue(Kiro::OnlineServices::RemoteConfigParam) override { return 60; }
    void OnUpdate() override {
        if (!pending) return;
        // Cleared first for the same reason as in the platform check; the status then picks which
        // of the two events is raised.
        pending = false;
        (answer == Status::Success ? fetched : failed).Invoke(answer);
    }
    Engine::Event<Status> fetched, failed;
    Status answer = Status::Success;
    bool pending = false;
};

// Keeps the events instead of sending them, with the run count at the moment of sending.
struct TestAnalytics : Kiro::Analytics::FirebaseAnalyticsController {
    void InvokeEvent(Kiro::Analytics::AnalyticEvent type,
                     const Kiro::Analytics::AnalyticsParameters& p) override {
        // The run count is read at this moment through the pointer, so the record shows whether
        // the event went out before or after the count was raised. Without a pointer it is -1.
        if (type == Kiro::Analytics::AnalyticEvent::round_started) sent.push_back({p, rounds ? *rounds : -1});
    }
    void Initialize() override {}
    struct Sent {
        Kiro::Analytics::AnalyticsParameters parameters;
        int roundsThen;
    };
    std::vector<Sent> sent;
    const int* rounds = nullptr;
};
REGISTER_COMPONENT(TestAnalytics, "FlowTestAnalytics");

class GameFlowTest : public Kiro::CoreTest::CoreFixture {
protected:
    GameFlowTest() : CoreFixture(KIRO_TEST_DIR "/core/flow/content") {
        using ZUB::Common::ServiceLocator::ServiceLocator;
        save = &services->AddComponent<TestSave>();
        overlay = &services->AddComponent<TestOverlay>();
        music = &services->AddComponent<TestMusic>();
        platform = &services->AddComponent<TestPlatform>();
        remote = &services->AddComponent<TestRemoteConfig>();
        analytics = &services->AddComponent<TestAnalytics>();
        // Points at the live counter and not at a copy, so later runs are seen as well.
        analytics->rounds = &gameData->numberOfRounds;
        auto* registry = ServiceLocator::Current();
        registry->Register<Kiro::Save::ISaveLoad>(save);
        registry->Register<Kiro::UI::IOverlayUI>(overlay);
        registry->Register<Kiro::Audio::IMusic>(music);
        registry->Register<Kiro::OnlineServices::IFirebaseInit>(platform);
        registry->Register<Kiro::OnlineServices::IFirebaseRemoteConfig>(remote);
        registry->Register<Kiro::Analytics::IFirebaseAnalytics>(analytics);
        game->splashScreenPrefab = Engine::TemplateRef("flow/splash");
        game->loadingScreenPrefab = Engine::TemplateRef("flow/loading");
        game->metaPrefab = Engine::TemplateRef("flow/meta");
        game->levelPrefab = Engine::TemplateRef("flow/level");
        auto hostRef = Engine::Object::Create("GameStates", services);
        Engine::Object& host = *hostRef;
        // The machine is put together while inactive, so no state can begin before all of them
        // exist and initialState is set.
        host.SetActive(false);
        fsm = &host.AddComponent<ZUB_Core::FSM::FSM_StateManager>();
        // Only the init state is kept, as the starting point; the machine gets to the others by
        // its own changes.
        init = &State<Kiro::Game::State_Game_Init>(host);
        State<Kiro::Game::State_Game_SplashScreen>(host);
        State<Kiro::Game::State_Game_Loading>(host);
        State<Kiro::Game::State_Game_LoadingMeta>(host);
        State<Kiro::Game::State_Game_Meta>(host);
        State<Kiro::Game::State_Game_LoadingMain>(host);
        State<Kiro::Game::State_Game_Main>(host);
        fsm->initialState = *init;
        // This switch is static and outlives the fixture, so the destructor turns it back on. A
        // test that wants the network must set it before Start.
        Engine::Application::SetNetworkReachable(false);
    }
    ~GameFlowTest() override { Engine::Application::SetNetworkReachable(true); }

    // Each state sits on its own child object, named after its full type name, so that Current can
    // print a readable state when a check fails.
    template <class T>
    T& State(Engine::Object& host) {
        return Engine::Object::Create(Engine::ComponentTypes::FullNameOf<T>(),
                                      Engine::Ref<Engine::Object>(&host))
            ->template AddComponent<T>();
    }
    std::string Current() const {
        auto* state = fsm->currentState.Get();
        return state ? state->object().Name() : "none";
    }
    template <class T>
    bool In() const {
        // A null current state casts to null, so this is false before the machine has begun.
        return dynamic_cast<T*>(fsm->currentState.Get()) != nullptr;
    }
    /// Frames until the machine is in T, at most `seconds` of frames; the seconds it took.
    template <class T>
    float RunUntil(float seconds = 10) {
        // Looks before it steps, so a state already reached gives 0, and one first seen after 90
        // frames gives 1.5. The time is counted in frames at 60 per second, whatever the game's
        // time scale. Running out gives -1, which is why callers assert a result of at least 0.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (In<T>()) return static_cast<float>(i) / 60;
            Frames();
        }
        return -1;
    }
    template <class T>
    T* Find() {
        return Engine::Scene::Current().Top().GetComponentInChildren<T>(true);
    }

    TestSave* save = nullptr;
    TestOverlay* overlay = nullptr;
    TestMusic* music = nullptr;
    TestPlatform* platform = nullptr;
    TestRemoteConfig* remote = nullptr;
    TestAnalytics* analytics = nullptr;
    ZUB_Core::FSM::FSM_StateManager* fsm = nullptr;
    Kiro::Game::State_Game_Init* init = nullptr;
};

TEST_F(GameFlowTest, StartsOfflineAndGoesRoundMetaAndRun) {
    using namespace Kiro::Game;
    Start();
    ASSERT_GE(RunUntil<State_Game_SplashScreen>(), 0) << Current();
    EXPECT_EQ(platform->asked, 0);  // offline: no platform calls
    // Offline the start-up loads the save alone and applies no remote values.
    EXPECT_EQ(save->calls, (std::vector<std::string>{"Load"}));
    EXPECT_EQ(music->volumeUpdates, 1);
    ASSERT_GE(RunUntil<State_Game_Loading>(), 0) << Current();
    // The meta root is not there yet in this state; it is made later, on the way into meta.
    EXPECT_FALSE(Find<FlowTestMeta>());
    ASSERT_GE(RunUntil<State_Game_LoadingMeta>(), 0) << Current();
    ASSERT_GE(RunUntil<State_Game_Meta>(), 0) << Current();
    ASSERT_TRUE(Find<FlowTestMeta>());
    EXPECT_EQ(Find<FlowTestMeta>()->initialized, 1);
    EXPECT_EQ(music->current, &meta->metaMusic);

    events->InvokeGoKiroPressed();
    // Checked before any frame runs, so the save has to happen inside the event call.
    EXPECT_EQ(save->calls.back(), "Save");
    ASSERT_GE(RunUntil<State_Game_LoadingMain>(), 0) << Current();
    ASSERT_GE(RunUntil<State_Game_Main>(), 0) << Current();
    EXPECT_FALSE(Find<FlowTestMeta>());  // the two roots never exist together
    ASSERT_TRUE(Find<FlowTestLevel>());
    EXPECT_EQ(Find<FlowTestLevel>()->initialized, 1);
    // The run is counted by the time the main state is reached, not when it ends.
    EXPECT_EQ(gameData->numberOfRounds, 1);

    events->InvokeGoToMetaPressed();
    ASSERT_GE(RunUntil<State_Game_Meta>(), 0) << Current();
    EXPECT_FALSE(Find<FlowTestLevel>());
    EXPECT_TRUE(Find<FlowTestMeta>());
}

TEST_F(GameFlowTest, PlatformUnavailableStillReachesMeta) {
    using namespace Kiro::Game;
    Engine::Application::SetNetworkReachable(true);
    Start();
    ASSERT_GE(RunUntil<State_Game_SplashScreen>(), 0) << Current();
    EXPECT_EQ(platform->asked, 1);
    // The platform keeps its default unavailable answer, so remote values are skipped and the
    // start-up goes on with the load.
    EXPECT_EQ(save->calls, (std::vector<std::string>{"Load"}));
    ASSERT_GE(RunUntil<State_Game_Meta>(), 0) << Current();
}

TEST_F(GameFlowTest, FetchAppliesRemoteTimersOnlyOnSuccess) {
    using namespace Kiro::Game;
    using Status = Kiro::OnlineServices::RemoteConfigFetchStatus;
    Engine::Application::SetNetworkReachable(true);
    platform->answer = Kiro::OnlineServices::PlatformCheckStatus::Available;
    remote->answer = Status::Success;
    Start();
    ASSERT_GE(RunUntil<State_Game_SplashScreen>(), 0) << Current();
    // The order is part of the check: remote values are applied before the save is loaded.
    EXPECT_EQ(save->calls, (std::vector<std::string>{"LoadRemoteConfig", "Load"}));

    remote->answer = Status::Failure;
    // The same machine goes through start-up a second time, so the first pass's calls are removed
    // to leave only those made after the failed fetch.
    save->calls.clear();
    fsm->ChangeState<State_Game_Init>();
    ASSERT_GE(RunUntil<State_Game_SplashScreen>(), 0) << Current();
    EXPECT_EQ(save->calls, (std::vector<std::string>{"Load"}));
}

TEST_F(GameFlowTest, PlacedLevelStartsTheRunAndIsDestroyedOnLeaving) {
    using namespace Kiro::Game;
    // The level is in the scene before Start and no go event is raised, so its presence alone must
    // lead into the run.
    auto placed = Engine::Object::Create("Level");
    auto& level = placed->AddComponent<FlowTestLevel>();
    Start();
    ASSERT_GE(RunUntil<State_Game_Main>(), 0) << Current();
    EXPECT_EQ(level.initialized, 1);
    events->InvokeGoToMetaPressed();
    ASSERT_GE(RunUntil<State_Game_Meta>(), 0) << Current();
    // The handle turns false once its object is destroyed. The level reference taken above is dead
    // from here on as well.
    EXPECT_FALSE(placed);
    EXPECT_FALSE(Find<FlowTestLevel>());
}

TEST_F(GameFlowTest, MissingMetaRootEndsTheProgram) {
    using namespace Kiro::Game;
    game->metaPrefab = Engine::TemplateRef("flow/missing");
    Start();
    // The result is dropped because this state is expected never to come. The 480 frames give the
    // flow time to try the missing template, after which it must still be in the loading state and
    // have asked to quit.
    RunUntil<State_Game_Meta>(8);
    EXPECT_TRUE(In<State_Game_LoadingMeta>()) << Current();
    EXPECT_TRUE(runtime.QuitRequested());
}

TEST_F(GameFlowTest, LoadingMeterShowsTheProgress) {
    auto& loader = services->AddComponent<Kiro::AddressablesUtils::AddressablesLoadController>();
    ZUB::Common::ServiceLocator::ServiceLocator::Current()
        ->Register<Kiro::AddressablesUtils::IAddressablesLoad>(&loader);
    auto screen = Engine::Object::Create("LoadingScreen");
    auto& image = screen->AddComponent<Engine::Image>();
    auto& meter = Engine::Object::Create("Meter", screen)->AddComponent<Engine::Text>();
    auto& info = Engine::Object::Create("Info", screen)->AddComponent<Engine::Text>();
    auto& ctrl = screen->AddComponent<Kiro::Game::LoadingScreenController>();
    // The links are set by hand before the first frame, since this screen is built here and not
    // from a template.
    ctrl.meterImg = image;
    ctrl.meterText = meter;
    ctrl.infoText = info;
    Start();
    // The text cuts the fraction off: 0.456 shows 45%, where rounding would show 46%. The bar
    // takes the exact value.
    for (auto [p, text] : {std::pair{0.0f, "0%"}, {0.456f, "45%"}, {0.9f, "90%"}, {1.0f, "100%"}}) {
        loader.SetPercentageDone(p);
        Frames();
        EXPECT_EQ(meter.GetText(), text);
        EXPECT_FLOAT_EQ(image.fillAmount, p);
        EXPECT_EQ(info.GetText(), "Loading ...");
    }
}

TEST_F(GameFlowTest, RoundStartedCarriesTheEarlierRunCount) {
    using namespace Kiro::Game;
    using Kiro::Analytics::AnalyticParam;
    auto& analytics = *this->analytics;
    auto& rider = Make<Kiro::Meta::CharacterData>();
    rider.itemName = "Kiro";
    rider.isSelected = true;
    auto& other = Make<Kiro::Meta::CharacterData>();
    other.itemName = "Other";
    // The unselected character comes first, so reporting the first entry instead of the selected
    // one would give the wrong name.
    meta->allCharacters = {other, rider};
    meta->allSavedChestSlots.resize(2);
    // One slot is empty and one is taken, so the first run reports 1 free slot.
    meta->allSavedChestSlots[0].isEmpty = true;
    meta->allSavedChestSlots[1].isEmpty = false;
    Start();
    for (int run = 0; run < 2; ++run) {
        ASSERT_GE(RunUntil<State_Game_Meta>(), 0) << Current();
        events->InvokeGoKiroPressed();
        ASSERT_GE(RunUntil<State_Game_Main>(), 0) << Current();
        events->InvokeGoToMetaPressed();
        // Fills the last free slot before the second run starts; with none left the event carries
        // -1 and not 0.
        meta->allSavedChestSlots[0].isEmpty = false;
    }
    ASSERT_EQ(analytics.sent.size(), 2u);
    std::vector<AnalyticParam> names;
    // The names are compared in order, which also makes the fixed positions 2 and 5 below valid.
    for (auto& p : analytics.sent[0].parameters) names.push_back(p.name);
    EXPECT_EQ(names,
              (std::vector<AnalyticParam>{AnalyticParam::xp_meter, AnalyticParam::xp_level,
                                          AnalyticParam::character_type, AnalyticParam::coin_meter,
                                          AnalyticParam::gem_meter, AnalyticParam::bento_slot_available}));
    EXPECT_EQ(std::get<std::string>(analytics.sent[0].parameters[2].value), "Kiro");
    EXPECT_EQ(std::get<std::int64_t>(analytics.sent[0].parameters[5].value), 1);
    EXPECT_EQ(std::get<std::int64_t>(analytics.sent[1].parameters[5].value), -1);
    // The event goes out before the run is counted: 0 for the first run and 1 for the second,
    // while the counter ends at 2.
    EXPECT_EQ(analytics.sent[0].roundsThen, 0);
    EXPECT_EQ(analytics.sent[1].roundsThen, 1);
    EXPECT_EQ(gameData->numberOfRounds, 2);
}

TEST_F(GameFlowTest, SilentPlatformIsGivenUpAfterItsWait) {
    using namespace Kiro::Game;
    Engine::Application::SetNetworkReachable(true);
    platform->silent = true;
    Start();
    const float took = RunUntil<State_Game_SplashScreen>(8);
    ASSERT_GE(took, 0) << Current();
    // The state may not give up early; the 8 s limit above only bounds how long the test waits for
    // it.
    EXPECT_GE(took, State_Game_Init::OnlineAnswerWait);
    EXPECT_EQ(save->calls, (std::vector<std::string>{"Load"}));
}

TEST_F(GameFlowTest, SwitchWaitsAreScaledIntoTheRunAndRealOutOfIt) {
    using namespace Kiro::Game;
    Start();
    ASSERT_GE(RunUntil<State_Game_Meta>(), 0) << Current();
    Frames();
    events->InvokeGoKiroPressed();
    // Set after the press but before the next frame, so the whole wait runs at half speed.
    Engine::Time::SetScale(0.5f);
    Frames();
    // One second of game time at scale 0.5 takes two seconds of frames. The tolerance covers the
    // single frame stepped just before the count.
    const float into = RunUntil<State_Game_LoadingMain>(4);
    EXPECT_NEAR(into, 2.0f, 0.1f);  // 1 s of game time at half speed
    Engine::Time::SetScale(1);
    ASSERT_GE(RunUntil<State_Game_Main>(), 0) << Current();

    // Leaving a paused run under water.
    Engine::Time::SetScale(0);
    music->EnableUnderwaterEffect();
    Frames();
    events->InvokeGoToMetaPressed();
    const float outOf = RunUntil<State_Game_LoadingMeta>(3);
    EXPECT_NEAR(outOf, 1.0f, 0.1f);
    ASSERT_GE(RunUntil<State_Game_Meta>(), 0) << Current();
    // The run was left at scale 0 and under water; the flow itself must undo both by the time meta
    // is reached.
    EXPECT_EQ(Engine::Time::Scale(), 1.0f);
    EXPECT_FALSE(music->underwater);
}

TEST_F(GameFlowTest, TryAgainRestartsTheStartUp) {
    using namespace Kiro::Game;
    Engine::Application::SetNetworkReachable(true);
    platform->silent = true;
    Start();
    // Half a second is short enough that the start-up is still waiting for its answer, as the next
    // line makes sure.
    Frames(30);
    ASSERT_TRUE(In<State_Game_Init>());
    EXPECT_EQ(platform->asked, 1);
    // Must come before the press, so that the new question is answered. The pending flag is shared
    // by both questions, so a single answer goes out.
    platform->silent = false;
    overlay->screen.tryAgain.Invoke();
    EXPECT_FALSE(overlay->screen.active);
    ASSERT_GE(RunUntil<State_Game_SplashScreen>(2), 0) << Current();
    // A second question shows that the start-up ran again from its beginning and did not just go
    // on waiting.
    EXPECT_EQ(platform->asked, 2);
}

}  // namespace
