// The one-finger ride on a stand-in wave, step by step: hold to climb, let go to drop, dive and come up,
// fly, glide and glide in the wind; and the tables of speeds the laws give per physics step.

#include <cmath>

#include "rider/player/RideFixture.h"
#include "world/mechanics/WindController.h"

using namespace Kiro::Player;

namespace Kiro::PlayerTest {
namespace {

class RidingStatesTest : public RideFixture {};

TEST_F(RidingStatesTest, TheRunsRiderStartsOnTheWaveGoingDownAndOnTheBoatAboveIt) {
    EXPECT_TRUE(In<State_Kiroer_OnWaveGoingDown>()) << StateName();
    EXPECT_EQ(game->CurrentPlayer().Get(), static_cast<IPlayer*>(body));
    EXPECT_EQ(body->CurrentHealth(), 1);

    PlaceAt(wave->height + 2);  // the boat's deck is above the wave
    Enter<State_Kiroer_Init>();
    EXPECT_TRUE(In<State_Kiroer_RideOnBoat>()) << StateName();
}

/// The speeds a blend law gives per physics step: from `from` towards `target` at `rate` per second,
/// then `after` once the blend is complete.
std::vector<float> BlendTable(int steps, float from, float target, float rate, float (*after)(float)) {
    std::vector<float> table;
    float v = from, lerp = 0;
    for (int i = 0; i < steps; ++i) {
        if (lerp >= 1) {
            v = after(v);
        } else {
            lerp += 0.02f * rate;
            v = from + std::min(lerp, 1.0f) * (target - from);
        }
        table.push_back(v);
    }
    return table;
}

TEST_F(RidingStatesTest, HoldingClimbsBlendingToUpForceThenSpeedsUpPerStepUntilTheRiderFlies) {
    PlaceAt(1);
    body->Rb()->SetVelocity({0, 0});
    Press();
    Enter<State_Kiroer_OnWaveGoingUp>();
    // From rest to upForce 5 over 1 / 2.5 s (20 steps), then x1.03 per step.
    auto table = BlendTable(40, 0, 5, 2.5f, [](float v) { return v * 1.03f; });
    std::vector<float> seen;
    for (int i = 0; i < 40 && In<State_Kiroer_OnWaveGoingUp>(); ++i) {
        Steps(1);
        seen.push_back(body->CurrentVelocityY());
    }
    ASSERT_GE(seen.size(), 30u) << StateName();
    for (int i : {0, 9, 19, 20, 29}) EXPECT_NEAR(seen[i], table[i], 1e-3f) << "step " << i;
    EXPECT_NEAR(seen[19], 5, 1e-4f);
    // The speed reaches the body one step later; the rider leaves the wave top into the air.
    EXPECT_NEAR(VelocityY(), seen[seen.size() - 2], 1e-3f);
    EXPECT_TRUE(FramesUntil<State_Kiroer_InAir>(120)) << StateName() << " at y " << Y();
    EXPECT_GT(body->HeightOnWave(), 1);
}

TEST_F(RidingStatesTest, LettingGoDropsBlendingToDownForceThenDivesAndTellsTheRun) {
    PlaceAt(6);
    body->Rb()->SetVelocity({0, 3});
    Press();
    Enter<State_Kiroer_OnWaveGoingUp>();
    Release();  // heard at once: going down
    ASSERT_TRUE(In<State_Kiroer_OnWaveGoingDown>()) << StateName();
    // From 3 to downForce -5 over 1 / 1.6 s (32 steps, the last at exactly 1), then -0.1 per step.
    auto table = BlendTable(40, 3, -5, 1.6f, [](float v) { return v - 0.1f; });
    std::vector<float> seen;
    for (int i = 0; i < 40 && In<State_Kiroer_OnWaveGoingDown>(); ++i) {
        Steps(1);
        seen.push_back(body->CurrentVelocityY());
    }
    ASSERT_GE(seen.size(), 36u) << StateName();
    for (int i : {0, 15, 31, 32, 35}) EXPECT_NEAR(seen[i], table[i], 1e-3f) << "step " << i;

    EXPECT_TRUE(FramesUntil<State_Kiroer_DivingDown>(240)) << StateName() << " at y " << Y();
    EXPECT_LT(Y(), data->divingThreshold);
    Steps(1);
    EXPECT_EQ(heard.back(), "PlayerEnteredDiving");
}

TEST_F(RidingStatesTest, UnderWaterHoldingTurnsUpAndTheRiderSurfacesClimbingWithTheBlendDone) {
    PlaceAt(-3);
    body->Rb()->SetVelocity({0, -4});
    Enter<State_Kiroer_DivingDown>();
    Steps(1);
    EXPECT_EQ(heard.back(), "PlayerEnteredDiving");
    // Diving down blends from the entry speed to diveDownForce along its curve, 2.5 per second.
    Steps(9);
    EXPECT_NEAR(body->CurrentVelocityY(), -4 + (-5 - -4) * 0.5f, 1e-3f);

    Press();  // heard at once
    ASSERT_TRUE(In<State_Kiroer_DivingUp>()) << StateName();
    EXPECT_TRUE(FramesUntil<State_Kiroer_OnWaveGoingUp>(240)) << StateName() << " at y " << Y();
    EXPECT_EQ(heard.back(), "PlayerExitedDiving");
    // Coming up from diving up skips the blend: the first step multiplies the entry speed.
    float entry = body->CurrentVelocityY();
    Steps(1);
    EXPECT_NEAR(body->CurrentVelocityY(), entry * data->upForceIncreaseMult, 1e-3f);

    // Let go under water and the rider dives on down.
    PlaceAt(-3);
    Enter<State_Kiroer_DivingUp>();
    Release();
    EXPECT_TRUE(In<State_Kiroer_DivingDown>()) << StateName();
}

TEST_F(RidingStatesTest, InTheAirAPressGlidesSlowlyAndLettingGoFallsBackIntoTheWaveWithASplash) {
    PlaceAt(wave->height + 4);
    body->Rb()->SetVelocity({0, 0});
    Press();
    Enter<State_Kiroer_InAir>();
    Frames(1);
    EXPECT_TRUE(In<State_Kiroer_InAir>()) << "a thumb held since before the jump is no press";
    Release();
    Frames(1);
    Press();
    Frames(1);
    ASSERT_TRUE(In<State_Kiroer_Gliding>()) << StateName();
    // The glide speed starts at glidingGravity and grows by the factor per step.
    Steps(1);
    float first = body->CurrentVelocityY();
    Steps(10);
    EXPECT_NEAR(body->CurrentVelocityY(), first * std::pow(1.01f, 10), 1e-3f);
    EXPECT_LT(first, 0);
    EXPECT_GT(first, -1.6f);

    Release();
    Frames(1);
    ASSERT_TRUE(In<State_Kiroer_InAir>()) << StateName();
    // Falling: -20 units/s^2.
    float before = body->CurrentVelocityY();
    Steps(5);
    EXPECT_NEAR(body->CurrentVelocityY(), before - 20 * 0.1f, 1e-3f);
    ASSERT_TRUE(FramesUntil<State_Kiroer_OnWaveGoingDown>(240)) << StateName();
    EXPECT_LT(body->HeightOnWave(), 1);
}

TEST_F(RidingStatesTest, AWindChannelLiftsTheGlideAndItsLiftFadesOverTheTopFifth) {
    auto channel = Engine::Object::Create("Wind");
    auto& box = channel->AddComponent<Engine::BoxCollider2D>();
    box.SetTrigger(true);
    box.SetSize({40, 10});
    channel->SetPosition({15, 15, 0});  // from y 10 to 20
    auto& wind = channel->AddComponent<Mechanics::WindController>();
    Frames(1);
    body->EnteredWindChannel(Engine::Ref<Mechanics::WindController>(&wind));

    struct Row {
        float y, v, expected;
    };
    // Lift factor 1 up to 0.8 of the height (y 18), 0 at the top; the speed is clamped to (-2, 8).
    for (Row row :
         {Row{12, 2, 3}, Row{18, 2, 3}, Row{19, 2, 1.5f}, Row{20, 2, 0}, Row{12, 7.5f, 8}, Row{12, -5, -2}}) {
        Press();
        PlaceAt(row.y);
        Enter<State_Kiroer_Gliding>();
        body->CurrentVelocityY() = row.v;
        Steps(1);
        EXPECT_NEAR(body->CurrentVelocityY(), row.expected, 1e-3f) << "at y " << row.y << " from " << row.v;
    }
    body->ExitedWindChannel({});
    EXPECT_FALSE(body->CurrentWindCtrl());
}

TEST_F(RidingStatesTest, TheDeathStateFollowsTheHeightAndTheEdgesCountAsOnTheWave) {
    struct Row {
        float h;
        const char* state;
    };
    for (Row row : {Row{0.5f, "State_Kiroer_DiedOnWave"}, Row{0, "State_Kiroer_DiedOnWave"},
                    Row{1, "State_Kiroer_DiedOnWave"}, Row{-0.01f, "State_Kiroer_DiedInOcean"},
                    Row{1.01f, "State_Kiroer_DiedInSky"}}) {
        Enter<State_Kiroer_OnWaveGoingDown>();
        body->ResetHealth();
        heard.clear();
        DieAt(row.h * wave->height);
        EXPECT_EQ(StateName(), row.state) << "at h " << row.h;
        EXPECT_EQ(heard, (std::vector<std::string>{"PlayerHit 1", "PlayerDied"}));
        EXPECT_FALSE(body->IsHitable());
        Press();
        EXPECT_EQ(StateName(), row.state) << "a dead rider does not answer the thumb";
        Release();
    }
}

}  // namespace
}  // namespace Kiro::PlayerTest
