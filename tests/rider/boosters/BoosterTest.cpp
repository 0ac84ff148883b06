// The rider's boosters: one object per kind, restarts, timers that run only with the level, the
// multiplier's way back, the shield's point and burst, revives, and the debug keys.

#include "engine/input/Input.h"
#include "meta/economy/GameModifierData.h"
#include "rider/RiderFixture.h"
#include "rider/boosters/PlayerBoosterBase.h"
#include "rider/boosters/PlayerMagnetController.h"

namespace Kiro::RiderTest {
namespace {

using Meta::BoosterType;

// Both events are recorded in the order they arrive, so tests can check which boosters were
// announced, how often and in what sequence.
class BoosterTest : public RiderFixture {
protected:
    BoosterTest() {
        player = &MakePlayer();
        boosters = player->BoosterController().Get();
        boosters->BoosterCreated.Subscribe(boosters, 1, [this](BoosterType t) { created.push_back(t); });
        boosters->BoosterRemoved.Subscribe(boosters, 1, [this](BoosterType t) { removed.push_back(t); });
        Frames(1);
    }
    // Null when no booster of that kind is active. Each call looks it up afresh, so the pointer
    // should not be kept across a removal.
    Player::PlayerBoosterBase* Active(BoosterType type) { return boosters->GetExistingBooster(type).Get(); }

