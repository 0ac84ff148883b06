#pragma once
// The run's screens over the real hub and screen states, with stand-ins for the services they call that
// live elsewhere (the rewarded videos, the mini shop) and real coins and gems.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../../core/game/CoreFixture.h"
#include "core/fsm/FSM_StateManager.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/economy/BoosterData.h"
#include "meta/economy/CurrencyManager.h"
#include "meta/shop/IMiniShop.h"
#include "online/ads/IVideoAdController.h"
#include "online/analytics/FirebaseAnalyticsController.h"
#include "rider/boosters/PlayerBoosterController.h"
#include "rider/player/IPlayer.h"
#include "screens/overlay/IOverlayUI.h"
#include "screens/overlay/OutOfCurrencyScreenController.h"
#include "screens/run/BoosterScreenController.h"
#include "screens/run/BoosterToasts.h"
#include "screens/run/LevelLoadingScreenController.h"
#include "screens/run/MainUIController.h"
#include "screens/run/PauseScreenController.h"
#include "screens/run/ReviveScreenController.h"
#include "screens/run/State_UI_FastForward.h"
#include "screens/run/State_UI_GoToMeta.h"
#include "screens/run/State_UI_Init.h"
#include "screens/run/State_UI_KiroingMain.h"
#include "screens/run/State_UI_Loading.h"
#include "screens/run/State_UI_Paused.h"
#include "screens/run/State_UI_Result.h"
#include "screens/run/State_UI_Revive.h"
#include "screens/run/State_UI_SelectFastForwardBooster.h"
#include "screens/run/State_UI_Tutorial.h"

