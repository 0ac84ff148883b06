// A picture of the overlay's counters slid in over the result screen, with a reward's coins on their way
// to the coin counter, from the real templates: build/<preset>/result-fly-coins.png.

#include "../../core/game/CoreFixture.h"
#include "meta/economy/CurrencyData.h"
#include "meta/economy/CurrencyManager.h"
#include "screens/overlay/AnimateCurrency.h"
#include "screens/overlay/CurrencyToastController.h"
#include "screens/run/KiroResultScreenController.h"

namespace Kiro::ScreensTest {

// Kept beside the result screen's pictures: the picture taking and the counters' header each have an
// image of their own.
bool CanTakePictures(std::string& whyNot);
bool TakePicture(const std::string& name);

namespace {

using UI::KiroResultScreenController;

class FlyingCoinsPictureTest : public CoreTest::CoreFixture {
protected:
    FlyingCoinsPictureTest() : CoreFixture(KIRO_ASSET_DIR) { Start(); }
};

// The overlay's counters slid in and a reward's coins on their way to the coin counter.
TEST_F(FlyingCoinsPictureTest, OntoTheCounter) {
    std::string whyNot;
    if (!CanTakePictures(whyNot)) GTEST_SKIP() << whyNot;
    for (auto type : {Meta::CurrencyType::Coin, Meta::CurrencyType::Gem}) {
        auto& currency = Make<Meta::CurrencyData>();
        currency.currencyType = type;
        currency.availableAmount = 250;
        meta->allCurrencies.push_back(currency);
    }
    auto& currencies = services->AddComponent<Meta::CurrencyManager>();
    ZUB::Common::ServiceLocator::ServiceLocator::Current()->Register<Meta::ICurrencyManager>(&currencies);
    runtime.GetAssets()
        .InstantiateNow("screens/run")
        ->GetComponentInChildren<KiroResultScreenController>(true)
        ->Show();
    auto overlay = runtime.GetAssets().InstantiateNow("screens/overlay");
    for (auto* counter : overlay->GetComponentsInChildren<UI::CurrencyToastController>(true))
        currencies.allToastCtrls.push_back(counter);
    Seconds(8);
    currencies.ShowCurrency(Meta::CurrencyType::Coin);
    currencies.ShowCurrency(Meta::CurrencyType::Gem);
    Seconds(0.5f);
    auto flight =
        runtime.GetAssets().InstantiateNow("screens/overlay/fly-coins", {overlay, {0, -100, 0}, 0, false});
    flight->GetComponent<UI::AnimateCurrency>()->StartAnimation(Meta::CurrencyType::Coin, 120);
    Seconds(0.35f);
    ASSERT_TRUE(TakePicture("result-fly-coins"));
    Seconds(2);
    EXPECT_EQ(meta->allCurrencies[0]->availableAmount, 370);
}

}  // namespace
}  // namespace Kiro::ScreensTest
