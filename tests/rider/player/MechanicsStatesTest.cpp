// The rider on the course's solid pieces: landing on ground and rails, running, grinding, their jumps,
// the boat, the head jumps and the slide along the wave.

#include "engine/physics/BoxCollider2D.h"
#include "meta/economy/GameModifierData.h"
#include "rider/player/RideFixture.h"
#include "world/mechanics/RailController.h"

using namespace Kiro::Player;

namespace Kiro::PlayerTest {
namespace {

class MechanicsStatesTest : public RideFixture {
protected:
    /// A solid block whose top is at `top`, from x `left` to `right`.
    Engine::Ref<Engine::Object> Block(float left, float right, float top, bool rail = false) {
        auto o = Engine::Object::Create(rail ? "Rail" : "Ground");
        o->SetActive(false);
        auto& box = o->AddComponent<Engine::BoxCollider2D>();
        box.SetSize({right - left, 0.5f});
        if (rail) o->AddComponent<Mechanics::RailController>();
        o->SetPosition({(left + right) / 2, top - 0.25f, 0});
        o->SetActive(true);
        return o;
    }
};

TEST_F(MechanicsStatesTest, FallingOntoGroundRunsAlongItAndOffItsEndBackOntoTheWave) {
    auto ground = Block(5, 25, 6);
    PlaceAt(7);
    Enter<State_Kiroer_InAir>();
    ASSERT_TRUE(FramesUntil<State_Kiroer_Running>(120)) << StateName() << " at y " << Y();
    EXPECT_NEAR(Y(), 6, 0.05f);
    Frames(30);
    EXPECT_TRUE(In<State_Kiroer_Running>()) << StateName();
    EXPECT_NEAR(Y(), 6, 0.05f) << "held on the ground";

    // The course scrolls left: when the ground has passed the rider drops back onto the wave.
    ground->SetPosition({-20, 5.75f, 0});
    Frames(2);
    EXPECT_TRUE(In<State_Kiroer_OnWaveGoingDown>()) << StateName();
}

TEST_F(MechanicsStatesTest, APressWhileRunningJumpsAndAPressInTheJumpGlides) {
    Block(5, 25, 6);
    PlaceAt(7);
    Enter<State_Kiroer_InAir>();
    ASSERT_TRUE(FramesUntil<State_Kiroer_Running>(120));
    Frames(1);
    Press();
    Frames(1);
    ASSERT_TRUE(In<State_Kiroer_RunningJump>()) << StateName();
    Frames(5);
    EXPECT_GT(Y(), 6.5f) << "the jump lifts the rider";
    Release();
    Frames(1);
    Press();
    Frames(1);
    EXPECT_TRUE(In<State_Kiroer_Gliding>()) << StateName();
    Release();
    // It falls back onto the ground and runs on.
    EXPECT_TRUE(FramesUntil<State_Kiroer_Running>(240)) << StateName() << " at y " << Y();
}

TEST_F(MechanicsStatesTest, ARailIsGroundAndAJumpOffItGlidesOnlyAboveTheWave) {
    auto rail = Block(5, 25, 4, true);
    PlaceAt(5);
    Enter<State_Kiroer_InAir>();
    ASSERT_TRUE(FramesUntil<State_Kiroer_OnRail>(120)) << StateName() << " at y " << Y();
    Frames(20);
    EXPECT_TRUE(In<State_Kiroer_OnRail>()) << StateName();
    EXPECT_NEAR(Y(), 4.1f, 0.05f) << "riding just above the rail";

    Press();
    Frames(1);
    ASSERT_TRUE(In<State_Kiroer_OnRailJump>()) << StateName();
    Release();
    Frames(1);
    Press();  // the rail is below the wave top: no glide
    Frames(1);
    EXPECT_TRUE(In<State_Kiroer_OnRailJump>()) << StateName();
    Release();
    EXPECT_TRUE(FramesUntil<State_Kiroer_OnRail>(240)) << StateName() << " at y " << Y();

    // At exactly the wave's top line with no rail below, the rider stays on the rail state.
    rail->SetPosition({-40, 3.75f, 0});
    PlaceAt(wave->height);
    body->Rb()->SetGravityScale(0);
    Frames(3);
    EXPECT_FLOAT_EQ(body->HeightOnWave(), 1);
    EXPECT_TRUE(In<State_Kiroer_OnRail>()) << StateName();
}

TEST_F(MechanicsStatesTest, WithTheExtraXPModifierAGrindPaysAtItsRate) {
    auto& modifier = Modifier(Meta::GameModifierType::GameModifierExtraXP);
    modifier.extraXPPerRail = 3;
    modifier.extraXPPerRailRate = 0.5f;
    meta->allSavedGameModifiers.push_back({Meta::GameModifierType::GameModifierExtraXP});
    Block(0, 40, 4, true);
    PlaceAt(5);
    Enter<State_Kiroer_InAir>();
    ASSERT_TRUE(FramesUntil<State_Kiroer_OnRail>(120)) << StateName();
    int before = collector->CollectedXP();
    Seconds(1.2f);
    EXPECT_TRUE(In<State_Kiroer_OnRail>()) << StateName();
    EXPECT_EQ(collector->CollectedXP() - before, 6) << "two payments of 3 in 1.2 s";
}

TEST_F(MechanicsStatesTest, TheBoatCarriesTheRiderAndTheJumpOffItLandsOnTheWave) {
    PlaceAt(wave->height + 1);
    Enter<State_Kiroer_Init>();
    ASSERT_TRUE(In<State_Kiroer_RideOnBoat>()) << StateName();
    Frames(5);
    EXPECT_NEAR(Y(), wave->height + 1, 1e-4f) << "the boat, not the rider, moves it";

    events->InvokePlayerDroppedFromBoat(Engine::Ref<IPlayer>(body));
    ASSERT_TRUE(In<State_Kiroer_JumpFromBoat>()) << StateName();
    EXPECT_FLOAT_EQ(body->CurrentVelocityY(), 10);
    EXPECT_TRUE(FramesUntil<State_Kiroer_OnWaveGoingDown>(240)) << StateName();

    collector->SetIsFastForwardBoosterSelected(true);
    PlaceAt(wave->height + 1);
    events->InvokePlayerEnteredBoat();
    ASSERT_TRUE(In<State_Kiroer_RideOnBoat>()) << StateName();
    events->InvokePlayerDroppedFromBoat(Engine::Ref<IPlayer>(body));
    EXPECT_FLOAT_EQ(body->CurrentVelocityY(), 20);
}

TEST_F(MechanicsStatesTest, AHeadJumpDivesHeadFirstAndATargetedOneFollowsItsGoal) {
    PlaceAt(wave->height + 2);
    body->EnteredHeadJump({}, {});
    ASSERT_TRUE(In<State_Kiroer_HeadJump>()) << StateName();
    EXPECT_FALSE(body->IsHitable());
    EXPECT_TRUE(FramesUntil<State_Kiroer_DivingDown>(240)) << StateName() << " at y " << Y();
    EXPECT_TRUE(body->IsHitable());

    auto goal = Engine::Object::Create("Goal");
    goal->SetPosition({25, -3, 0});
    PlaceAt(5);
    body->EnteredHeadJump({}, goal);
    ASSERT_TRUE(In<State_Kiroer_HeadJumpTargeted>()) << StateName();
    goal->SetPosition({20, -3, 0});  // half way: half way down the curve
    Frames(1);
    EXPECT_NEAR(Y(), 5 + (-3 - 5) * 0.5f, 1e-3f);
    goal->SetPosition({15, -3, 0});
    Frames(1);
    EXPECT_TRUE(In<State_Kiroer_DivingDown>()) << StateName();
    EXPECT_NEAR(Y(), -3, 0.1f);

    // A goal already level with or behind the rider dives at the first frame.
    PlaceAt(5);
    goal->SetPosition({10, -3, 0});
    body->EnteredHeadJump({}, goal);
    Frames(1);
    EXPECT_TRUE(In<State_Kiroer_DivingDown>()) << StateName();
}

TEST_F(MechanicsStatesTest, TheSlideHoldsTheRiderOnTheWaveLineWhileTheThumbIsDown) {
    Press();
    PlaceAt(5);
    Enter<State_Kiroer_SlideOnWave>();
    Steps(3);
    EXPECT_NEAR(Y(), wave->height, 1e-3f);
    EXPECT_TRUE(In<State_Kiroer_SlideOnWave>()) << StateName();
    Release();
    Steps(1);
    EXPECT_TRUE(In<State_Kiroer_OnWaveGoingDown>()) << StateName();
    EXPECT_LT(Y(), wave->height);
}

}  // namespace
}  // namespace Kiro::PlayerTest
