// The pieces of the course that act on the rider: what each tells the rider through its contact relay,
// how ramps settle onto the wave and obstacles drift, and the boss and gate triggers.

#include <cmath>
#include <functional>

#include "core/fsm/FSM_StateManager.h"
#include "engine/device/Screen.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "rider/player/State_Kiroer_Died.h"
#include "rider/player/State_Kiroer_InAir.h"
#include "world/mechanics/BossTrigger.h"
#include "world/mechanics/GeysirController.h"
#include "world/mechanics/LockedBossEntranceController.h"
#include "world/mechanics/ObstacleController.h"
#include "world/mechanics/ObstacleData.h"
#include "world/mechanics/RampController.h"
#include "world/mechanics/RampData.h"
#include "world/mechanics/RideFixture.h"
#include "world/mechanics/State_Ramp.h"
#include "world/mechanics/TriggerHeadJump.h"
#include "world/mechanics/WindController.h"

using namespace Kiro;
using Engine::Ref;

namespace {

class MechanicsTest : public RideTest::RideFixture {
protected:
    // The base fixture is fully built by now, so MakeRider can use its rider data and register the
    // rider as the current player.
    MechanicsTest() : rider(MakeRider({15, 2})) {}

    /// A trigger box with its contact relay and a component of class T.
    template <class T>
    T& Zone(glm::vec2 at, glm::vec2 size, std::function<void(Ref<Engine::Object>)> before = {}) {
        auto o = Engine::Object::Create(typeid(T).name());
        // The object stays inactive while it is put together, so the piece wakes only when its
        // box, its relay and whatever the caller adds are there.
        o->SetActive(false);
        o->SetPosition({at, 0});
        auto& box = o->AddComponent<Engine::BoxCollider2D>();
        box.SetSize(size);
        box.SetTrigger(true);
        o->AddComponent<Player::PlayerCollider>();
        auto& t = o->AddComponent<T>();
        // Runs after the piece is added but before it wakes: the place for children the piece
        // looks for on waking, such as the wind channel's emitter.
        if (before) before(o);
        o->SetActive(true);
        return t;
    }
    static Player::PlayerCollider& Relay(Engine::Component& c) {
        return *c.GetComponent<Player::PlayerCollider>();
    }
    Ref<Player::IPlayer> Me() { return Ref<Player::IPlayer>(&rider); }

