// Each pickup of the game's own content, touched by the rider: what reaches the run tally, the fridge
// and the rider, and what becomes of the pickup.

#include <gtest/gtest.h>

#include "creatures/PickupFixture.h"
#include "creatures/pickups/BirdData.h"
#include "creatures/pickups/FishData.h"
#include "creatures/pickups/FlyingFishData.h"
#include "creatures/pickups/PickupMagnetAttractor.h"
#include "creatures/pickups/State_Bird.h"
#include "creatures/pickups/State_Boost.h"
#include "creatures/pickups/State_Fish.h"
#include "creatures/pickups/State_FisherBoat.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/text/TextRenderer.h"

namespace Kiro::PickupTest {
namespace {

// Spawns pickups from the game's own content, brings the rider to them and reads the outcome from
// four places: the collector's scores, the fridge's amounts, the events recorded in ammo and
// reports, and the state or life of the object itself. The constructor swaps in the content's
// fridge and subscribes before a player exists, then sends the rider away so that nothing is
// touched by chance. Tests then follow the order Place, Touch and, where a pickup is met again or
// another takes its spot, RiderAway. Expected amounts come mostly from the content's data through
// DataOf, so they follow a change of its values. A null Ref after a wait means that the pickup was
// released.
class PickupsTest : public PickupFixture {
protected:
    PickupsTest() {
        meta->fridgeData = Engine::Assets::Get().Data<Meta::FridgeData>("meta/fridge/fridge");
        events->PlayerTouchedAmmo().Subscribe(services.Get(), 1, [this] { ++ammo; });
        events->PlayerIngredientAdded().Subscribe(services.Get(), 2,
                                                  [this](Engine::Ref<Meta::IngredientData> i, int n) {
                                                      // A report may carry no ingredient, and it is then
                                                      // recorded under an empty name instead of reading
                                                      // through null.
                                                      reports.push_back({i ? i->ingredientName : "", n});
                                                  });
        MakePlayer();
        RiderAway();
    }
    /// A pickup of the content, given a frame to start its machine before the rider comes.
    Engine::Ref<Engine::Object> Place(const std::string& name, glm::vec3 at = {10, 2, 0}) {
        auto o = Spawn("creatures/pickups/" + name, at);
        Frames(2);
        return o;
    }
    template <class T>
    T& DataOf(const std::string& name) {
        // Hands out a reference to the asset's data. T must be the type the asset is read as, or a
        // base such as PickupData where a test needs just the common fields.
        return Engine::Assets::Get().Data<T>("creatures/pickups/" + name);
    }
    Meta::IngredientData& Fridge(const std::string& name) {
        // The lookup's result is dereferenced unchecked, so the name must be one the content's
        // fridge holds.
        return *meta->fridgeData->GetIngredientByName(name);
    }

