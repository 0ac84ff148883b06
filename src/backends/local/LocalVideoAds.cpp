/*
 * Plays a pretend video as a card over the paused game, with a countdown that earns the reward. An
 * ad must be loaded before Show can open its card. Open pauses the game and Tick, hooked to run
 * during the pause, moves the countdown, feeds the pointer to the card and closes it when asked.
 * Close resumes the game, and the ad's callbacks follow on a later frame. Ads share one Kit, which
 * allows one card at a time.
 */
#include "backends/local/LocalVideoAds.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "backends/local/Later.h"
#include "engine/Runtime.h"
#include "engine/assets/Assets.h"
#include "engine/device/Application.h"
#include "engine/device/Log.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Backends::Local {

namespace {

/// Calls `fn` in the routine phase of a later frame; a paused game hears it once it runs again.
void Later(std::function<void()> fn) {
    Engine::Assets::Get().AddPending([] { return true; }, std::move(fn));
}

/// The longest step of the local clock that counts for the countdown: a jump of the clock (the device's
/// time being set) does not finish a video at once.
constexpr double LongestStep = 0.25;
constexpr float PopSeconds = 0.35f;

class LocalRewardedAd;

}  // namespace

/// The card up now, with the parts it animates.
struct LocalVideoAds::Kit {
    struct Showing {
        std::weak_ptr<IRewardedAd> ad;
        Engine::Ref<Engine::Object> card, panel, spinner;
        Engine::Ref<Engine::Text> countdown, caption;
        Engine::Ref<Engine::Image> ring;
        Engine::DateTime last;
        double elapsed = 0;
        // `earned` stays set once the countdown has run out. `closing` is a request that Tick
        // carries out at its end.
        bool earned = false, closing = false;
    };

    Settings settings;
    std::unique_ptr<Showing> showing;
    // Zero until the first card opens. The hook then stays for later cards and is removed with the
    // back end.
    int hook = 0;

    void Open(const std::shared_ptr<IRewardedAd>& ad);
    /// `takePointer` while paused: the card is the only thing that answers then.
    void Tick(bool takePointer);
    void Close();
};

namespace {

// Holds the kit weakly: an ad kept longer than the back end loads and shows nothing, and its
// callbacks stay silent.
class LocalRewardedAd : public IRewardedAd, public std::enable_shared_from_this<LocalRewardedAd> {
public:
    LocalRewardedAd(std::weak_ptr<LocalVideoAds::Kit> kit, std::string unit)
        : kit(std::move(kit)), unit(std::move(unit)) {}

    void Load() override {
        loaded = false;
        // Numbers the loads so that only the newest answers. After two quick calls the first
        // callback holds 1 while `loads` is 2, and gives up.
        ++loads;
        Later([self = weak_from_this(), load = loads] {
            auto ad = self.lock();
            auto k = ad ? ad->kit.lock() : nullptr;
            if (!ad || !k || ad->loads != load) return;  // a newer load replaced it
            if (!k->settings.initialised || k->settings.fault == LocalVideoAds::Fault::NotInitialised) {
                if (ad->onFailedToLoad) ad->onFailedToLoad("the advertising kit is not initialised");
            } else if (k->settings.fault == LocalVideoAds::Fault::FailedLoad) {
                if (ad->onFailedToLoad) ad->onFailedToLoad("no ad is available for unit " + ad->unit);
            } else if (!Engine::Application::NetworkReachable()) {
                // Like an ad network, the kit has nothing to show without a connection.
                if (ad->onFailedToLoad) ad->onFailedToLoad("the network is unreachable");
            } else {
                ad->loaded = true;
                if (ad->onLoaded) ad->onLoaded();
            }
        });
    }

    bool IsLoaded() const override { return loaded; }

    void Show() override {
        Later([self = weak_from_this()] {
            auto ad = self.lock();
            auto k = ad ? ad->kit.lock() : nullptr;
            if (!ad || !k) return;
            std::string error;
            if (!ad->loaded)
                error = "the ad is not loaded";
            else if (k->settings.fault == LocalVideoAds::Fault::FailedShow)
                error = "the ad could not be shown";
            else if (k->showing)
                error = "another ad is showing";
            if (error.empty()) {
                // Open throws when the card cannot be used. Caught here, it becomes a failed show
                // like the others, and onOpening is not called.
                try {
                    k->Open(ad);
                } catch (const std::exception& e) {
                    error = e.what();
                }
            }
            if (!error.empty()) {
                if (ad->onFailedToShow) ad->onFailedToShow(error);
                return;
            }
            if (ad->onOpening) ad->onOpening();
        });
    }

private:
    std::weak_ptr<LocalVideoAds::Kit> kit;
    std::string unit;
    bool loaded = false;
    int loads = 0;
};

}  // namespace

