// The attribution copies: every completed purchase as af_purchase, and app_active,
// rewarded_video_ad_completed and round_ended copied from analytics as texts; nothing else.

#include <memory>
#include <string>

#include "OnlineFixture.h"
#include "backends/Backends.h"
#include "core/services/ServiceLocator.h"
#include "online/ads/IVideoAdController.h"
#include "online/analytics/AppFlyerController.h"
#include "online/analytics/Attribution.h"
#include "online/analytics/FirebaseAnalyticsController.h"
#include "online/purchases/IInAppPurchase.h"

namespace Kiro::OnlineTest {

// A store that sells nothing: BuyProduct does nothing, and the test raises the purchase events
// itself through the public members. This gives full control over the product that listeners
// receive.
class TestStore : public Engine::Component, public Purchases::IInAppPurchase {
public:
    Engine::Event<const Purchases::StoreProduct&>& PurchaseSucceeded() override { return succeeded; }
    Engine::Event<const Purchases::StoreProduct*, Purchases::StoreFailureReason>& PurchaseFailed() override {
        return failed;
    }
    void BuyProduct(const std::string&) override {}
    float GetPrice(const std::string&) override { return -1; }
    std::string GetLocalizedPrice(const std::string&) override { return "OFFLINE"; }
    Engine::Event<const Purchases::StoreProduct&> succeeded;
    Engine::Event<const Purchases::StoreProduct*, Purchases::StoreFailureReason> failed;
};
REGISTER_COMPONENT(TestStore, "Kiro.OnlineTest.TestStore");

// Fills the video ad entry of the service locator and never has a video. The three getters share
// one event that nobody raises, so listeners can subscribe but hear nothing.
class TestVideoAds : public Engine::Component, public Ad::IVideoAdController {
public:
    Engine::Event<>& AdRewardEarned() override { return none; }
    Engine::Event<>& AdRewardFailed() override { return none; }
    Engine::Event<>& AdRewardClosed() override { return none; }
    bool IsLoaded() override { return false; }
    void ShowRewardedAd(Ad::PlacementType) override {}
    Engine::Event<> none;
};
REGISTER_COMPONENT(TestVideoAds, "Kiro.OnlineTest.TestVideoAds");

namespace {

using namespace Kiro::Analytics;
using ZUB::Common::ServiceLocator::ServiceLocator;

class RecordingAttribution : public Backends::IAttributionBackend {
public:
    void SendEvent(std::string_view name, const Backends::AttributionValues& values) override {
        // The name arrives as a view, which need not outlive the call, so it is copied into a
        // string before being kept.
        events.emplace_back(std::string(name), values);
    }
    std::vector<std::pair<std::string, Backends::AttributionValues>> events;
};

// Both back ends are replaced before the analytics service is created. The analytics recorder is
// not kept, because these tests look only at what reaches the attribution sink.
class AttributionTest : public OnlineFixture {
protected:
    AttributionTest() {
        Backends::Install(
            std::shared_ptr<Backends::IAnalyticsBackend>(std::make_shared<RecordingAnalytics>()));
        Backends::Install(std::shared_ptr<Backends::IAttributionBackend>(sink));
        analytics = &AddService<FirebaseAnalyticsController>();
    }
    std::shared_ptr<RecordingAttribution> sink = std::make_shared<RecordingAttribution>();
    FirebaseAnalyticsController* analytics = nullptr;
};

TEST_F(AttributionTest, EveryCompletedPurchaseIsSentWithItsCurrencyAndPrice) {
    auto& store = AddService<TestStore>();
    ServiceLocator::Current()->Register<Purchases::IInAppPurchase>(&store);
    // The store and the video service are registered before the controller is added, so that it
    // can find them through the locator.
    ServiceLocator::Current()->Register<Ad::IVideoAdController>(&AddService<TestVideoAds>());
    auto& controller = AddService<AppFlyerController>();
    // The revenue has to come from the numeric price: 4.99 gives "4.99", while the localized text
    // has a comma and a currency sign.
    Purchases::StoreProduct product{"gems_small", true, 4.99, "4,99 €", "EUR"};
    store.succeeded.Invoke(product);  // no shop screen is listening
    ASSERT_EQ(sink->events.size(), 1u);
    EXPECT_EQ(sink->events[0].first, "af_purchase");
    EXPECT_EQ(sink->events[0].second,
              (Backends::AttributionValues{{"af_currency", "EUR"}, {"af_revenue", "4.99"}}));
    // A controller whose object is inactive must not report purchases, so the second one leaves
    // the count at 1.
    controller.object().SetActive(false);
    store.succeeded.Invoke(product);
    EXPECT_EQ(sink->events.size(), 1u);
}

// No AppFlyerController is added here: the copies come from the analytics service itself.
// Initialize sends app_active, which is why that is the first copy.
TEST_F(AttributionTest, ThreeEventsAreCopiedWithTheCommonValuesAndTheirOwnAsTexts) {
    analytics->Initialize();
    analytics->SendRewardedVideoAdCompletedAnlyticEvent(Ad::PlacementType::Revive);
    analytics->SendRoundEndAnalyticEvent(30, "reef", 12, 1, 3, 2, 840, 1, true, false, 17, 0.3f, 132, 7,
                                         61.25f, 900);
    // The loop also covers the three copied event names. The count of 3 below therefore shows that
    // copying belongs to the typed senders and not to the name of the event.
    for (int i = 0; i < 41; ++i)  // nothing sent through the generic entry is copied
        analytics->InvokeEvent(static_cast<AnalyticEvent>(i), {});
    ASSERT_EQ(sink->events.size(), 3u);
    auto& [appName, app] = sink->events[0];
    EXPECT_EQ(appName, "app_active");
    // Analytics gets 15 parameters for app_active, but the values here are looked up by name, so
    // the two xp_level entries become one.
    EXPECT_EQ(app.size(), 14u);
    EXPECT_EQ(app.at("playtime"), "125.5");
    EXPECT_EQ(app.at("numberOfRounds"), "9");
    EXPECT_EQ(app.at("xp_level"), "4");
    EXPECT_EQ(app.at("coin_meter"), "120");
    EXPECT_EQ(app.at("bento_box_slot1_tier"), "-1");
    EXPECT_EQ(sink->events[1].first, "rewarded_video_ad_completed");
    // The three common values and ad_placement.
    EXPECT_EQ(sink->events[1].second.size(), 4u);
    EXPECT_EQ(sink->events[1].second.at("ad_placement"), "Revive");
    auto& round = sink->events[2].second;
    // The three common values and the sixteen of the round's own list.
    EXPECT_EQ(round.size(), 19u);
    EXPECT_EQ(round.at("booster_fastForward"), "1");
    EXPECT_EQ(round.at("booster_shield"), "0");
    EXPECT_EQ(round.at("segment_name"), "reef");
    // 0.3f widened to double is about 0.3000000119, and that tail must not reach the text.
    EXPECT_EQ(round.at("bento_meter_percentage"), "0.3");
    EXPECT_EQ(round.at("round_playtime"), "61.25");
}

// A plain TEST, since turning a value into text needs neither services nor back ends. The braces
// choose the type that is passed: a 64-bit whole number, a double, or a float widened to double. A
// real without a fraction loses its decimals, so 1.0 reads "1".
TEST(AttributionText, NumbersReadAsDecimalsAndTextsStayAsTheyAre) {
    EXPECT_EQ(Attribution::Text(std::int64_t{-42}), "-42");
    EXPECT_EQ(Attribution::Text(0.1), "0.1");
    EXPECT_EQ(Attribution::Text(double{0.3f}), "0.3");
    EXPECT_EQ(Attribution::Text(1.0), "1");
    EXPECT_EQ(Attribution::Text(std::string("Kiro")), "Kiro");
}

}  // namespace
}  // namespace Kiro::OnlineTest
