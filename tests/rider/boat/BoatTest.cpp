// The boat's states: the rider made on its deck, the rock on the wave, the drop-off, the fast forward,
// the pick-up at the end of a mission and the way home.

#include <cmath>
#include <numbers>

#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "rider/RiderFixture.h"
#include "rider/boat/BoatController.h"
#include "rider/boat/State_Boat.h"

namespace Kiro::RiderTest {
namespace {

using namespace Boat;

class BoatTest : public RiderFixture {
protected:
    BoatTest() {
        wave->height = [](float x) { return 4 + 0.25f * x; };
        auto cam = Engine::Object::Create("Camera");
        cam->SetTag("MainCamera");
        cam->SetPosition({0, 0, -10});
        auto& camera = cam->AddComponent<Engine::Camera>();
        camera.projection = Engine::Projection::Orthographic;
        camera.orthographicSize = 10 / camera.Aspect();  // 20 units wide: x 10 is the right edge
        rig = Engine::Assets::Get().InstantiateNow("rider-test/boat", {levelObject});
        boat = rig->Find("Boat")->GetComponent<BoatController>();
        events->PlayerDroppedFromBoat().Subscribe(
            boat, 7, [this](Engine::Ref<Player::IPlayer> p) { dropped.push_back(p); });
        events->PlayerEnteredBoat().Subscribe(boat, 7, [this] { ++entered; });
    }
    template <class S>
    bool In() {
        return boat->Fsm()->currentState.As<S>() != nullptr;
    }
    glm::vec3 Pos() const { return boat->object().Position(); }
    float WaveTop(float x) const { return wave->height(x) - 1; }
    /// Started, the rider made and standing on the deck.
    FakePlayer& Aboard() {
        boat->Initialize(*level);
        Frames(1);
        auto& player = MakePlayer();
        events->InvokePlayerSpawned(player);
        Frames(1);
        return player;
    }

