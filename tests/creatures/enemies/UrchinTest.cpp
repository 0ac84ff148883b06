// The urchin's cycle: appear, bob, charge and fire, leave; its beam and body hurting the rider only
// while live; what a boss zone and a boss fight change.

#include "core/events/EventController.h"
#include "creatures/EnemiesFixture.h"
#include "creatures/enemies/LaserController.h"
#include "creatures/enemies/MotherUrchinController.h"
#include "creatures/enemies/UrchinController.h"
#include "creatures/enemies/UrchinDataOverride.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/Time.h"

namespace Kiro::EnemiesTest {
namespace {

class UrchinTest : public EnemiesFixture {
protected:
    /// An urchin at viewport x 0.85 (it appears at once), run until it starts to appear; the urchin's
    /// clock starts there.
    Enemies::UrchinController& Appearing(glm::vec3 at = {7, 3, 0}, bool overrideOn = false) {
        urchinObject = Spawn("urchin", at);
        auto* urchin = urchinObject->GetComponent<Enemies::UrchinController>();
        urchin->OverrideCtrl()->overrideSettings = overrideOn;
        for (int i = 0; i < 600 && State() != "State_Urchin_Appear"; ++i) Frames(1);
        EXPECT_EQ(State(), "State_Urchin_Appear");
        t0 = Engine::Time::Now();
        return *urchin;
    }
    std::string State() const {
        auto* urchin = urchinObject ? urchinObject->GetComponent<Enemies::UrchinController>() : nullptr;
        return urchin ? StateOf(urchin->Fsm().Get()) : std::string("released");
    }
    /// Runs until `t` seconds after the urchin began to appear.
    void Until(double t) {
        while (Engine::Time::Now() - t0 < t - 1e-6) Frames(1);
    }
    /// The states seen at each of these times, and "released" once it has gone.
    std::vector<std::string> StatesAt(std::initializer_list<double> times) {
        std::vector<std::string> seen;
        for (double t : times) {
            Until(t);
            seen.push_back(State());
        }
        return seen;
    }