    FakePlayer* player = nullptr;
    Player::PlayerBoosterController* boosters = nullptr;
    std::vector<BoosterType> created, removed;
};

TEST_F(BoosterTest, APickWhileLoadingOrActiveMakesOneObjectAndARepeatRestartsTheTimeWithoutNews) {
    // Set before the pick, because the countdown starts from this value.
    Booster(BoosterType::CoinMagnet).totalActiveTime = 10;
    events->InvokeBoosterSelected(BoosterType::CoinMagnet);
    // No frame has run since the event, so the first object has not arrived yet. This second pick
    // must not lead to a second one.
    boosters->OnBoosterPicked(BoosterType::CoinMagnet);  // still loading
    Frames(2);
    ASSERT_TRUE(Active(BoosterType::CoinMagnet));
    EXPECT_EQ(created, std::vector{BoosterType::CoinMagnet});
    EXPECT_EQ(boosters->AllCreatedBoosters().size(), 1u);
    EXPECT_EQ(boosters->CurrentCoinMagnetCtrl().Get(), Active(BoosterType::CoinMagnet));
    // The tolerance covers the little time that may already have run off since the booster
    // arrived.
    EXPECT_NEAR(Booster(BoosterType::CoinMagnet).timeLeft, 10, 0.02f);

    Seconds(4);
    EXPECT_NEAR(Booster(BoosterType::CoinMagnet).timeLeft, 6, 0.05f);
    boosters->OnBoosterPicked(BoosterType::CoinMagnet);
    // Checked with no frame in between: the repeat puts the full 10 s back within the call itself.
    EXPECT_FLOAT_EQ(Booster(BoosterType::CoinMagnet).timeLeft, 10);
    Frames(2);
    // A restart is not announced as a creation, and the list of boosters does not grow.
    EXPECT_EQ(created.size(), 1u);
    EXPECT_EQ(boosters->AllCreatedBoosters().size(), 1u);
}

TEST_F(BoosterTest, KindsAskedForTogetherEachArriveWithTheirOwnData) {
    // All four are requested before a frame runs, so their loads overlap and a mix-up of kind and
    // data would show.
    for (auto type :
         {BoosterType::Shield, BoosterType::CoinMagnet, BoosterType::FishMagnet, BoosterType::Multiplier})
        boosters->CreateBooster(type);
    Frames(2);
    EXPECT_EQ(created, (std::vector{BoosterType::Shield, BoosterType::CoinMagnet, BoosterType::FishMagnet,
                                    BoosterType::Multiplier}));
    for (auto type : created) {
        ASSERT_TRUE(Active(type));
        EXPECT_EQ(Active(type)->Type(), type);
        // Compares addresses: the booster must work on the very data object the test reads, since
        // the time left is written there.
        EXPECT_EQ(Active(type)->BoosterData().Get(), &Booster(type));
    }
    EXPECT_NE(boosters->CurrentCoinMagnetCtrl(), boosters->CurrentFishMagnetCtrl());
}

TEST_F(BoosterTest, AMagnetTimesOutAfterItsTimeOfRunningLevelNotOfWallTime) {
    Booster(BoosterType::CoinMagnet).totalActiveTime = 10;
    boosters->CreateBooster(BoosterType::CoinMagnet);
    Frames(2);
    // Held on purpose past the removal, to see this reference turn empty once the object is gone.
    auto magnet = boosters->CurrentCoinMagnetCtrl();
    Seconds(2);
    level->running = false;  // a 3 s pause
    Seconds(3);
    // 2 s of the 10 were spent running and the 3 s pause costs nothing, so 8 are left.
    EXPECT_NEAR(Booster(BoosterType::CoinMagnet).timeLeft, 8, 0.05f);
    level->running = true;
    // 8 less 7.9 leaves about 0.1 s, so the magnet is still there. The next 0.2 s takes it past
    // its end.
    Seconds(7.9f);
    EXPECT_TRUE(Active(BoosterType::CoinMagnet));
    Seconds(0.2f);
    EXPECT_FALSE(Active(BoosterType::CoinMagnet));
    EXPECT_EQ(removed, std::vector{BoosterType::CoinMagnet});
    // The lookup is empty and the removal announced at once, but the held reference is checked
    // only after a further frame.
    Frames(1);
    EXPECT_FALSE(magnet);  // released, so the pickups see no magnet
    EXPECT_FALSE(boosters->CurrentCoinMagnetCtrl());
}

TEST_F(BoosterTest, TheFishMagnetReachesAsFarAsItsDataSaysAndTheCoinMagnetKeepsItsTemplate) {
    Booster(BoosterType::FishMagnet).fishMagnetRange = 8;
    // The coin magnet gets the same range in its data, so its radius staying at 3 proves that it
    // does not use the field.
    Booster(BoosterType::CoinMagnet).fishMagnetRange = 8;
    boosters->CreateBooster(BoosterType::FishMagnet);
    boosters->CreateBooster(BoosterType::CoinMagnet);
    Frames(2);
    EXPECT_FLOAT_EQ(boosters->CurrentFishMagnetCtrl()->Coll()->Radius(), 8);
    EXPECT_FLOAT_EQ(boosters->CurrentCoinMagnetCtrl()->Coll()->Radius(), 3);
}

TEST_F(BoosterTest, TheMultiplierDoublesAndGivesBackTheRunsOwnMultiplier) {
    struct Case {
        bool extraIngredients;
        float base;
    };
    for (Case c : {Case{false, 1}, Case{true, 1.5f}}) {
        // Clears what the previous pass left, so each case starts from its own modifiers alone.
        meta->allGameModifiers.clear();
        meta->allSavedGameModifiers.clear();
        if (c.extraIngredients) {
            Modifier(Meta::GameModifierType::GameModifierExtraIngredients).extraIngredientsScoreMultiplier =
                1.5f;
            meta->allSavedGameModifiers.push_back({Meta::GameModifierType::GameModifierExtraIngredients});
        }
        // Must follow the filling of the lists: the collector takes its base multiplier from them,
        // 1 without the modifier and 1.5 with it.
        collector->Initialize();
        ASSERT_FLOAT_EQ(collector->CollectedMultiplier(), c.base);
        Booster(BoosterType::Multiplier).totalActiveTime = 1;
        boosters->CreateBooster(BoosterType::Multiplier);
        Frames(2);
        // 2 in both cases: with a base of 1.5 the booster sets the multiplier to 2, it does not
        // raise it to 3.
        EXPECT_FLOAT_EQ(collector->CollectedMultiplier(), 2);
        Seconds(1.1f);
        EXPECT_FALSE(Active(BoosterType::Multiplier));
        // The run's own value returns, so the second case must end at 1.5 and not at a plain 1.
        EXPECT_FLOAT_EQ(collector->CollectedMultiplier(), c.base)
            << "extra ingredients: " << c.extraIngredients;
    }
}

TEST_F(BoosterTest, AShieldAddsAPointUpToTwoLastsUntilRemovedAndBreaksInABurst) {
    boosters->CreateBooster(BoosterType::Shield);
    Frames(2);
    EXPECT_EQ(player->health, 2);
    auto shield = boosters->GetExistingBooster(BoosterType::Shield);
    ASSERT_TRUE(shield);
    // The height of 3 is checked again on the burst, which must appear where the shield was.
    EXPECT_NEAR(shield->object().Position().y, 3, 1e-4f);  // body plus offset
    Seconds(20);
    EXPECT_TRUE(shield);  // nothing counts it down

    boosters->RemoveBooster(BoosterType::Shield);
    // The news and the lookup change within the call, while the object itself is given a few
    // frames to go.
    EXPECT_EQ(removed, std::vector{BoosterType::Shield});
    EXPECT_FALSE(Active(BoosterType::Shield));
    Frames(3);
    EXPECT_FALSE(shield);
    Engine::Object* burst = levelObject->Find("Players/Player/Burst(Clone)");
    // The burst hangs under the player and not under the shield, so it outlives the shield it
    // replaces.
    ASSERT_NE(burst, nullptr);  // under the shield's parent
    EXPECT_NEAR(burst->Position().y, 3, 1e-4f);

    // With no shield active the call must do nothing, so a second removal is not announced.
    boosters->RemoveBooster(BoosterType::Shield);  // as on every hit: nothing more
    EXPECT_EQ(removed.size(), 1u);

    // Already at two points, so the new shield appears without adding a third.
    player->health = 2;
    boosters->CreateBooster(BoosterType::Shield);
    Frames(2);
    EXPECT_EQ(player->health, 2);
}

TEST_F(BoosterTest, AReviveRestartsEveryActiveBoosterAndItsEffects) {
    Booster(BoosterType::FishMagnet).totalActiveTime = 10;
    Booster(BoosterType::Multiplier).totalActiveTime = 10;
    boosters->CreateBooster(BoosterType::FishMagnet);
    boosters->CreateBooster(BoosterType::Multiplier);
    Frames(2);
    Seconds(5);
    // Puts the multiplier back by hand while the booster is active, so the 2 found below can come
    // only from the revive applying the effect again.
    collector->SetCollectedMultiplier(1);
    events->InvokePlayerRevived();
    // Both timers had run for 5 s and are full again with no frame in between, so the revive
    // restarts them directly.
    EXPECT_FLOAT_EQ(Booster(BoosterType::FishMagnet).timeLeft, 10);
    EXPECT_FLOAT_EQ(Booster(BoosterType::Multiplier).timeLeft, 10);
    EXPECT_FLOAT_EQ(collector->CollectedMultiplier(), 2);
    // The same two objects carry on; the revive creates none and announces none.
    EXPECT_EQ(created.size(), 2u);
}

TEST_F(BoosterTest, FastForwardIsNotTheRidersAndTheDebugKeysStartTheMagnets) {
    events->InvokeBoosterSelected(BoosterType::FastForward);
    Frames(2);
    EXPECT_TRUE(created.empty());
    // This kind has data but an empty asset path, so there is nothing for the rider's controller
    // to build.
    EXPECT_TRUE(boosters->GetBoosterAssetReference(BoosterType::FastForward).Path().empty());
    EXPECT_EQ(boosters->GetBoosterByType(BoosterType::FastForward).Get(), &Booster(BoosterType::FastForward));

    Engine::InputFeed::Get().KeyDown(Engine::Key::C);
    // A frame runs while the key is held, so the press is seen before the release.
    Frames(1);
    Engine::InputFeed::Get().KeyUp(Engine::Key::C);
    Engine::InputFeed::Get().KeyDown(Engine::Key::F);
    Frames(1);
    Engine::InputFeed::Get().KeyUp(Engine::Key::F);
    // The frames give the magnet asked for last time to load before the list is checked.
    Frames(2);
    EXPECT_EQ(created, (std::vector{BoosterType::CoinMagnet, BoosterType::FishMagnet}));
}

}  // namespace
}  // namespace Kiro::RiderTest
