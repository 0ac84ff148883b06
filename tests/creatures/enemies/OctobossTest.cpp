// The octopus boss: its cycle with the times of its moves, shots that are placed in full before it
// moves on, curved bullets that wait for their mark, and a kill that removes it at once.

#include "core/events/EventController.h"
#include "creatures/EnemiesFixture.h"
#include "creatures/enemies/OctoBulletController.h"
#include "creatures/enemies/OctobossController.h"
#include "creatures/enemies/OctobossData.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace Kiro::EnemiesTest {
namespace {

// Times the octopus by stepping single frames and comparing state names. Octopus spawns it and
// stores the reference that State and RunUntil read, so it comes before any wait; RunFor passes
// time whatever the state. No test here starts a boss fight, as the cycle runs without one.
class OctobossTest : public EnemiesFixture {
protected:
    Enemies::OctobossController& Octopus(glm::vec3 at = {6, 0, 0}) {
        octoObject = Spawn("octopus", at);
        return *octoObject->GetComponent<Enemies::OctobossController>();
    }
    std::string State() const {
        auto* octo = octoObject ? octoObject->GetComponent<Enemies::OctobossController>() : nullptr;
        return octo ? StateOf(octo->Fsm().Get()) : std::string("released");
    }
    double RunUntil(const std::string& state, double seconds = 30) {
        const double t0 = Engine::Time::Now();
        while (State() != state && Engine::Time::Now() - t0 < seconds) Frames(1);
        EXPECT_EQ(State(), state);
        return Engine::Time::Now() - t0;
    }
    // The small margin keeps rounding in the frame times from adding one frame too many.
    void RunFor(double seconds) {
        const double t0 = Engine::Time::Now();
        while (Engine::Time::Now() - t0 < seconds - 1e-6) Frames(1);
    }
    // Returns plain pointers to direct children: use them before the next frame, which may destroy
    // those objects.
    std::vector<Engine::Object*> Named(const std::string& name, const Engine::Object& under) const {
        std::vector<Engine::Object*> found;
        for (auto& child : under.Children())
            if (child->Name() == name) found.push_back(child.get());
        return found;
    }
    Engine::Ref<Engine::Object> octoObject;
};

TEST_F(OctobossTest, ItRisesShootsClosesInSwatsBacksOffAndSinksWithoutWaitingForAFight) {
    auto& octo = Octopus();
    RunUntil("State_Octoboss_Appear", 1);
    EXPECT_FLOAT_EQ(octo.object().Position().y, -7.2f);
    // The rise, the advance and the sinking wait 2 s and move for 1 s; the arms take 4.5 s.
    EXPECT_NEAR(RunUntil("State_Octoboss_Shoot"), 3, 0.05);
    EXPECT_FLOAT_EQ(octo.object().Position().y, 3.1f);
    // State names are compared letter by letter, and this one is written with a capital B, unlike
    // the others.
    RunUntil("State_OctoBoss_MoveForward");
    EXPECT_NEAR(RunUntil("State_Octoboss_HandsAttack"), 3, 0.05);
    EXPECT_NEAR(RunUntil("State_Octoboss_MoveBack"), 4.5, 0.05);
    const float x = octo.object().Position().x;
    EXPECT_NEAR(RunUntil("State_Octoboss_MoveOut"), 1, 0.05);
    EXPECT_NEAR(octo.object().Position().x, x + 5, 1e-3f);
    EXPECT_NEAR(RunUntil("State_Octoboss_Idle"), 3, 0.05);
    EXPECT_FLOAT_EQ(octo.object().Position().y, -7.2f);
    speed->value = 10;
    // At speed 10, under 0.5 s means less than 5 units of scrolling.
    EXPECT_LT(RunUntil("State_Octoboss_Appear", 1), 0.5) << "back near the edge, it rises again";
}

TEST_F(OctobossTest, ItMovesOnOnlyOnceEveryShotIsPlacedAndNoMoreThanItsCount) {
    auto& octo = Octopus();
    octo.Settings()->shootRate = 0;  // a new asset's: shots as fast as they are requested
    RunUntil("State_Octoboss_Shoot");
    while (State() == "State_Octoboss_Shoot") {
        // Checked on each frame of the state, so a surplus shot is seen even if it is gone by the
        // end.
        EXPECT_LE(Named("Shot(Clone)", *levelObject).size(), 3u);
        Frames(1);
    }
    EXPECT_EQ(Named("Shot(Clone)", *levelObject).size(), 3u);
    // The expectations above don't leave the test when they fail, so the rate is raised from zero
    // again either way.
    octo.Settings()->shootRate = 0.5f;
}

TEST_F(OctobossTest, ItsCurvedBulletsWaitForTheirMarkAndAKillRemovesItAtOnce) {
    int killed = 0;
    events->PlayerKilledBoss().Subscribe(levelObject.Get(), 1, [&] { ++killed; });
    auto& octo = Octopus();
    RunUntil("State_Octoboss_MoveOut");
    // The bullets leave at 80 % of the sinking: 2.8 s in, then 0.3 s apart.
    auto bulletsNow = [] {
        return Engine::Scene::Current().Top().GetComponentsInChildren<Enemies::OctoBulletController>();
    };
    // Zero because it is in this state already: the clock below starts with the sinking.
    EXPECT_NEAR(RunUntil("State_Octoboss_MoveOut"), 0, 1e-9);
    const double t0 = Engine::Time::Now();
    while (bulletsNow().empty() && Engine::Time::Now() - t0 < 4) Frames(1);
    // The 2 s wait plus 0.8 of the 1 s move.
    EXPECT_NEAR(Engine::Time::Now() - t0, 2.8, 0.05);
    auto bullets = bulletsNow();
    ASSERT_EQ(bullets.size(), 1u);
    const glm::vec3 at = bullets[0]->object().Position();
    Frames(1);
    const float h = wave->height;
    const float y = bullets[0]->TargetPos().y;
    // Five possible heights, a quarter of the wave apart: for a wave 8 high, 0, 2, 4, 6 and 8.
    EXPECT_TRUE(y == 0 || y == 0.25f * h || y == 0.5f * h || y == 0.75f * h || y == h) << y;
    EXPECT_EQ(bullets[0]->object().Position(), at) << "it waits for its marker";
    // Past the 0.3 s gap to the second bullet but short of the 0.6 s of the third.
    RunFor(0.32);
    EXPECT_EQ(bulletsNow().size(), 2u);

    octo.Hit(octo.CurrentHealth());
    EXPECT_EQ(killed, 1);
    Frames(1);
    EXPECT_EQ(State(), "released");
    RunFor(1);
    // The third was due within this second. At most two, not exactly two, since those already out
    // may have gone by now.
    EXPECT_LE(bulletsNow().size(), 2u) << "the third never leaves";
}

}  // namespace
}  // namespace Kiro::EnemiesTest
