// The rider's body as content builds it: the template carries every state and its data is playable,
// and the body it makes rides the stand-in wave with one finger.

#include "core/game/CoreFixture.h"
#include "core/input/TouchController.h"
#include "engine/assets/Assets.h"
#include "rider/player/RideFixture.h"

using namespace Kiro::Player;

namespace Kiro::PlayerTest {
namespace {

class PlayerTemplateTest : public CoreTest::CoreFixture {
protected:
    PlayerTemplateTest() : CoreFixture(KIRO_ASSET_DIR) {
        auto* registry = ZUB::Common::ServiceLocator::ServiceLocator::Current();
        wave = &services->AddComponent<StandInWave>();
        touch = &services->AddComponent<QEL::InputDevice::TouchController>();
        registry->Register<Wave::IWave>(wave);
        registry->Register<QEL::InputDevice::ITouch>(touch);
        Start();
        Frames(1);
    }
    StandInWave* wave = nullptr;
    QEL::InputDevice::TouchController* touch = nullptr;
};

TEST_F(PlayerTemplateTest, TheBodyCarriesEveryStateAndRidesWithOneFinger) {
    auto& data = runtime.GetAssets().Data<PlayerData>("rider/player");
    EXPECT_EQ(data.health, 1);
    EXPECT_EQ(data.prefab.Path(), "rider/player");
    EXPECT_LT(data.inAirGravity, 0);
    EXPECT_LT(data.glidingGravity, 0);
    EXPECT_GT(data.glidingGravityIncrease, 1);
    EXPECT_GT(data.diveTurnCurveTopSpeed, 0);
    EXPECT_GT(data.diveTurnCurveBottomSpeed, 0);
    EXPECT_GT(data.insideWindMinMaxGravity.y, 0);

    auto root = runtime.GetAssets().InstantiateNow("rider/player", {{}, {15, 4, 0}});
    auto* body = root->GetComponent<KiroerController>();
    ASSERT_TRUE(body);
    EXPECT_EQ(root->Tag(), "Player");
    EXPECT_EQ(body->fsm->AllStates().size(), 0u) << "the machine sleeps until the body is initialised";
    Frames(1);
    body->Initialize({}, true);
    Frames(2);
    EXPECT_EQ(body->fsm->AllStates().size(), 23u);
    EXPECT_EQ(body->fsm->currentState->Type().name, "State_Kiroer_OnWaveGoingDown");
    EXPECT_TRUE(body->TrailObj()->ActiveSelf());
    touch->InvokeHeldDown();
    Frames(2);
    EXPECT_EQ(body->fsm->currentState->Type().name, "State_Kiroer_OnWaveGoingUp");
    for (int i = 0; i < 300 && body->fsm->currentState->Type().name != "State_Kiroer_InAir"; ++i) Frames(1);
    EXPECT_EQ(body->fsm->currentState->Type().name, "State_Kiroer_InAir");
    EXPECT_FALSE(body->TrailObj()->ActiveSelf()) << "the wake shows only on the wave";
}

}  // namespace
}  // namespace Kiro::PlayerTest
