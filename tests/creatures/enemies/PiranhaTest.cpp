// The piranha with its real content: it starts snapping its jaw at its own pace, swims left at its own
// share of the level speed, takes its own size a moment later, and knocks off a rider it swims into.

#include "core/game/GameData.h"
#include "creatures/EnemiesFixture.h"
#include "creatures/enemies/PiranhaController.h"
#include "creatures/enemies/PiranhaData.h"
#include "engine/animation/SkeletonAnimation.h"

namespace Kiro::EnemiesTest {
namespace {

class PiranhaTest : public EnemiesFixture {
protected:
    PiranhaTest() : EnemiesFixture(KIRO_ASSET_DIR) {
        gameData->enemyWarningMeterPrefab =
            Engine::Assets::Get().Data<Game::GameData>("game/game").enemyWarningMeterPrefab;
    }
};

TEST_F(PiranhaTest, ItSwimsAtItsOwnPaceAndSizeForTheRestOfItsLife) {
    speed->value = 10;
    auto o = Spawn("creatures/enemies/piranha", {20, -3, 0});
    auto* piranha = o->GetComponent<Enemies::PiranhaController>();
    auto data = piranha->Data.As<Enemies::PiranhaData>();
    ASSERT_TRUE(data);
    Frames(2);
    EXPECT_EQ(StateOf(piranha->Fsm().Get()), "State_Piranha_Idle");
    auto* track = piranha->MainAnim()->AnimationState().GetCurrent(0);
    ASSERT_TRUE(track);
    EXPECT_EQ(track->AnimationName(), "idle");
    EXPECT_TRUE(track->loop);
    EXPECT_GE(track->timeScale, 0.6f);
    EXPECT_LE(track->timeScale, 1.2f);

    const float x = o->Position().x;
    Seconds(1);
    const float moved = x - o->Position().x;
    EXPECT_GE(moved, 10 * data->minMaxSpeed.x - 0.2f);
    EXPECT_LE(moved, 10 * data->minMaxSpeed.y + 0.2f);
    EXPECT_FLOAT_EQ(o->Position().y, -3);
    const float s = o->LocalScale().x;
    EXPECT_GE(s, data->minMaxScale.x);
    EXPECT_LE(s, data->minMaxScale.y);

    Seconds(1);
    EXPECT_EQ(StateOf(piranha->Fsm().Get()), "State_Piranha_Idle");
    EXPECT_NEAR(x - o->Position().x, 2 * moved, 0.2f) << "its pace stays";
    EXPECT_EQ(o->LocalScale().x, s) << "its size stays";
}

TEST_F(PiranhaTest, ARiderInItsWayIsHitOnce) {
    speed->value = 10;
    Spawn("creatures/enemies/piranha", {6, -3, 0});
    MoveRider({0, -3, 0});
    Seconds(0.3f);
    EXPECT_EQ(rider->hits, 0);
    Seconds(1.5f);
    EXPECT_EQ(rider->hits, 1);
}

}  // namespace
}  // namespace Kiro::EnemiesTest
