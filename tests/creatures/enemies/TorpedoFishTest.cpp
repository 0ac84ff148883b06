// The torpedo fish with its real content: how the height it is placed at decides its entry, the wind-up
// that shows a waiting fish long enough to be dodged, the dash along its height, and the deep swim.

#include <algorithm>

#include "core/game/GameData.h"
#include "creatures/EnemiesFixture.h"
#include "creatures/enemies/TorpedoFishController.h"
#include "creatures/enemies/TorpedoFishData.h"
#include "creatures/enemies/WarningSignController.h"
#include "engine/render/Draw.h"
#include "engine/time/Time.h"

namespace Kiro::EnemiesTest {
namespace {

class TorpedoFishTest : public EnemiesFixture {
protected:
    TorpedoFishTest() : EnemiesFixture(KIRO_ASSET_DIR) {
        gameData->enemyWarningMeterPrefab =
            Engine::Assets::Get().Data<Game::GameData>("game/game").enemyWarningMeterPrefab;
    }

    Enemies::TorpedoFishController& Place(glm::vec3 at) {
        fishObject = Spawn("creatures/enemies/torpedo-fish", at);
        return *fishObject->GetComponent<Enemies::TorpedoFishController>();
    }
    std::string State() const {
        auto* fish = fishObject ? fishObject->GetComponent<Enemies::TorpedoFishController>() : nullptr;
        return fish ? StateOf(fish->Fsm().Get()) : std::string("released");
    }
    /// Runs until the fish is in `state`; the time it took.
    double RunUntil(const std::string& state, double limit = 10) {
        const double start = Engine::Time::Now();
        while (State() != state && Engine::Time::Now() - start < limit) Frames(1);
        EXPECT_EQ(State(), state);
        return Engine::Time::Now() - start;
    }

    Engine::Ref<Engine::Object> fishObject;
};

TEST_F(TorpedoFishTest, TheHeightItIsPlacedAtDecidesHowItComesIn) {
    // The wave is 9.24 high; a fish at exactly sea level waits like one just above it.
    const std::vector<std::pair<float, std::string>> cases = {{12, "State_TorpedoFish_DropIntoWater"},
                                                              {5, "State_TorpedoFish_Idle"},
                                                              {0, "State_TorpedoFish_Idle"},
                                                              {-3, "State_TorpedoFish_DivingSwim"}};
    for (const auto& [y, state] : cases) {
        Place({30, y, 0});
        Frames(2);
        EXPECT_EQ(State(), state) << "placed at y " << y;
        Engine::Assets::Get().ReleaseInstance(*fishObject);
        Frames(1);
    }
}

TEST_F(TorpedoFishTest, AWaitingFishShowsItselfAndItsMarkerLongBeforeItDashesAlongItsHeight) {
    speed->value = 10;
    auto& fish = Place({12, 4, 0});  // viewport x 1.1; winds up below 0.8, at x 6
    RunUntil("State_TorpedoFish_Idle");
    EXPECT_FALSE(fish.MainMesh()->visible);
    RunUntil("State_TorpedoFish_Anticipate");
    EXPECT_NEAR(fish.object().Position().x, 6, 10.0f / 60 + 1e-3f);
    const float x = fish.object().Position().x;
    ASSERT_TRUE(fish.WarningSignCtrl());
    EXPECT_FALSE(fish.WarningSignCtrl()->object().ActiveSelf()) << "hidden while it waits";
    MoveRider({0, 4, 0});  // on its line, well to its left

    Seconds(0.45f);
    EXPECT_FALSE(fish.MainMesh()->visible);
    Seconds(0.1f);
    EXPECT_TRUE(fish.MainMesh()->visible);
    EXPECT_TRUE(fish.WarningSignCtrl()->object().ActiveSelf());
    // Over the middle of its 0.8-high capsule, then 2.5 lower.
    EXPECT_NEAR(fish.WarningSignCtrl()->object().LocalPosition().y, 0.4f - 2.5f, 0.01f);
    // It showed between 0.45 and 0.55 s in: in sight for three quarters of a second before it goes.
    EXPECT_GE(RunUntil("State_TorpedoFish_Attack", 3) + 0.05, 0.75);
    EXPECT_EQ(fish.object().Position().x, x) << "it winds up in place";
    EXPECT_EQ(rider->hits, 0);
    Frames(1);
    EXPECT_FALSE(fish.WarningSignCtrl()) << "its marker goes as it dashes";

    // Along its height to x -60 two thirds of a second after it set off, through the rider.
    Seconds(0.66f);
    EXPECT_NEAR(fish.object().Position().x, -60, 2);
    EXPECT_FLOAT_EQ(fish.object().Position().y, 4);
    EXPECT_EQ(rider->hits, 1);
}

TEST_F(TorpedoFishTest, OneFromTheSkyDropsToALandingHeightAndWindsUpWhereverItIs) {
    auto& fish = Place({14, 12, 0});  // off the screen to the right
    const auto& heights = fish.TorpedoSettings()->dropPositions;
    ASSERT_FALSE(heights.empty());
    EXPECT_NEAR(RunUntil("State_TorpedoFish_Anticipate"), 1.5, 0.05);
    const float y = fish.object().Position().y;
    EXPECT_TRUE(std::ranges::any_of(heights, [y](float h) { return std::abs(h - y) < 1e-3f; })) << y;
    EXPECT_EQ(fish.object().Position().x, 14) << "it does not scroll while it drops";
    EXPECT_TRUE(fish.MainMesh()->visible);
}

TEST_F(TorpedoFishTest, ADeepOneSwimsLeftAtALittleOverHalfTheLevelSpeedAndNeverAttacks) {
    speed->value = 10;
    auto& fish = Place({9, -3, 0});
    RunUntil("State_TorpedoFish_DivingSwim");
    const float x = fish.object().Position().x;
    Seconds(2);
    EXPECT_NEAR(fish.object().Position().x, x - 12, 0.2f);
    Seconds(3);
    EXPECT_EQ(State(), "State_TorpedoFish_DivingSwim");
    EXPECT_LT(std::abs(fish.object().Position().y + 3), 1.5f) << "it weaves about its depth";
}

}  // namespace
}  // namespace Kiro::EnemiesTest
