// The magnets: a coin pulled in along the rider's magnet curve and taken by its touch; a fish caught by
// the fish magnet's circle wherever it is, and paid once when the circle and the body reach it together.

#include <gtest/gtest.h>

#include "creatures/PickupFixture.h"
#include "creatures/pickups/PickupMagnetAttractor.h"
#include "rider/boosters/PlayerMagnetController.h"

namespace Kiro::PickupTest {
namespace {

class MagnetTest : public PickupFixture {
protected:
    MagnetTest() : PickupFixture(KIRO_TEST_DIR "/creatures/assets") {
        playerData->magnetCurve = Engine::Curve::Linear(0, 0, 1, 1);
        MakePlayer({0, 0, 0});
        boosters->coinMagnetRef = Engine::TemplateRef("creatures-test/magnet");
        boosters->fishMagnetRef = Engine::TemplateRef("creatures-test/magnet");
        meta->allBoosters[2]->fishMagnetRange = 3;
    }
    void Magnet(Meta::BoosterType type) {
        boosters->OnBoosterPicked(type);
        Frames(2);
        ASSERT_TRUE(type == Meta::BoosterType::CoinMagnet ? boosters->CurrentCoinMagnetCtrl()
                                                          : boosters->CurrentFishMagnetCtrl());
    }
    Meta::IngredientData& Tuna() { return *fridge->GetIngredientByName("tuna"); }
};

TEST_F(MagnetTest, CoinIsPulledAlongTheCurveAndTakenByTheTouch) {
    auto coin = Spawn("creatures-test/coin", {2.5f, 0, 0});
    Frames(1);
    Magnet(Meta::BoosterType::CoinMagnet);
    auto* attractor = coin->GetComponent<Pickup::PickupMagnetAttractor>();
    ASSERT_TRUE(attractor->IsInsideMagnet());
    // With speed 2 and a linear curve the pull closes in at 2 × 2.5 units a second until the touch.
    float last = coin->Position().x;
    int steps = 0;
    while (coin && steps++ < 60) {
        Frames(1);
        if (!coin) break;
        EXPECT_LT(coin->Position().x, last);
        last = coin->Position().x;
    }
    EXPECT_FALSE(coin);
    EXPECT_LT(steps, 25) << "taken before the pull is over";
    EXPECT_EQ(collector->CollectedCoinScore(), 3);
}

TEST_F(MagnetTest, CoinStaysPutWithoutAMagnetOrInTheFishMagnet) {
    auto coin = Spawn("creatures-test/coin", {2.5f, 0, 0});
    Frames(1);
    Magnet(Meta::BoosterType::FishMagnet);
    Frames(30);
    EXPECT_FLOAT_EQ(coin->Position().x, 2.5f);
    EXPECT_EQ(collector->CollectedCoinScore(), 0);
}

TEST_F(MagnetTest, FishMagnetCatchesAFishWithoutTheBody) {
    auto fish = Spawn("creatures-test/fish", {2.5f, 1, 0});
    Frames(2);
    Magnet(Meta::BoosterType::FishMagnet);
    EXPECT_EQ(Tuna().collectedAmount, 2);
    EXPECT_FLOAT_EQ(fish ? fish->Position().x : 2.5f, 2.5f) << "the fish is not pulled";
    Frames(5);
    EXPECT_FALSE(fish);
    EXPECT_EQ(collector->CollectedIngredients(), 2);
}

// The circle and the body reach the fish in the same step: it pays once.
TEST_F(MagnetTest, MagnetAndBodyInOneStepPayOnce) {
    auto fish = Spawn("creatures-test/fish", {30, 1, 0});
    Frames(2);
    Magnet(Meta::BoosterType::FishMagnet);
    fish->SetPosition({0, 0.2f, 0});
    Frames(3);
    EXPECT_EQ(Tuna().collectedAmount, 2);
    EXPECT_EQ(collector->CollectedIngredients(), 2);
}

}  // namespace
}  // namespace Kiro::PickupTest