    int ammo = 0;
    std::vector<std::pair<std::string, int>> reports;
};

TEST_F(PickupsTest, CoinsAndGemsCountTheirValueAndGo) {
    auto coin = Place("coin");
    // Four units from the coin, so that touching the coin leaves the gem alone and the label count
    // can be checked after each.
    auto gem = Place("gem", {14, 2, 0});
    Touch(coin);
    EXPECT_EQ(Labels(), 1);
    Touch(gem);
    EXPECT_EQ(collector->CollectedCoinScore(), DataOf<Pickup::PickupData>("coin").pickupValue);
    EXPECT_EQ(collector->CollectedGemScore(), DataOf<Pickup::PickupData>("gem").pickupValue);
    EXPECT_FALSE(coin);
    EXPECT_FALSE(gem);
    EXPECT_EQ(Labels(), 2);
}

TEST_F(PickupsTest, ExtraCoinsChangeTheLookNotTheValue) {
    // The modifier is set up and entered among the saved ones before the coin is spawned, so the
    // coin finds it when it starts.
    Modifier(Meta::GameModifierType::GameModifierExtraCoins);
    meta->allSavedGameModifiers.push_back({Meta::GameModifierType::GameModifierExtraCoins});
    auto coin = Place("coin");
    EXPECT_TRUE(coin->Find("Geo/Modifier")->ActiveSelf());
    EXPECT_FALSE(coin->Find("Geo/Normal")->ActiveSelf());
    Touch(coin);
    EXPECT_EQ(collector->CollectedCoinScore(), DataOf<Pickup::PickupData>("coin").pickupValue);
}

// Every fish of the content is an ingredient of the fridge and counts its value there once.
TEST_F(PickupsTest, EachFishCountsItsIngredientOnce) {
    for (const char* name :
         {"sardine", "mackerel", "shrimp", "squid", "salmon", "tuna", "octopus", "pufferfish"}) {
        SCOPED_TRACE(name);
        auto& data = DataOf<Pickup::Fish::FishData>(std::string("fish-") + name);
        auto& ingredient = Fridge(data.ingredientData->ingredientName);
        // Only the difference is compared, so an amount already in the fridge does not matter.
        const int before = ingredient.collectedAmount;
        auto fish = Place(std::string("fish-") + name, {10, 2, 0});
        Touch(fish);
        // The fish is still there while its taken clip plays, so a second touch can reach it. It
        // must add neither to the amount nor to the reports.
        Touch(fish);
        EXPECT_EQ(ingredient.collectedAmount - before, data.pickupValue);
        Seconds(1);
        EXPECT_FALSE(fish) << "released after its taken clip";
        // The next fish appears at the same spot, and a rider left there would meet it before its
        // Touch.
        RiderAway();
    }
    // Eight fish touched twice each make sixteen touches but only eight reports.
    EXPECT_EQ(reports.size(), 8u);
}

TEST_F(PickupsTest, FlyingFishCountsOnce) {
    auto fish = Place("flying-fish", {10, 1, 0});
    Touch(fish);
    Touch(fish);
    auto& data = DataOf<Pickup::PickupData>("flying-fish");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].second, data.pickupValue);
    EXPECT_EQ(Fridge(data.ingredientData->ingredientName).collectedAmount, data.pickupValue);
}

// The arc repeats ySpeed times a second over the height where the fish appeared; inside the fish
// magnet it holds still.
TEST_F(PickupsTest, FlyingFishArcsAndHoldsStillInTheMagnet) {
    auto& data = DataOf<Pickup::FlyingFishData>("flying-fish");
    auto fish = Place("flying-fish", {10, 1, 0});
    // Starts at the spawn height, the foot of the arc, so the expected top is 1 plus yHeight.
    float top = 1;
    // The length of one arc in frames of 1/60 s, rounded to the nearest. An ySpeed of 0.5 gives
    // 120 frames, and 0.7 gives 85.7, so 86.
    const int frames = static_cast<int>(60 / data.ySpeed + 0.5f);
    for (int i = 0; i < frames; ++i) {
        Frames(1);
        top = std::max(top, fish->Position().y);
    }
    EXPECT_NEAR(top, 1 + data.yHeight, 0.1f);
    // Place has already run two frames and the count is rounded, so the fish need not be exactly
    // at the foot of the arc. The 0.3 allows for that.
    EXPECT_NEAR(fish->Position().y, 1, 0.3f) << "back down after one arc";
    // Sets the flag directly, with no magnet in the level, so nothing but the fish's own movement
    // is under test.
    fish->GetComponent<Pickup::PickupMagnetAttractor>()->SetIsInsideMagnet(true);
    const glm::vec3 held = fish->Position();
    Seconds(0.5f);
    EXPECT_EQ(fish->Position(), held);
}

TEST_F(PickupsTest, BirdGivesItsFishAndOneBounce) {
    // Ten XP for each bounce makes the xp list tell how many bounces were paid: {10} is exactly
    // one.
    Modifier(Meta::GameModifierType::GameModifierExtraXP).extraXPPerBirdBounce = 10;
    meta->allSavedGameModifiers.push_back({Meta::GameModifierType::GameModifierExtraXP});
    auto bird = Place("bird", {10, 6, 0});
    ASSERT_TRUE(In<Pickup::State_Bird_FlyingIdle>(*bird));
    Touch(bird);
    EXPECT_TRUE(In<Pickup::State_Bird_Bounce>(*bird));
    // The three touches meet the bird in different states: idle, bouncing, and escaping after the
    // second's wait. Only the first may pay, so one report, one bounce and one XP entry must
    // remain at the end.
    Touch(bird);
    Seconds(1);
    Touch(bird);
    EXPECT_TRUE(In<Pickup::State_Bird_FlyingEscape>(*bird));
    auto& data = DataOf<Pickup::PickupData>("bird");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], std::make_pair(data.ingredientData->ingredientName, data.pickupValue));
    EXPECT_EQ(player->bounces, 1);
    EXPECT_EQ(player->xp, std::vector<int>{10});
}

