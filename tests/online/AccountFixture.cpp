/*
 * Runs the login, purchase and rewarded video controllers on local backends and collects what they
 * announce as one list of texts. The constructor writes a save file and installs the backends, but
 * starts nothing; Start then builds the controllers under one holder object and registers them as
 * services. StartAgain imitates a restart of the game by destroying that holder and repeating both
 * steps with new store, cloud and game services. Tests act on the store's sheet through Press and
 * read the announcements through Heard.
 */
#include "AccountFixture.h"

#include <fmt/format.h>

#include "backends/Backends.h"
#include "core/services/ServiceLocator.h"
#include "engine/device/Files.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/InterfaceQueries.h"
#include "online/ads/AdMobSdkController.h"
#include "online/ads/VideoAdController.h"
#include "online/analytics/FirebaseAnalyticsController.h"
#include "online/login/FirebaseLoginController.h"
#include "online/platform/FirebaseInitController.h"
#include "online/purchases/InAppPurchaseController.h"

namespace Kiro::OnlineTest {

using ZUB::Common::ServiceLocator::ServiceLocator;

// The save file is in place before any service runs, with a text that a test can recognise later
// to tell whether the file was kept or replaced.
AccountFixture::AccountFixture() : OnlineFixture(KIRO_ASSET_DIR) {
    savePath = dataFolder.Path("SaveData.json");
    Engine::Files::WriteAtomic(savePath, "{\"appVersion\": \"the player's\"}");
    Install();
}

// Reachability and platform belong to the whole process and not to the fixture, so a test that
// went offline or changed platform would otherwise pass that on to the next one.
AccountFixture::~AccountFixture() {
    Engine::Application::SetNetworkReachable(true);
    Engine::Application::SetPlatform(Engine::Application::RuntimePlatform::Desktop);
}

// Called for every start, since StartAgain replaces the cloud and the new one needs its hash
// strength set again. The explicit casts hand each backend over under its interface type, and the
// fixture keeps its own pointer for tests to steer it.
void AccountFixture::Install() {
    cloud->hashStrength = Backends::Local::LocalCloud::HashStrength::Minimal;
    Backends::Install(std::shared_ptr<Backends::IStoreBackend>(store));
    Backends::Install(std::shared_ptr<Backends::ICloudBackend>(cloud));
    Backends::Install(std::shared_ptr<Backends::IGameServicesBackend>(gameServices));
    Backends::Install(std::shared_ptr<Backends::IVideoAdsBackend>(videoKit));
}

// Each service is unregistered before it is registered, so a second start replaces the entry of
// the destroyed holder. Firebase is initialized last, after the listeners are attached, and only
// if the network is reachable; a test that wants an offline start must switch it off before
// calling this.
void AccountFixture::Start() {
    holder = Engine::Object::Create("Accounts", services);
    auto& init = holder->AddComponent<OnlineServices::FirebaseInitController>();
    auto* registry = ServiceLocator::Current();
    registry->Unregister<OnlineServices::IFirebaseInit>();
    registry->Register<OnlineServices::IFirebaseInit>(&init);
    login = &holder->AddComponent<Online::FirebaseLoginController>();
    login->playGamesWebClientId = "test-client";
    registry->Unregister<Online::IFirebaseLogin>();
    registry->Register<Online::IFirebaseLogin>(login);
    purchases = &holder->AddComponent<Purchases::InAppPurchaseController>();
    for (const char* id : {"kiro.gems.small", "kiro.gems.large", "kiro.not.in.catalogue"})
        purchases->allInAppPurchases.push_back({id, Purchases::StoreProductType::Consumable});
    registry->Unregister<Purchases::IInAppPurchase>();
    registry->Register<Purchases::IInAppPurchase>(purchases);

    // The rewarded videos, with the sound and analytics services they fetch.
    if (!registry->HasService<Audio::ISfx>()) {
        // These services live on the services object and not on the holder, so they outlast
        // StartAgain. The check for ISfx keeps a second start from adding them twice and covers
        // the music too, as both are registered together.
        registry->Register<Audio::ISfx>(&AddService<TimelineSfx>());
        registry->Register<Audio::IMusic>(&AddService<TimelineMusic>());
        services->GetComponent<TimelineSfx>()->timeline = &soundTimeline;
        services->GetComponent<TimelineMusic>()->timeline = &soundTimeline;
    }
    if (!registry->HasService<Analytics::IFirebaseAnalytics>())
        registry->Register<Analytics::IFirebaseAnalytics>(
            &AddService<Analytics::FirebaseAnalyticsController>());
    auto videoHolder = Engine::Object::Create("Video Ads", holder);
    // The object stays inactive until the ad unit and the link between the two components are set,
    // so activation finds them complete.
    videoHolder->SetActive(false);
    auto& slot = videoHolder->AddComponent<Ad::AdMobSdkController>();
    slot.rewardIdAndroid = "unit-a";
    videos = &videoHolder->AddComponent<Ad::VideoAdController>();
    videos->adMobSdkCtrl = &slot;
    videoHolder->SetActive(true);

    // All announcements go into one list, so a test can also check the order between login, store
    // and videos.
    auto note = [this](std::string what) { heard.push_back(std::move(what)); };
    videos->AdRewardFailed().Subscribe(holder.Get(), 1, [note] { note("AdRewardFailed"); });
    login->SignedInSuccessfully().Subscribe(holder.Get(), 1, [note] { note("SignedInSuccessfully"); });
    login->RegisterSuccess().Subscribe(holder.Get(), 1, [note] { note("RegisterSuccess"); });
    login->LoggingInError().Subscribe(holder.Get(), 1,
                                      [note](const std::string& m) { note("LoggingInError " + m); });
    login->RegisterError().Subscribe(holder.Get(), 1,
                                     [note](const std::string& m) { note("RegisterError " + m); });
    purchases->PurchaseSucceeded().Subscribe(
        holder.Get(), 1, [note](const Purchases::StoreProduct& p) { note("PurchaseSucceeded " + p.id); });
    // A failure can arrive without a product; the entry then reads "none" in place of the id.
    purchases->PurchaseFailed().Subscribe(
        holder.Get(), 1, [note](const Purchases::StoreProduct* p, Purchases::StoreFailureReason r) {
            note(fmt::format("PurchaseFailed {} {}", p ? p->id : "none", OnlineServices::NameOf(r)));
        });
    // As the start-up state does when the network is reachable.
    if (Engine::Application::NetworkReachable()) init.Initialize();
    Frames(3);
}

// The old holder is gone, and a frame has passed, before the new backends go in. The video backend
// and the data folder are kept, so files written before the restart are still there afterwards.
// Works before the first Start too, as the holder is checked for null.
void AccountFixture::StartAgain() {
    if (holder) holder->Destroy();
    Frames(1);
    store = std::make_shared<Backends::Local::LocalStore>();
    cloud = std::make_shared<Backends::Local::LocalCloud>();
    gameServices = std::make_shared<Backends::Local::LocalGameServices>();
    Install();
    // Cleared after the old controllers are destroyed, so whatever they announced on the way out
    // is dropped and the list begins with the new start.
    heard.clear();
    Start();
}

// Presses through the real input path, at a point the interface reports for the button. A frame
// lies between down and up so that both are processed. The assertions leave only this helper: the
// test that called it carries on after a failure.
void AccountFixture::Press(const std::string& button) {
    Seconds(0.5f);  // the sheet has risen into view
    auto* target = runtime.GetScene().Find("Store Sheet(Clone)/Sheet/" + button);
    ASSERT_NE(target, nullptr) << "no sheet";
    glm::vec2 at;
    std::string problem;
    ASSERT_TRUE(Engine::Interface::PressPoint(*target, at, problem)) << problem;
    Engine::InputFeed::Get().PointerDown(0, at);
    Frames(1);
    Engine::InputFeed::Get().PointerUp(0, at);
    Frames(1);
}

// Joins the entries from the given index on, so a test can note heard.size() and later read just
// what was added. With two entries and from = 1 it returns the second alone; an index at or past
// the end gives an empty text.
std::string AccountFixture::Heard(std::size_t from) const {
    std::string out;
    for (std::size_t i = from; i < heard.size(); ++i) out += (out.empty() ? "" : ", ") + heard[i];
    return out;
}

}  // namespace Kiro::OnlineTest