namespace Kiro::ScreensTest {

using namespace Kiro::UI;

/// Videos that end when the test says so.
class StandInAds : public Engine::Component, public Ad::IVideoAdController {
public:
    // Handed out by reference, so a test ends a video by invoking ads->earned, failed or closed,
    // and whoever subscribed through the interface hears it.
    Engine::Event<>& AdRewardEarned() override { return earned; }
    Engine::Event<>& AdRewardFailed() override { return failed; }
    Engine::Event<>& AdRewardClosed() override { return closed; }
    bool IsLoaded() override { return loaded; }
    // Only counts the request. No event follows by itself, so the caller stays waiting until the
    // test invokes one.
    void ShowRewardedAd(Ad::PlacementType) override { ++shows; }
    Engine::Event<> earned, failed, closed;
    bool loaded = true;
    int shows = 0;
};

/// A mini shop that only remembers what it was asked for.
class StandInMiniShop : public Engine::Component, public Meta::IMiniShop {
public:
    bool IsActive() const override { return active; }
    void Show(Meta::CurrencyType type, int amount) override {
        active = true;
        // Every call is appended, even while the shop is already active, so two requests leave two
        // entries in order.
        asked.emplace_back(type, amount);
    }
    void Hide() override { active = false; }
    bool active = false;
    std::vector<std::pair<Meta::CurrencyType, int>> asked;
};

/// Analytics that keeps each event's name and its parameters' names, without the common ones.
class RecordingAnalytics : public Analytics::FirebaseAnalyticsController {
public:
    // Replaces the sending: the parameters are kept just as the caller passed them.
    void InvokeEvent(Analytics::AnalyticEvent type,
                     const Analytics::AnalyticsParameters& parameters) override {
        sent.push_back({type, parameters});
    }
    void Initialize() override {}
    /// The events of that name, in the order sent.
    std::vector<Analytics::AnalyticsParameters> Of(Analytics::AnalyticEvent type) const {
        // Returns copies, and an empty list when nothing of that type was sent, so check the size
        // before indexing.
        std::vector<Analytics::AnalyticsParameters> found;
        for (auto& [t, p] : sent)
            if (t == type) found.push_back(p);
        return found;
    }
    std::vector<std::pair<Analytics::AnalyticEvent, Analytics::AnalyticsParameters>> sent;

private:
    // Empty on purpose, like Initialize: creating the component runs none of the base class's own
    // set-up.
    void OnCreate() override {}
};

/// The overlay, recording its info texts.
class StandInOverlay : public Engine::Component, public IOverlayUI {
public:
    void SetToBlack() override {}
    // Nothing really fades; a test checks blackFades to learn that the fade was asked for.
    void FadeInBlackScreen(float) override { ++blackFades; }
    void FadeOutBlackScreen(float) override {}
    // There is no connection screen here, so a test must not take a path that dereferences it.
    IWaitForConnectionScreen* WaitForConnectionScreenCtrl() override { return nullptr; }
    // Keeps the text and drops the three numbers, so tests can check what was said but not how it
    // was shown.
    void ShowOverlayInfo(const std::string& text, float, float, float) override { infos.push_back(text); }
    OutOfCurrencyScreenController* OutOfCurrencyScreenCtrl() override { return outOfCurrency; }
    std::vector<std::string> infos;
    int blackFades = 0;
    // Null until a test supplies a controller; set it before a path that opens that screen through
    // the overlay.
    OutOfCurrencyScreenController* outOfCurrency = nullptr;
};

/// A rider with the booster control the screens read.
class Rider : public Engine::Component, public Player::IPlayer {
public:
    Engine::Ref<Player::PlayerBoosterController> BoosterController() override {
        // Looked up on this object at each call, so the controller has to sit beside the Rider,
        // but may be added before or after it.
        return {GetComponent<Player::PlayerBoosterController>()};
    }
};

class RunScreensTest : public CoreTest::CoreFixture {
protected:
    RunScreensTest() : CoreFixture(KIRO_TEST_DIR "/screens/assets") {
        // Both currencies are in meta's list before the CurrencyManager is created below. Tests
        // start from 100 coins and 15 gems.
        coins = &Currency(Meta::CurrencyType::Coin, 100);
        gems = &Currency(Meta::CurrencyType::Gem, 15);
        ads = &services->AddComponent<StandInAds>();
        shop = &services->AddComponent<StandInMiniShop>();
        overlay = &services->AddComponent<StandInOverlay>();
        analytics = &services->AddComponent<RecordingAnalytics>();
        auto* registry = ZUB::Common::ServiceLocator::ServiceLocator::Current();
        // Registered under the interface types, because that is the type a lookup asks for. The
        // currency manager is the real one, so prices are paid from the amounts above.
        registry->Register<Meta::ICurrencyManager>(&services->AddComponent<Meta::CurrencyManager>());
        registry->Register<Ad::IVideoAdController>(ads);
        registry->Register<Meta::IMiniShop>(shop);
        registry->Register<IOverlayUI>(overlay);
        registry->Register<Analytics::IFirebaseAnalytics>(analytics);
        Start();
        auto root = Engine::Object::Create("Run Screens");
        hub = &root->AddComponent<MainUIController>();
        // From here on the hub's fields are filled by hand. A panel or button left out would stay
        // unset for the states that use it.
        hub->mainScreenCanvas = Engine::Object::Create("Main", root)->AddComponent<Engine::CanvasGroup>();
        hub->startScreenCanvas = Engine::Object::Create("Start", root)->AddComponent<Engine::CanvasGroup>();
        hub->pauseButton = Engine::Object::Create("Pause", root)->AddComponent<Engine::Button>();
        hub->pauseCloseButton = Engine::Object::Create("Resume", root)->AddComponent<Engine::Button>();
        auto pause = Engine::Object::Create("Pause Panel", root);
        // Hidden from the start, so a test that finds the panel active knows that entering the
        // pause showed it.
        pause->SetActive(false);
        hub->pausePanelCtrl = pause->AddComponent<PauseScreenController>();
        hub->pausePanelCtrl->metaBtn = Engine::Object::Create("Home", pause)->AddComponent<Engine::Button>();
        hub->pausePanelCtrl->resumeBtn = Engine::Object::Create("No", pause)->AddComponent<Engine::Button>();
        hub->pausePanelCtrl->quitBtn = Engine::Object::Create("Yes", pause)->AddComponent<Engine::Button>();
        hub->pausePanelCtrl->confirmScreenObj = Engine::Object::Create("Sure", pause);
        hub->boosterScreenCtrl = Engine::Object::Create("Offer", hub->startScreenCanvas->object())
                                     ->AddComponent<BoosterScreenController>();
        auto toasts = Engine::Object::Create("Toasts", root);
        hub->boosterToastScreenCtrl = toasts->AddComponent<BoosterToastScreenController>();
        hub->boosterToastScreenCtrl->toastPrefab = Engine::TemplateRef("screens-test/toast");
        // The toasts' own object doubles as the container for the toasts made from the template.
        hub->boosterToastScreenCtrl->toastContainer = toasts;
        hub->fastForwardPanel = Engine::Object::Create("Fast Forward", root);
        hub->fastForwardPanel->SetActive(false);
        hub->levelLoadingScreenCtrl =
            Engine::Object::Create("Loading", root)->AddComponent<LevelLoadingScreenController>();
        auto host = Engine::Object::Create("States", root);
        // Switched off before the state manager and its states are added, and not switched on
        // again in this constructor; a run begins only with StartRun.
        host->SetActive(false);
        hub->fsm = host->AddComponent<ZUB_Core::FSM::FSM_StateManager>();
        // Puts each state on an inactive child object of its own. T appears in no parameter and
        // cannot be deduced, hence the explicit template operator() in the calls.
        auto state = [&]<class T>() -> T& {
            auto o = Engine::Object::Create("State", host);
            o->SetActive(false);
            return o->template AddComponent<T>();
        };
        // The manager's starting state. StartRun moves on from it to State_UI_Init explicitly.
        hub->fsm->initialState = state.template operator()<State_UI_Loading>();
        state.template operator()<State_UI_Init>();
        state.template operator()<State_UI_SelectFastForwardBooster>();
        state.template operator()<State_UI_FastForward>();
        state.template operator()<State_UI_Tutorial>();
        state.template operator()<State_UI_KiroingMain>();
        state.template operator()<State_UI_Paused>();
        state.template operator()<State_UI_GoToMeta>();
        state.template operator()<State_UI_Revive>();
        state.template operator()<State_UI_Result>();
        auto revive = Engine::Object::Create("Revive", root);
        revive->SetActive(false);
        auto& screen = revive->AddComponent<ReviveScreenController>();
        hub->reviveScreenCtrl = screen;
        screen.gemBtn = Engine::Object::Create("Gems", revive)->AddComponent<Engine::Button>();
        screen.videoBtn = Engine::Object::Create("Video", revive)->AddComponent<Engine::Button>();
        screen.closeBtn = Engine::Object::Create("No", revive)->AddComponent<Engine::Button>();
        screen.countdownText = Engine::Object::Create("Seconds", revive)->AddComponent<Engine::Text>();
        screen.gemsText = Engine::Object::Create("Price", revive)->AddComponent<Engine::Text>();
        hub->darkScreenImg = Engine::Object::Create("Dark", root)->AddComponent<Engine::Image>();
        // The counts outlive the fixture: the screens' last exit runs as the scene goes down.
        events->LevelMissionStarted().Subscribe(root.Get(), 1, [c = counts] { ++c->missionStarts; });
        events->LevelPaused().Subscribe(root.Get(), 2, [c = counts] { ++c->pauses; });
        events->LevelUnpaused().Subscribe(root.Get(), 3, [c = counts] { ++c->unpauses; });
        events->GoToMetaPressed().Subscribe(root.Get(), 4, [c = counts] { ++c->homes; });
        events->PlayerRevived().Subscribe(root.Get(), 5, [c = counts] { ++c->revives; });
        events->PlayerReviveCountdownStarted().Subscribe(root.Get(), 6, [c = counts] { ++c->countdowns; });
        // Keeps the types in the order chosen, repeats included, so a test can check both which
        // booster was picked and how often.
        events->PlayerBoosterSelected().Subscribe(
            root.Get(), 7, [c = counts](Meta::BoosterType t) { c->selected.push_back(t); });
    }
    // True when the current state is a T or derives from it. With no current state the cast yields
    // null and the answer is false.
    template <class T>
    bool In() const {
        return dynamic_cast<T*>(hub->fsm->currentState.Get()) != nullptr;
    }
    // Set the flags that steer the run before calling this, as the states read them on the way.
    // With isOnWaveTutorialPlayed false the run ends up in the tutorial; in debug mode it goes
    // straight to riding.
    void StartRun() {
        hub->Initialize({});
        hub->fsm->ChangeState<State_UI_Init>();
        Frames();
    }
    /// Past the booster offer, which a player who has ridden the wave's tutorial meets.
    void StartRide() {
        // Needs isOnWaveTutorialPlayed to be true, or the run stands in the tutorial instead of at
        // the offer. With the fast-forward booster selected, continuing leads to
        // State_UI_FastForward rather than to riding.
        StartRun();
        hub->boosterScreenCtrl->BoosterContinuePressed.Invoke();
    }