TEST_F(PickupsTest, BirdEscapesFasterThanItFlew) {
    speed->value = 10;
    auto bird = Place("bird", {20, 6, 0});
    const float x0 = bird->Position().x;
    Seconds(1);
    // The bird flies towards lower x, so the start minus the end is positive. Over one second the
    // distance is also its speed.
    const float idle = x0 - bird->Position().x;
    EXPECT_NEAR(idle, 10 * DataOf<Pickup::BirdData>("bird").speedMultiplier, 0.5f);
    Touch(bird);
    Seconds(1);  // past the bounce
    const float x1 = bird->Position().x;
    Seconds(0.5f);
    // Dividing by the 0.5 s turns the distance into a speed. With an idle speed of 4, for example,
    // the escape should run at 10 and cover 5 units in that time.
    EXPECT_NEAR((x1 - bird->Position().x) / 0.5f, idle * 2.5f, 0.6f);
}

TEST_F(PickupsTest, FishBagBurstsIntoTenReports) {
    auto bag = Place("fish-bag");
    Touch(bag);
    // Checked at 0.3 s and again at 0.6 s, on either side of the burst's end at 0.45 s. The first
    // check shows that the reports are spread out and do not all come with the touch.
    Seconds(0.3f);
    EXPECT_LT(reports.size(), 10u) << "the burst takes 0.45 s";
    Seconds(0.3f);
    auto& data = DataOf<Pickup::FishBagData>("fish-bag");
    ASSERT_EQ(reports.size(), static_cast<std::size_t>(data.amount));
    for (auto& r : reports)
        EXPECT_EQ(r, std::make_pair(data.ingredientData->ingredientName, data.pickupValue));
    // Each report carries the full pickupValue, so the total is the number of reports times that
    // value.
    EXPECT_EQ(collector->CollectedIngredients(), data.amount * data.pickupValue);
    EXPECT_TRUE(bag);
    // 0.6 s have passed, and these 1.5 s bring it to 2.1 s, just beyond the release.
    Seconds(1.5f);
    EXPECT_FALSE(bag) << "released 2 s after the touch";
}

TEST_F(PickupsTest, GroundIngredientCountsOnceAndStays) {
    auto shrimp = Place("ground-shrimp", {10, 0, 0});
    Touch(shrimp);
    // The rider leaves and returns, so the second Touch is a new contact and not the first one
    // going on.
    RiderAway();
    Frames(2);
    Touch(shrimp);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].first, "Shrimp");
    EXPECT_TRUE(shrimp);
    // The object stays in the level and swaps its look: Main goes off and PickedUp comes on.
    EXPECT_FALSE(shrimp->Find("Main")->ActiveSelf());
    EXPECT_TRUE(shrimp->Find("PickedUp")->ActiveSelf());
}

// Enabled above a 30 degree slope it settles on it, turned with it, 0.2 s later; with no ground below
// it stays where it was.
TEST_F(PickupsTest, GroundIngredientSettlesOnTheSlopeBelow) {
    auto ground = Engine::Object::Create("Ground", levelObject);
    // The slab is 2 thick and its middle lies at y -3. Turned by 30 degrees, its top straight
    // above the middle is 1 / cos 30 = 1.155 higher, at about -1.845.
    ground->SetPosition({10, -3, 0});
    ground->SetRotation(30);
    ground->AddComponent<Engine::BoxCollider2D>().SetSize({20, 2});
    // Spawned directly because the 0.2 s count from here. Place would run two frames first and
    // shift the times checked below.
    auto shrimp = Spawn("creatures/pickups/ground-shrimp", {10, 2, 0});
    // The slab is 20 long, so once turned it ends near x 19. At x 40 there is nothing below to
    // settle on.
    auto lonely = Spawn("creatures/pickups/ground-shrimp", {40, 2, 0});
    Seconds(0.1f);
    EXPECT_FLOAT_EQ(shrimp->Position().y, 2) << "not before 0.2 s";
    Seconds(0.2f);
    // The slab's top above its middle: half its thickness over cos 30.
    EXPECT_NEAR(shrimp->Position().y, -3 + 1 / std::cos(glm::radians(30.0f)), 1e-3f);
    EXPECT_NEAR(shrimp->Position().x, 10, 1e-3f);
    EXPECT_NEAR(shrimp->LocalRotation(), 30, 0.5f);
    EXPECT_EQ(lonely->Position(), glm::vec3(40, 2, 0));
}

