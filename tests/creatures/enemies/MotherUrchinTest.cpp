// The mother urchin: hidden until the fight is on, her attack cycle with its times and counts, a fan
// that sweeps across the rider, hits through her children, and a death that ends her lasers.

#include <cmath>
#include <numbers>

#include "core/events/EventController.h"
#include "creatures/EnemiesFixture.h"
#include "creatures/enemies/LaserController.h"
#include "creatures/enemies/MotherUrchinController.h"
#include "creatures/enemies/MotherUrchinStates.h"
#include "creatures/enemies/UrchinController.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/Time.h"

namespace Kiro::EnemiesTest {
namespace {

// Steps the game frame by frame and reads the boss's state machine by name, so her attacks are
// timed in game time. Mother spawns her and keeps the reference that State and RunUntil read, so
// it has to be called before the first wait. A test that needs the fight sets level->bossFight
// itself, before or after the spawn.
class MotherUrchinTest : public EnemiesFixture {
protected:
    Enemies::MotherUrchinController& Mother(glm::vec3 at = {20, 3, 0}) {
        motherObject = Spawn("mother-urchin", at);
        return *motherObject->GetComponent<Enemies::MotherUrchinController>();
    }
    std::string State() const {
        // Once her object is gone the reference tests false; "released" stands for that, so a test
        // can compare it like a state name.
        auto* mother = motherObject ? motherObject->GetComponent<Enemies::MotherUrchinController>() : nullptr;
        return mother ? StateOf(mother->Fsm().Get()) : std::string("released");
    }
    /// Runs until the state is entered (at most `seconds`); the time it took.
    double RunUntil(const std::string& state, double seconds = 30) {
        // Being in the state already gives 0 without running a frame. A timeout is a failed
        // expectation, not an abort, so the test goes on.
        const double t0 = Engine::Time::Now();
        while (State() != state && Engine::Time::Now() - t0 < seconds) Frames(1);
        EXPECT_EQ(State(), state);
        return Engine::Time::Now() - t0;
    }
    int Count(const std::string& name) const {
        int n = 0;
        // Looks at direct children and whole names, so TargetedShot(Clone) is not counted as
        // Shot(Clone).
        for (auto& child : levelObject->Children())
            if (child->Name() == name) ++n;
        return n;
    }
    Engine::Ref<Engine::Object> motherObject;
};

TEST_F(MotherUrchinTest, SheWaitsHiddenNearTheRightEdgeUntilTheFightThenRisesToMidWave) {
    speed->value = 10;
    auto& mother = Mother();
    Frames(120);
    EXPECT_EQ(State(), "State_MotherUrchin_Idle");
    // At speed 10 she covers the 13 units from x 20 to x 7 in 1.3 s of the 2 s run, and may
    // overshoot by one frame's scroll, 10 / 60.
    EXPECT_NEAR(mother.object().Position().x, 7, 10.0f / 60 + 1e-3f) << "viewport x 0.85";
    EXPECT_EQ(mother.object().Position().y, -5);
    EXPECT_FALSE(mother.Coll()->Enabled());
    EXPECT_FALSE(mother.MainAnim()->object().ActiveSelf());

    level->bossFight = true;
    Frames(1);
    EXPECT_EQ(State(), "State_MotherUrchin_Appear");
    EXPECT_FLOAT_EQ(mother.object().Position().y, 0.5f * wave->height);
    EXPECT_TRUE(mother.MainAnim()->object().ActiveSelf());
    EXPECT_FALSE(mother.Coll()->Enabled()) << "harmless while she rises";
    EXPECT_NEAR(RunUntil("State_MotherUrchin_MoveUpDown"), 1.5, 0.05);
    EXPECT_TRUE(mother.Coll()->Enabled());
}

TEST_F(MotherUrchinTest, SheCyclesBigBulletsFanAndLasersInSequencesAThenBThenC) {
    level->bossFight = true;
    auto& mother = Mother({6, 3, 0});
    RunUntil("State_MotherUrchin_MoveUpDown");
    // The move before the big bullets goes above mid-wave, the one before the fan below it.
    Frames(30);
    EXPECT_GT(mother.object().Position().y, 0.5f * wave->height);
    // With the 30 frames already run, a move lasts 2 s in all.
    EXPECT_NEAR(RunUntil("State_MotherUrchin_ShootBigBullets"), 1.5, 0.05);
    EXPECT_NEAR(RunUntil("State_MotherUrchin_MoveUpDown"), 3.2, 0.05) << "eight shots 0.4 s apart";
    Frames(5);
    EXPECT_EQ(Count("Shot(Clone)"), 6) << "the last two shots are cut short with the attack";
    Frames(30);
    EXPECT_LT(mother.object().Position().y, 0.5f * wave->height);
    RunUntil("State_MotherUrchin_ShootSmallBullets");
    RunUntil("State_MotherUrchin_MoveUpDown");
    EXPECT_EQ(Count("TargetedShot(Clone)"), 8);
    // Each laser sequence has its own length: A 9.5 s, B 11.5 s, C 10 s.
    for (double length : {9.5, 11.5, 10.0}) {
        RunUntil("State_MotherUrchin_ShootLasers");
        EXPECT_NEAR(RunUntil("State_MotherUrchin_MoveUpDown"), length, 0.05);
        EXPECT_FALSE(mother.TopUrchinCtrl);
        RunUntil("State_MotherUrchin_ShootBigBullets");
    }
}

TEST_F(MotherUrchinTest, HerFanSweepsAcrossTheRiderFromBelow) {
    // Placed as in a run: the rider at x 15 on the wave, she at viewport 0.85 and mid-wave.
    const glm::vec3 boss{33.3f, 4.62f, 0};
    const glm::vec2 rider{15, 4.6f};
    const float toRider = std::atan2(rider.y - boss.y, rider.x - boss.x);
    auto nearest = [&](float spread) {
        glm::vec3 aim = Enemies::State_MotherUrchin_ShootSmallBullets::FirstAimOffset(boss, rider.x);
        float best = 10;
        for (int i = 0; i < 8; ++i) {
            const float a = std::atan2(aim.y, aim.x);
            // The rider is almost straight left of her, where atan2 jumps between -180 and 180
            // degrees. The remainder folds the difference, so 179 against -179 counts as 2
            // degrees, not 358.
            best = std::min(best, std::abs(std::remainder(a - toRider, 2 * std::numbers::pi_v<float>)));
            const float s = glm::radians(spread);
            // Turns the aim by the spread, clockwise when it is negative. The new vector is built
            // in full before it is assigned, so both parts use the old aim.
            aim = {aim.x * std::cos(s) - aim.y * std::sin(s), aim.x * std::sin(s) + aim.y * std::cos(s), 0};
        }
        return glm::degrees(best);
    };
    // Half of the 12 degree step: when the fan crosses the rider's direction, the nearest bullet
    // is at most 6 degrees off.
    EXPECT_LE(nearest(-12), 6.0f) << "one of her eight bullets flies at the rider";
    EXPECT_GT(nearest(20), 45.0f) << "the spread of a new asset turns the fan away";
}

TEST_F(MotherUrchinTest, HitsOnHerChildrenCountUntilSheDiesAndHerDeathEndsEveryLaser) {
    level->bossFight = true;
    int killed = 0;
    events->PlayerKilledBoss().Subscribe(levelObject.Get(), 1, [&] { ++killed; });
    auto& mother = Mother({6, 3, 0});
    for (int i = 0; i < 3; ++i) RunUntil("State_MotherUrchin_ShootLasers");
    Frames(60);  // sequence A: her laser is charging, the children have come
    // A reference of the test's own, since the mother drops hers when she dies and the child is
    // still checked after that.
    auto top = mother.TopUrchinCtrl;
    ASSERT_TRUE(top && mother.BottomUrchinCtrl);
    top->Hit(2);
    EXPECT_EQ(mother.CurrentHealth(), mother.TotalHealth() - 2);
    Frames(60);
    ASSERT_TRUE(mother.MainLaserCtrl()->IsShooting());

    // Takes exactly the health that is left. The kill event, the new state and the disabled
    // collider are checked before another frame runs, so they have to follow from the hit itself.
    mother.Hit(mother.CurrentHealth());
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(State(), "State_MotherUrchin_Death");
    EXPECT_FALSE(mother.Coll()->Enabled());
    EXPECT_FALSE(mother.TopUrchinCtrl);
    ASSERT_TRUE(top);
    EXPECT_EQ(StateOf(top->Fsm().Get()), "State_Urchin_MoveOut");
    const float health = mother.CurrentHealth();
    top->Hit(1);
    EXPECT_EQ(mother.CurrentHealth(), health) << "her children's later hits no longer reach her";
    Frames(15);
    EXPECT_FALSE(mother.MainLaserCtrl()->IsShooting()) << "her laser goes out with her";
    EXPECT_FALSE(mother.MainLaserCtrl()->collObj->ActiveSelf());
    Frames(60);
    // She is gone by now, so this goes through State and its reference; the mother variable must
    // not be used any more.
    EXPECT_EQ(State(), "released");
}

}  // namespace
}  // namespace Kiro::EnemiesTest