    MainUIController* hub = nullptr;
    struct Counts {
        int missionStarts = 0, pauses = 0, unpauses = 0, homes = 0, revives = 0, countdowns = 0;
        std::vector<Meta::BoosterType> selected;
    };
    // Must stay declared above the references below: members are initialised in declaration order,
    // and those bind into this object. Pointing counts at a new object later would leave the
    // references and the subscriptions on the old one.
    std::shared_ptr<Counts> counts = std::make_shared<Counts>();
    int& missionStarts = counts->missionStarts;
    int& pauses = counts->pauses;
    int& unpauses = counts->unpauses;
    int& homes = counts->homes;
    int& revives = counts->revives;
    int& countdowns = counts->countdowns;

    // Adds a currency to meta's list and returns it, which is how the constructor gets its coins
    // and gems pointers.
    Meta::CurrencyData& Currency(Meta::CurrencyType type, int amount) {
        auto& currency = Make<Meta::CurrencyData>();
        currency.currencyType = type;
        currency.availableAmount = amount;
        meta->allCurrencies.push_back(currency);
        return currency;
    }
    // The default price equals the 100 coins the fixture starts with. Pass another price to test a
    // player who has too little or some left over.
    Meta::BoosterData& Booster(Meta::BoosterType type, int price = 100) {
        auto& booster = Make<Meta::BoosterData>();
        booster.type = type;
        booster.inGamePrice = price;
        booster.itemName = "booster";
        meta->allBoosters.push_back(booster);
        return booster;
    }
    /// A rider in the game, with its booster control.
    Rider& AddRider() {
        // Call AddRider before the run starts if the screens should hear its boosters: a riding
        // state entered before the rider became current does not listen to them.
        auto riderObj = Engine::Object::Create("Rider");
        riderObj->AddComponent<Player::PlayerBoosterController>();
        auto& rider = riderObj->AddComponent<Rider>();
        game->SetCurrentPlayer(rider);
        return rider;
    }
    /// Riding, then the rider's death.
    void Die() {
        // A test that is already riding keeps its run, so its tallies and collected coins carry
        // over into the death. Otherwise a run is started first, with the tutorial marked as
        // played so that StartRide reaches riding.
        if (!In<State_UI_KiroingMain>()) {
            gameData->isOnWaveTutorialPlayed = true;
            StartRide();
        }
        // Sent with an empty player, so no rider has to be added for a death.
        events->InvokePlayerDied({});
    }
    ReviveScreenController& Screen() { return *hub->reviveScreenCtrl; }
    // Valid only while the revive offer is the current state. In another state the reference cast
    // throws std::bad_cast, which fails the test at once.
    State_UI_Revive& Offer() { return dynamic_cast<State_UI_Revive&>(*hub->fsm->currentState); }

    Meta::CurrencyData* coins = nullptr;
    Meta::CurrencyData* gems = nullptr;
    StandInAds* ads = nullptr;
    StandInMiniShop* shop = nullptr;
    StandInOverlay* overlay = nullptr;
    RecordingAnalytics* analytics = nullptr;
};

}  // namespace Kiro::ScreensTest