    RideTest::FakeRider& rider;
};

TEST_F(MechanicsTest, ARampScrollsInThenRidesTheWaveTiltedToItsSlopeAndLaunchesTheRider) {
    auto camObject = Engine::Object::Create("Camera");
    camObject->SetTag("MainCamera");
    // The ramp decides by its viewport position when to leave idle, so the camera's place and the
    // screen's 16:9 shape fix the x at which that happens.
    camObject->SetPosition({22, 4.5f, -34});
    camObject->AddComponent<Engine::Camera>();
    Engine::Screen::SetSize(1280, 720);
    wave->slope = 0.5f;

    auto& data = Make<Mechanics::RampData>();
    data.rampForce = 12;
    data.heightOffset = 1.5f;
    auto o = Engine::Object::Create("Ramp");
    o->SetActive(false);
    o->SetPosition({60, 20, 0});
    o->AddComponent<Engine::BoxCollider2D>().SetTrigger(true);
    o->AddComponent<Player::PlayerCollider>();
    auto states = Engine::Object::Create("States", o);
    states->SetActive(false);
    auto& fsm = states->AddComponent<ZUB_Core::FSM::FSM_StateManager>();
    // The test never switches the machine or its object on again, yet expects a current state
    // after one frame: starting it is not left to the scene.
    fsm.SetEnabled(false);
    fsm.initialState = Ref<ZUB_Core::FSM::FSM_GameState>(
        &Engine::Object::Create("Idle", states)->AddComponent<Mechanics::State_Ramp_Idle>());
    Engine::Object::Create("Riding", states)->AddComponent<Mechanics::State_Ramp_Riding>();
    auto& ramp = o->AddComponent<Mechanics::RampController>();
    ramp.fsm = Ref<ZUB_Core::FSM::FSM_StateManager>(&fsm);
    ramp.Data = Ref<Level::LevelObjectData>(&data);
    o->SetActive(true);

    // The machine starts once the frame is over; idle, it only scrolls at the level's speed.
    Frames(1);
    ASSERT_TRUE(fsm.currentState);
    EXPECT_EQ(fsm.currentState->Type().name, "State_Ramp_Idle");
    Seconds(0.25f);
    // A quarter of a second at 8 units/s takes the ramp from 60 to 58. The frame run before adds
    // no scroll, as its 0.13 would exceed the tolerance. The height stays at 20 although the wave
    // stands at 4 + 0.5 x 58 = 33 there, so idle ignores the wave.
    EXPECT_NEAR(o->Position().x, 60 - 8 * 0.25f, 0.01f);
    EXPECT_FLOAT_EQ(o->Position().y, 20);

    // Nearer than half a screen beyond the right edge (viewport x 1.5, x 54.4 here) it rides the wave.
    Seconds(1);
    // Another second brings the ramp from 58 to about 50, well past the limit of 54.4.
    EXPECT_EQ(fsm.currentState->Type().name, "State_Ramp_Riding");
    Frames(1);
    float x = o->Position().x;
    // The height belongs to the x the ramp had before this frame's scroll, one step of 8/60 to the
    // right. On this slope that step is worth 0.067 in height, more than the tolerance, so the
    // order of sampling and scrolling matters.
    EXPECT_NEAR(o->Position().y, wave->GetWaveHeightAtPos(x + 8.0f / 60) + 1.5f, 0.01f);
    // The wave climbs 1 over 2 units, about 26.6 degrees, but the ramp sets that rise against a
    // run of 3 and so tilts only about 18.4 degrees.
    EXPECT_NEAR(o->LocalRotation(), glm::degrees(std::atan2(1.0f, 3.0f)),
                0.01f);  // a rise of 1 over a run of 3

    Relay(ramp).PlayerEntered.Invoke(Me());
    rider.Fly(-3);  // a rider falling onto it is still told; it is the rider that ignores the launch
    Relay(ramp).PlayerEntered.Invoke(Me());
    Relay(ramp).PlayerExited.Invoke(Me());
    EXPECT_EQ(rider.rampForces, (std::vector<float>{12, 12}));
    EXPECT_EQ(rider.rampExits, 1);
}

TEST_F(MechanicsTest, AWindChannelBlowsFromItsFloorAndASecondChannelSilencesTheFirst) {
    Engine::ParticleSystem* particles = nullptr;
    Ref<Engine::Object> emitter;
    auto& first = Zone<Mechanics::WindController>({10, 5}, {4, 6}, [&](Ref<Engine::Object> channel) {
        emitter = Engine::Object::Create("Emitter", channel);
        emitter->SetPosition({0, 0, 0.5f});
        particles = &emitter->AddComponent<Engine::ParticleSystem>();
    });
    // Half the channel's width of 4.
    EXPECT_FLOAT_EQ(particles->shape.scale.x, 2);
    // The emitter is moved to the middle of the channel's lower edge: x 10, and y 5 - 6 / 2 = 2.
    // Its depth of 0.5 is kept.
    EXPECT_EQ(emitter->Position(), glm::vec3(10, 2, 0.5f));

    auto& second = Zone<Mechanics::WindController>({14, 5}, {4, 6});
    Relay(first).PlayerEntered.Invoke(Me());
    EXPECT_EQ(rider.CurrentWindCtrl().Get(), &first);
    Relay(second).PlayerEntered.Invoke(Me());
    EXPECT_EQ(rider.CurrentWindCtrl().Get(), &second);
    Relay(first).PlayerExited.Invoke(Me());  // heard by nobody now
    EXPECT_EQ(rider.CurrentWindCtrl().Get(), &second);
    Relay(second).PlayerExited.Invoke(Me());
    EXPECT_FALSE(rider.CurrentWindCtrl());
}

TEST_F(MechanicsTest, AGeyserTakesOnlyARiderUnderTheWaterLine) {
    auto& geyser = Zone<Mechanics::GeysirController>({15, -3}, {2, 8});
    rider.object().SetPosition({15, 0, 0});
    Relay(geyser).PlayerEntered.Invoke(Me());
    // The limit itself does not count: at exactly y 0 the geyser leaves the rider alone, and at
    // -0.1 it takes him.
    EXPECT_TRUE(rider.geysers.empty());
    rider.object().SetPosition({15, -0.1f, 0});
    Relay(geyser).PlayerEntered.Invoke(Me());
    ASSERT_EQ(rider.geysers.size(), 1u);
    EXPECT_EQ(rider.geysers[0].Get(), &geyser);
}

TEST_F(MechanicsTest, AHeadJumpSendsALivingRiderTowardsItsGoalAndLeavesADeadOneAlone) {
    auto& jump = Zone<Mechanics::TriggerHeadJump>({15, 3}, {2, 2});
    jump.diveGoalTrans = Engine::Object::Create("Goal");
    // Be sets the current state directly without running the machine, so the same contact can be
    // tried in two states and only the state decides.
    rider.Be<Player::State_Kiroer_DiedOnWave>();
    Relay(jump).PlayerEntered.Invoke(Me());
    EXPECT_TRUE(rider.headJumps.empty());
    rider.Be<Player::State_Kiroer_InAir>();
    Relay(jump).PlayerEntered.Invoke(Me());
    ASSERT_EQ(rider.headJumps.size(), 1u);
    EXPECT_EQ(rider.headJumps[0].first.Get(), &jump);
    EXPECT_EQ(rider.headJumps[0].second, jump.diveGoalTrans);
}

TEST_F(MechanicsTest, AnObstacleDriftsAtItsShareOfTheSpeedAndPassesItsHitOn) {
    auto& data = Make<Obstacles::ObstacleData>();
    data.hitValue = 2;
    data.speedMultiplier = 0.5f;
    auto& obstacle = Zone<Obstacles::ObstacleController>({30, 1}, {1, 1});
    obstacle.Data = Ref<Level::LevelObjectData>(&data);
    // The hit is put together from two places: its value from the data, its type from the
    // controller.
    obstacle.hitType = Player::PlayerHitType::AttachOnWave;
    // The data is assigned after the obstacle has woken, so one frame passes before the starting x
    // is read and the drift is measured.
    Frames(1);
    float x = obstacle.object().Position().x;
    Seconds(1);
    EXPECT_NEAR(obstacle.object().Position().x, x - 4, 0.01f);  // 8 units/s x 0.5
    Relay(obstacle).PlayerEntered.Invoke(Me());
    ASSERT_EQ(rider.hits.size(), 1u);
    EXPECT_EQ(rider.hits[0].value, 2);
    EXPECT_EQ(rider.hits[0].type, Player::PlayerHitType::AttachOnWave);
}

TEST_F(MechanicsTest, TheBossTriggerAnnouncesTheRiderOnlyOutsideAFightAndStandsAsideDuringOne) {
    int announced = 0;
    events->PlayerEnteredBoss().Subscribe(levelObject.Get(), 1, [&] { ++announced; });
    // Something else entering is not the rider.
    auto other = Engine::Object::Create("Crab");
    // The crab sits exactly where the trigger will be and has a collider of its own, so a contact
    // does occur and must be turned down because it is not the rider.
    other->SetPosition({40, 2, 0});
    other->AddComponent<Engine::BoxCollider2D>();
    // The two Zones do not clash: a name before :: is looked up only among namespaces and types,
    // so the inner one is the namespace and the outer one the helper above.
    auto& boss = Zone<Zone::BossTrigger>({40, 2}, {4, 4});
    Frames(2);
    EXPECT_EQ(announced, 0);
    // The trigger spans x 38 to 42, so the rider enters it from x 15 in one move; the frames after
    // it let the physics report the contact.
    rider.object().SetPosition({40, 2, 0});
    Frames(2);
    EXPECT_EQ(announced, 1);

    level->bossFight = true;
    Frames(1);
    EXPECT_FALSE(boss.object().ActiveSelf());
    boss.object().SetActive(true);  // its segment switches it on again: during a fight it says nothing
    // The rider is taken out and brought back, so that a fresh entry happens while the fight is on
    // and the count can be seen to stay at 1.
    rider.object().SetPosition({15, 2, 0});
    Frames(2);
    rider.object().SetPosition({40, 2, 0});
    Frames(2);
    EXPECT_EQ(announced, 1);
}

TEST_F(MechanicsTest, ALockedEntranceBurstsOpenAtATouchAndGoesOnceTheBurstIsThere) {
    auto& gate = Zone<Mechanics::LockedBossEntranceController>({50, 3}, {1, 6});
    gate.despawnEffect = Engine::TemplateRef("world/wave/churn");
    Relay(gate).PlayerEntered.Invoke(Me());
    EXPECT_TRUE(gate.object().ActiveSelf());  // the burst arrives on a later frame
    // The gate has to stay active until its effect has been created, and only then switches itself
    // off.
    Frames(2);
    EXPECT_FALSE(gate.object().ActiveSelf());
    Engine::Object* burst = Engine::Scene::Current().Find("Churn(Clone)");
    ASSERT_NE(burst, nullptr);
    // Compared in x and y only; the burst's depth is left open.
    EXPECT_EQ(glm::vec2(burst->Position()), glm::vec2(50, 3));
}

}  // namespace