TEST_F(PickupsTest, ChestCountsNothingAndBucketArmsEveryTime) {
    auto chest = Place("chest");
    auto bucket = Place("fish-bucket", {20, 2, 0});
    Touch(chest);
    EXPECT_FALSE(chest);
    EXPECT_EQ(collector->CollectedCoinScore() + collector->CollectedIngredients(), 0);
    Touch(bucket);
    RiderAway();
    Frames(2);
    // Unlike the chest, the bucket outlives its touch. Its Geo is hidden, yet a second contact
    // must still arm the rider, which makes ammo 2.
    Touch(bucket);
    EXPECT_EQ(ammo, 2);
    EXPECT_TRUE(bucket);
    EXPECT_FALSE(bucket->Find("Geo")->ActiveSelf());
}

TEST_F(PickupsTest, MultiplierBoosterShows2XAndStartsOnce) {
    // The booster needs a template to start, and a plain effect is enough since only the token is
    // looked at.
    boosters->multiplierRef = Engine::TemplateRef("creatures/effects/coin-sparkle");
    auto booster = Place("booster-multiplier");
    EXPECT_EQ(booster->Find("Geo/Text")->GetComponent<Engine::TextRenderer>()->text, "2X");
    Touch(booster);
    // Taken: the multiplier is on its way and the token plays its last swell, out of reach.
    EXPECT_TRUE(boosters->IsLoading(Meta::BoosterType::Multiplier) || !booster ||
                In<Pickup::State_Boost_Pickup>(*booster));
    Seconds(1);
    EXPECT_FALSE(booster);
}

// Fish choose their way by their height on the wave (height 4): above the water line they swim,
// at it and below they dive.
TEST_F(PickupsTest, FishSwimAboveTheWaterLineAndDiveBelow) {
    struct Case {
        float y;
        bool swims;
    };
    // The case at exactly 0 pins down the edge: a fish must be above the line to swim, and being
    // on it is not enough.
    for (Case c : {Case{1, true}, Case{-2, false}, Case{0, false}}) {
        SCOPED_TRACE(c.y);
        // The two frames Place runs are needed here, as the fish has entered its state only once
        // its machine has started.
        auto fish = Place("fish-tuna", {10, c.y, 0});
        EXPECT_EQ(In<Pickup::State_Fish_Swimming>(*fish), c.swims);
        // Checks both states, so a fish in neither or in both fails too.
        EXPECT_EQ(In<Pickup::State_Fish_Diving>(*fish), !c.swims);
    }
}

TEST_F(PickupsTest, DivingFishHeadsDownNearTheSurface) {
    speed->value = 10;
    // Starts 0.3 under the water line, close enough to the surface that a dive must not turn
    // upwards.
    auto fish = Place("fish-squid", {10, -0.3f, 0});
    auto* diving = fish->GetComponentInChildren<Pickup::State_Fish_Diving>();
    ASSERT_TRUE(diving);
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        // The direction is judged only while the fish is above -0.5. Deeper down it may steer
        // either way, and the last check just asks that it ended lower than it began.
        if (fish->Position().y > -0.5f) EXPECT_LE(diving->CurrentDir().y, 0.0f);
    }
    EXPECT_LT(fish->Position().y, -0.3f);
}

TEST_F(PickupsTest, FisherBoatScattersLabelsAndFlees) {
    speed->value = 5;
    auto boat = Place("fisher-boat", {30, 3, 0});
    EXPECT_NEAR(boat->Position().y, 4 - 0.3f, 1e-4f) << "on the wave top";
    // The rider goes to the net, a child of the boat, and not to the boat's own position.
    MoveRider(boat->Find("Net")->Position());
    Frames(2);
    EXPECT_EQ(Labels(), 5);
    EXPECT_TRUE(In<Pickup::State_FisherBoat_Escape>(*boat));
    // The five labels are for show: neither the coins nor the ingredients may change.
    EXPECT_EQ(collector->CollectedCoinScore() + collector->CollectedIngredients(), 0);
    // From x 30 to x 80 in these 5 s the boat must average about 10 units a second, twice the
    // rider's speed set above.
    Seconds(5);
    EXPECT_FALSE(boat) << "released once past x 80";
}

}  // namespace
}  // namespace Kiro::PickupTest