void LocalVideoAds::Kit::Open(const std::shared_ptr<IRewardedAd>& ad) {
    auto card = Engine::Assets::Get().InstantiateNow(CardTemplate);
    // Built apart from `showing` until the close button is found. If Open throws before that, no
    // card counts as showing and another ad can open.
    auto show = std::make_unique<Showing>();
    show->ad = ad;
    show->card = card;
    show->last = Engine::Time::LocalNow();
    if (auto* panel = card->Find("Card")) show->panel = panel;
    if (auto* spinner = card->Find("Card/Picture/Fish")) show->spinner = spinner;
    if (auto* o = card->Find("Card/Timer/Count")) show->countdown = o->GetComponent<Engine::Text>();
    if (auto* o = card->Find("Card/Caption")) show->caption = o->GetComponent<Engine::Text>();
    if (auto* o = card->Find("Card/Timer/Ring")) show->ring = o->GetComponent<Engine::Image>();
    auto* close = card->Find("Card/Close");
    auto* button = close ? close->GetComponent<Engine::Button>() : nullptr;
    if (!button) {
        Engine::Assets::Get().ReleaseInstance(*card);
        throw std::runtime_error("the video card has no close button");
    }
    // Only leaves a mark. Releasing the card here would destroy the button in the middle of its
    // own click.
    button->onClick.Subscribe(card.Get(), 0, [this] { showing->closing = true; });
    showing = std::move(show);
    if (!hook) hook = Engine::Runtime::Current().AddHook(Engine::Stage::WhilePaused, [this] { Tick(true); });
    // Sets the first frame of the pop and the countdown before the pause, so the card does not
    // appear at its full template size.
    Tick(false);
    Engine::Runtime::Current().Pause(Hold);
}

// Uses the local clock, since the game's own time stands still in the pause.
void LocalVideoAds::Kit::Tick(bool takePointer) {
    if (!showing) return;
    auto& s = *showing;
    // Closing matters even without a card: it is what lifts the pause.
    if (!s.card) s.closing = true;  // the scene went on without it
    auto now = Engine::Time::LocalNow();
    // A clock jump of 10 seconds counts as 0.25, and one set backwards as 0.
    s.elapsed += std::clamp(now.SecondsSince(s.last), 0.0, LongestStep);
    s.last = now;
    double left = std::max(0.0, settings.seconds - s.elapsed);
    if (left <= 0) s.earned = true;
    // Rounded up, so "0" appears only when the reward is earned. For a 5 second video at 3.2
    // seconds, 1.8 are left: the text says 2 and the ring is filled to 0.36.
    if (s.countdown) s.countdown->SetText(s.earned ? "0" : std::to_string(static_cast<int>(std::ceil(left))));
    if (s.caption && s.earned) s.caption->SetText("Reward earned! Close to collect it.");
    // The lower bound avoids dividing by zero when the video length is set to 0.
    if (s.ring) s.ring->fillAmount = static_cast<float>(left / std::max(settings.seconds, 0.001));
    auto t = static_cast<float>(s.elapsed);
    if (s.panel) {
        float pop = Engine::Evaluate(Engine::Ease::OutBack, std::min(t / PopSeconds, 1.0f));
        s.panel->SetLocalScale(glm::vec3(pop, pop, 1));
    }
    if (s.spinner) {
        s.spinner->SetLocalRotation(12 * std::sin(t * 5));
        s.spinner->SetLocalPosition({0, 14 * std::sin(t * 3.3f), 0});
    }
    if (takePointer && s.card && !s.closing) {
        // The card covers the screen: the pointer reaches nothing else while it is up.
        Engine::CanvasSystem::Get().UpdateLayout();
        Engine::EventSystem::Get().Process();
    }
    // Has to stay last: Close destroys what `s` refers to. A click handled just above closes the
    // card in this same step.
    if (s.closing) Close();
}

void LocalVideoAds::Kit::Close() {
    // Moved out first, so the kit is free at once and another ad can open before this one's result
    // arrives.
    auto s = std::move(showing);
    if (s->card) {
        s->card->SetActive(false);
        Engine::Assets::Get().ReleaseInstance(*s->card);
    }
    // The game runs again first; the result comes on its next frame, as on a phone.
    Engine::Runtime::Current().Resume(Hold);
    // The reward comes before onClosed, so a listener told of the closing already knows whether it
    // was earned. If the caller has dropped the ad, neither is called.
    Later([ad = s->ad, earned = s->earned] {
        auto a = ad.lock();
        if (!a) return;
        if (earned && a->onRewardEarned) a->onRewardEarned();
        if (a->onClosed) a->onClosed();
    });
}

LocalVideoAds::LocalVideoAds() : kit(std::make_shared<Kit>()) {}

LocalVideoAds::~LocalVideoAds() {
    // The hook holds a plain pointer to the kit and must go before it. The runtime may already be
    // gone by now, and the hook with it.
    if (auto* rt = Engine::Runtime::CurrentOrNull(); rt && kit->hook) rt->RemoveHook(kit->hook);
}

LocalVideoAds::Settings& LocalVideoAds::Setup() { return kit->settings; }

Engine::Request<std::string> LocalVideoAds::Initialize() {
    if (kit->settings.fault == Fault::NotInitialised) return NeverAnswered<std::string>();
    std::weak_ptr<Kit> k = kit;
    return AnswerLater<std::string>([k] {
        // Loads fail until this has run, so an ad loaded too early must be loaded again.
        if (auto kk = k.lock()) kk->settings.initialised = true;
        return std::string("Ready");
    });
}

std::shared_ptr<IRewardedAd> LocalVideoAds::CreateRewardedAd(std::string_view adUnit) {
    return std::make_shared<LocalRewardedAd>(kit, std::string(adUnit));
}

bool LocalVideoAds::IsShowing() const { return kit->showing != nullptr; }

// Acts as the close button does: before the countdown has ended the ad closes without a reward.
// Tick runs here directly, without handling the pointer.
void LocalVideoAds::CloseCard() {
    if (!kit->showing) return;
    kit->showing->closing = true;
    kit->Tick(false);
}

}  // namespace Backends::Local