    Engine::Ref<Engine::Object> rig;
    BoatController* boat = nullptr;
    std::vector<Engine::Ref<Player::IPlayer>> dropped;
    int entered = 0;
};

TEST_F(BoatTest, TheBoatMakesTheRiderOnItsDeckAndRocksWithTheWaveAtItsIdlePoint) {
    boat->Initialize(*level);
    Frames(1);
    EXPECT_TRUE(In<State_Boat_Init>());
    EXPECT_EQ(level->playersCreated, 1);
    EXPECT_EQ(level->lastSpawnPos, rig->Find("Boat/Deck")->Position());
    EXPECT_TRUE(level->lastResetHealth);

    auto& player = MakePlayer();
    events->InvokePlayerSpawned(player);
    // On the wave within the same call, before a frame: the rider, started right after, judges from
    // where it stands whether it is aboard.
    EXPECT_NEAR(Pos().x, -6, 1e-5f);
    EXPECT_NEAR(Pos().y, WaveTop(-6), 1e-5f);
    Frames(2);
    EXPECT_TRUE(In<State_Boat_Idle>());
    EXPECT_EQ(player.object().Parent(), rig->Find("Boat/Deck"));
    EXPECT_NEAR(Pos().x, -6, 1e-5f);
    EXPECT_NEAR(Pos().y, WaveTop(-6), 1e-5f);
    // The wave 1 unit either side, over a run of 3.
    const float tilt =
        std::atan2(wave->height(-5) - wave->height(-7), 3.0f) * 180 / std::numbers::pi_v<float>;
    EXPECT_NEAR(boat->object().LocalRotation(), tilt, 1e-3f);
    EXPECT_NEAR(player.object().Position().y, Pos().y + 1.5f, 0.1f);
}

TEST_F(BoatTest, InDebugModeTheBoatMakesNoRider) {
    debug->SetDebugMode(true);
    boat->Initialize(*level);
    Frames(2);
    EXPECT_EQ(level->playersCreated, 0);
    EXPECT_TRUE(In<State_Boat_Init>());
}

TEST_F(BoatTest, TheMissionStartTakesTheBoatToTheDropOffWhereTheRiderJumpsAndTheBoatSailsOffScreen) {
    auto& player = Aboard();
    events->InvokeLevelMissionStarted();
    EXPECT_TRUE(In<State_Boat_DropOffPlayerEnter>());
    // Linear ease: x from -6 to -2 over 1/0.75 s, always on the wave top.
    struct Row {
        float t, x;
    };
    double start = Engine::Time::Now();
    for (Row r : {Row{0.4f, -4.8f}, Row{0.8f, -3.6f}, Row{1.2f, -2.4f}}) {
        while (Engine::Time::Now() - start < r.t - 1e-4) Frames(1);
        EXPECT_NEAR(Pos().x, r.x, 0.07f) << r.t;
        EXPECT_NEAR(Pos().y, WaveTop(Pos().x), 1e-4f);
    }
    EXPECT_TRUE(dropped.empty());
    Seconds(0.2f);
    EXPECT_TRUE(In<State_Boat_DropOffPlayer>());
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_EQ(dropped[0].Get(), static_cast<Player::IPlayer*>(&player));
    EXPECT_EQ(player.object().Parent(), level->playerContainer.Get());
    // Then off the right edge (viewport x 1.2, x 14) at 0.35 of the way a second, on the wave top, and
    // it waits there out of view: not back at its idle point (x -6) behind the rider.
    const float sailing = Pos().x;
    Seconds(1);
    EXPECT_NEAR(Pos().x - sailing, 16 * 0.35f, 0.05f);
    EXPECT_NEAR(Pos().y, WaveTop(Pos().x), 1e-4f);
    Seconds(2.5f);
    EXPECT_NEAR(Pos().x, 14, 1e-4f);
    EXPECT_NEAR(Pos().y, WaveTop(14), 1e-4f);

    events->InvokeLevelMissionStarted();  // nobody aboard now
    Frames(1);
    EXPECT_TRUE(In<State_Boat_DropOffPlayer>());
    EXPECT_NEAR(Pos().x, 14, 1e-4f);
}

TEST_F(BoatTest, AStartHeardBeforeTheRiderStandsOnTheDeckIsFollowedOnceItDoes) {
    struct Case {
        void (Events::EventController::*raise)();
        bool fastForward;
    };
    for (Case c : {Case{&Events::EventController::InvokeLevelMissionStarted, false},
                   Case{&Events::EventController::InvokeFastForwardEntered, true}}) {
        boat->Initialize(*level);
        Frames(1);
        ASSERT_TRUE(In<State_Boat_Init>());
        (events->*c.raise)();
        auto& player = MakePlayer();
        events->InvokePlayerSpawned(player);
        EXPECT_EQ(In<State_Boat_FastForward>(), c.fastForward);
        EXPECT_EQ(In<State_Boat_DropOffPlayerEnter>(), !c.fastForward);
        boat->Fsm()->ChangeState<State_Boat_Init>();  // as a new run would start
        player.object().Destroy();
        Frames(1);
    }
}

TEST_F(BoatTest, AFastForwardCarriesTheBoatOffTheWaveAndDropsTheRiderAtOnceWhenItEnds) {
    Aboard();
    const glm::vec3 from = Pos();
    events->InvokeFastForwardEntered();
    EXPECT_TRUE(In<State_Boat_FastForward>());
    Seconds(0.5f);
    // All three coordinates move along the curve, not on the wave top.
    EXPECT_NEAR(Pos().x, std::lerp(from.x, -2.0f, 0.5f), 0.05f);
    EXPECT_NEAR(Pos().y, std::lerp(from.y, 3.0f, 0.5f), 0.05f);
    Seconds(0.6f);
    EXPECT_EQ(Pos(), glm::vec3(-2, 3, 0));
    EXPECT_FLOAT_EQ(boat->object().LocalRotation(), 10);

    events->InvokeFastForwardExited();
    EXPECT_TRUE(In<State_Boat_DropOffPlayer>());
    EXPECT_EQ(dropped.size(), 1u);
    EXPECT_FLOAT_EQ(boat->object().LocalRotation(), 0);
    Frames(2);
    EXPECT_NE(levelObject->Find("Burst(Clone)"), nullptr) << "confetti, with the level";
}

TEST_F(BoatTest, AtTheEndOfAMissionTheBoatTakesAFallingLivingRiderAndSailsHomeInRealTime) {
    auto& player = Aboard();
    events->InvokeLevelMissionStarted();
    Seconds(4.5f);  // dropped off and gone off the right edge
    ASSERT_TRUE(In<State_Boat_DropOffPlayer>());
    boat->CollectPlayer();
    EXPECT_TRUE(In<State_Boat_PickupPlayer>());
    EXPECT_NEAR(Pos().x, 14, 1e-3f);  // viewport x 1.2
    Seconds(1);
    EXPECT_NEAR(Pos().x, std::lerp(14.0f, -4.0f, 0.35f), 0.05f);
    EXPECT_NEAR(Pos().y, WaveTop(Pos().x), 1e-4f);

    player.Rb()->SetVelocity({0, 3});  // rising through it
    boat->PlayerTouchedBoat.Invoke();
    player.Rb()->SetVelocity({0, -3});
    player.health = 0;  // dead
    boat->PlayerTouchedBoat.Invoke();
    EXPECT_TRUE(In<State_Boat_PickupPlayer>());
    EXPECT_EQ(entered, 0);

    player.health = 1;
    boat->PlayerTouchedBoat.Invoke();
    EXPECT_TRUE(In<State_Boat_GotToMeta>());
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(player.object().Parent(), &boat->object());

    // Half-way along the exit ease at time scale 0.5 takes 2 x 0.5/0.35 s of real time; home 1 s later.
    Engine::Time::SetScale(0.5f);
    Frames(1);
    const double start = Engine::Time::RealNow();
    while (screens->homeClicks == 0 && Engine::Time::RealNow() - start < 10) Frames(1);
    Engine::Time::SetScale(1);
    EXPECT_NEAR(Engine::Time::RealNow() - start, 2 * 0.5 / 0.35 + 1, 0.1);
    EXPECT_EQ(screens->fadeIns, std::vector<float>{1});
    EXPECT_EQ(screens->homeClicks, 1);
}

TEST_F(BoatTest, OnlyThePickUpTakesARiderThatTouchesTheBoat) {
    auto& player = Aboard();
    int touches = 0;
    boat->PlayerTouchedBoat.Subscribe(boat, 8, [&] { ++touches; });
    events->InvokeLevelMissionStarted();
    Seconds(4.5f);  // dropped off and gone off the right edge
    player.object().SetPosition(Pos() + glm::vec3(0, 0.5f, 0));
    Seconds(0.2f);
    EXPECT_EQ(touches, 0);
    EXPECT_TRUE(In<State_Boat_DropOffPlayer>());

    player.object().SetPosition({30, 30, 0});
    boat->CollectPlayer();
    Seconds(0.5f);
    player.object().SetPosition(Pos() + glm::vec3(0, 0.5f, 0));
    Seconds(0.1f);
    EXPECT_EQ(touches, 1);
    EXPECT_TRUE(In<State_Boat_GotToMeta>());
    EXPECT_EQ(entered, 1);
}

TEST_F(BoatTest, ThePlayerEnteringTheBoatInAnyOtherStateStartsThePickUp) {
    Aboard();
    events->InvokePlayerEnteredBoat();
    EXPECT_TRUE(In<State_Boat_PickupPlayer>());
}

}  // namespace
}  // namespace Kiro::RiderTest