    Engine::Ref<Engine::Object> urchinObject;
    double t0 = 0;
};

TEST_F(UrchinTest, WithItsDataItSwimsOneSecondFiresTwoAndLeavesFiveSecondsAfterItFirstSwam) {
    Appearing();
    // Appear 1.2 s; swim to 2.2; charge 0.5 s and fire until 2 s after 2.2; the beam's despawn takes
    // 0.2 s; swim 4.4 to 5.4; attack again; at 6.2 the move-out time is up, the beam goes (to 6.4), the
    // move-out clip plays 0.8 s and the urchin releases itself.
    EXPECT_EQ(StatesAt({1.15, 1.25, 2.15, 2.25, 4.15, 4.35, 4.45, 5.35, 5.45, 6.15, 6.25, 7.1, 7.35}),
              (std::vector<std::string>{
                  "State_Urchin_Appear", "State_Urchin_Swimming", "State_Urchin_Swimming",
                  "State_Urchin_Attacking", "State_Urchin_Attacking", "State_Urchin_Attacking",
                  "State_Urchin_Swimming", "State_Urchin_Swimming", "State_Urchin_Attacking",
                  "State_Urchin_Attacking", "State_Urchin_MoveOut", "State_Urchin_MoveOut", "released"}));
}

TEST_F(UrchinTest, ItsOverrideHoldsEachBeamLongerAndKeepsItTwelveSeconds) {
    Appearing({7, 3, 0}, true);
    // Swim 1.2-2.2, attack 2.2 to 4.4 + 0.2 of despawn, swim to 5.6, attack ...; leaves at 13.2.
    EXPECT_EQ(StatesAt({4.55, 4.65, 5.55, 5.65, 13.15, 13.25}),
              (std::vector<std::string>{"State_Urchin_Attacking", "State_Urchin_Swimming",
                                        "State_Urchin_Swimming", "State_Urchin_Attacking",
                                        "State_Urchin_Attacking", "State_Urchin_MoveOut"}));
}

TEST_F(UrchinTest, ItHoldsItsPlaceOnScreenAndBobsInsideTheWave) {
    speed->value = 10;
    auto& urchin = Appearing({20, 3, 0});  // scrolls in hidden, appears below x 8
    EXPECT_NEAR(urchin.object().Position().x, 8, 10.0f / 60 + 1e-3f);
    const float x = urchin.object().Position().x;
    wave->height = 5;
    // Down first at 3 units a second, up from 0.5, down again from 1.5 under the wave top.
    float lowest = 10, highest = -10;
    while (Engine::Time::Now() - t0 < 6.1) {
        Frames(1);
        if (State() != "State_Urchin_Swimming") continue;
        lowest = std::min(lowest, urchin.object().Position().y);
        highest = std::max(highest, urchin.object().Position().y);
    }
    EXPECT_NEAR(lowest, 0.5f, 0.06f);
    EXPECT_NEAR(highest, 3.5f, 0.06f);
    EXPECT_EQ(urchin.object().Position().x, x);
}

TEST_F(UrchinTest, TheBodyHurtsFromOneSecondAfterItAppearsAndTheBeamOnlyWhileLive) {
    auto& urchin = Appearing();
    MoveRider(urchin.object().Position());
    Until(0.95);
    EXPECT_EQ(rider->hits, 0) << "harmless while it rises";
    Until(1.05);
    EXPECT_EQ(rider->hits, 1);
    MoveRider({-8, -50, 0});
    Until(2.3);  // charging, at a fixed height
    ASSERT_EQ(State(), "State_Urchin_Attacking");
    MoveRider(urchin.object().Position() + glm::vec3(-12, 0, 0));  // on the beam's line, far to the left
    Until(2.9);
    EXPECT_EQ(rider->hits, 1) << "the charge and the spawn of the beam are the warning";
    Until(3.0);
    EXPECT_EQ(rider->hits, 2);
    Until(4.25);
    EXPECT_FALSE(urchin.LaserCtrl()->collObj->ActiveSelf()) << "off as soon as it is stopped";
    EXPECT_TRUE(urchin.LaserCtrl()->IsShooting()) << "until its despawn has played";
}

TEST_F(UrchinTest, ABossZoneSendsEveryUrchinOutAndAHiddenOneIsReleasedAtOnce) {
    auto& urchin = Appearing();
    auto hidden = Spawn("urchin", {30, 3, 0});
    Frames(3);
    ASSERT_EQ(StateOf(hidden->GetComponent<Enemies::UrchinController>()->Fsm().Get()), "State_Urchin_Idle");
    Until(1.5);
    events->InvokePlayerEnteredBoss();
    EXPECT_EQ(State(), "State_Urchin_MoveOut");
    EXPECT_FALSE(urchin.Coll()->Enabled());
    Frames(2);
    EXPECT_FALSE(hidden) << "a hidden urchin could never finish sinking";
    Until(1.5 + 0.75);
    EXPECT_EQ(State(), "State_Urchin_MoveOut");
    Until(1.5 + 0.85);
    EXPECT_EQ(State(), "released");
}

TEST_F(UrchinTest, AMoveOutWhileTheBeamIsOnWaitsForItsDespawn) {
    auto& urchin = Appearing();
    Until(3.5);  // firing
    urchin.CallMoveOutState();
    Frames(1);
    EXPECT_TRUE(urchin.LaserCtrl()->IsShooting());
    Until(3.5 + 0.2 + 0.8 - 0.05);
    EXPECT_EQ(State(), "State_Urchin_MoveOut");
    Until(3.5 + 0.2 + 0.8 + 0.1);
    EXPECT_EQ(State(), "released");
}

TEST_F(UrchinTest, InABossFightItWaitsAfterAppearingAndHoldsItsBeamForTheMother) {
    level->bossFight = true;
    auto mother = Engine::Object::Create("Mother", levelObject);
    auto& boss = mother->AddComponent<Enemies::MotherUrchinController>();
    boss.Initialize(10);
    auto& urchin = Appearing();
    Until(3);
    EXPECT_EQ(State(), "State_Urchin_Appear") << "never swims by itself";
    urchin.CallAttackState();
    Until(8);
    EXPECT_EQ(State(), "State_Urchin_Attacking");
    EXPECT_TRUE(urchin.LaserCtrl()->IsShooting()) << "no timer stops it";
    urchin.Hit(2);
    EXPECT_EQ(boss.CurrentHealth(), 8) << "hits count against the mother";
    EXPECT_EQ(urchin.CurrentHealth(), 0);
}

}  // namespace
}  // namespace Kiro::EnemiesTest
