// The run camera: on the boat, then after the rider at a lead and a height chosen by what the rider does,
// with a shake on hits; the height rules as a table over a stand-in rider and real floors.

#include <optional>

#include "core/debug/DebugController.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "rider/player/State_Kiroer_Geysir.h"
#include "rider/player/State_Kiroer_InAir.h"
#include "rider/player/State_Kiroer_Running.h"
#include "world/camera/MainCameraController.h"
#include "world/camera/MainCameraData.h"
#include "world/camera/State_Camera.h"
#include "world/mechanics/RideFixture.h"

using namespace Kiro;
using namespace Kiro::CameraControl;
using Engine::Ref;

namespace {

// Builds the camera rig in code: the controller on the rig, the lens on a child, and the camera
// states under a state manager. Tests drive it through level events and read the rig's position,
// or ask followPlayer directly for its target and smoothing time.
class MainCameraTest : public RideTest::RideFixture {
protected:
    MainCameraTest() {
        // The lead depends on the screen's shape, so each test starts from a fixed 16:9.
        Engine::Screen::SetSize(1280, 720);
        data = &Make<MainCameraData>();
        data->zDistance = -34;
        rig = Engine::Object::Create("MainCamera");
        // Kept inactive until the controller's fields are filled; it is activated only after
        // defaultPos, where the first test expects to find it.
        rig->SetActive(false);
        // Following moves the rig, while a shake moves only this child. Tests can therefore read
        // the shake from the lens's local position alone.
        auto lens = Engine::Object::Create("Lens", rig);
        auto& cam = lens->AddComponent<Engine::Camera>();
        auto states = Engine::Object::Create("States", rig);
        states->SetActive(false);
        auto& fsm = states->AddComponent<ZUB_Core::FSM::FSM_StateManager>();
        fsm.SetEnabled(false);
        auto state = [&]<class T>(const char* name) -> T& {
            return Engine::Object::Create(name, states)->AddComponent<T>();
        };
        fsm.initialState = Ref<ZUB_Core::FSM::FSM_GameState>(&state.operator()<State_Camera_Init>("Init"));
        state.operator()<State_Camera_FollowBoat>("FollowBoat");
        // Kept because tests call its TargetFor and SmoothTimeFor directly, without waiting for
        // the camera to move.
        followPlayer = &state.operator()<State_Camera_FollowPlayer>("FollowPlayer");
        state.operator()<State_Camera_Idle>("Idle");
        state.operator()<State_Camera_Debug>("Debug");
        ctrl = &rig->AddComponent<MainCameraController>();
        ctrl->fsm = Ref<ZUB_Core::FSM::FSM_StateManager>(&fsm);
        ctrl->data = Ref<MainCameraData>(data);
        ctrl->cam = Ref<Engine::Camera>(&cam);
        ctrl->defaultPos = {1, 2, -30};
        rig->SetActive(true);

        boatObject = Engine::Object::Create("Boat");
        boatObject->SetActive(false);
        // The boat's place gives the first expected position: -20 + 4 = -16 across and 0.5 + 4 =
        // 4.5 up, with z taken from zDistance.
        boatObject->SetPosition({-20, 0.5f, 0});
        level->boat = Ref<Boat::BoatController>(&boatObject->AddComponent<Boat::BoatController>());
    }
    std::string State() const {
        // Gives an empty name before a first state is entered, so a comparison fails instead of
        // dereferencing null.
        return ctrl->Fsm()->currentState ? ctrl->Fsm()->currentState->Type().name : "";
    }
    /// Past the boat: the camera follows a rider at x 15.
    RideTest::FakeRider& Riding(glm::vec2 at = {15, 4}) {
        auto& rider = MakeRider(at);
        // Initialize has to come first: it puts the camera in the boat state, and the drop event
        // then hands it over to the rider.
        ctrl->Initialize(Ref<Level::ILevel>(level));
        events->InvokePlayerDroppedFromBoat(Ref<Player::IPlayer>(&rider));
        return rider;
    }

    MainCameraData* data = nullptr;
    Ref<Engine::Object> rig, boatObject;
    MainCameraController* ctrl = nullptr;
    State_Camera_FollowPlayer* followPlayer = nullptr;
};

TEST_F(MainCameraTest, OnTheBoatItLeadsByTheBoatsOffsetThenSwingsSmoothlyToTheRidersLead) {
    EXPECT_EQ(rig->Position(), glm::vec3(1, 2, -30));  // where it is put when it is made
    ctrl->Initialize(Ref<Level::ILevel>(level));
    EXPECT_EQ(State(), "State_Camera_FollowBoat");
    EXPECT_EQ(rig->Position(), glm::vec3(-16, 4.5f, -34));  // 4 ahead of the boat, 4 above it, at once

    // A hit on the boat does not shake the camera: the boat state does not hear hits.
    events->InvokePlayerHit({}, 1, Player::PlayerHitType::FallOnWave);
    // Enough frames for a shake to show: the last test sees one after three.
    Frames(5);
    EXPECT_EQ(ctrl->Cam()->object().LocalPosition(), glm::vec3(0));

    events->InvokeLevelMissionStarted();
    Seconds(0.3f);
    // Measured from the boat, so the result holds even if the boat moves. The lead goes from 4 to
    // 7, and the two bounds show that after 0.3 seconds it has left 4 without jumping to 7.
    float lead = rig->Position().x - boatObject->Position().x;
    EXPECT_GT(lead, 4.5f);
    EXPECT_LT(lead, 6.5f);
    Seconds(4);
    EXPECT_NEAR(rig->Position().x - boatObject->Position().x, 7, 0.01f);

    auto& rider = MakeRider({15, 4});
    events->InvokePlayerDroppedFromBoat(Ref<Player::IPlayer>(&rider));
    EXPECT_EQ(State(), "State_Camera_FollowPlayer");
    EXPECT_EQ(ctrl->Player.Get(), &rider);
}

TEST_F(MainCameraTest, InDebugModeItStaysWhereItIs) {
    // Set before Initialize, which is where the first state is chosen.
    debug->SetDebugMode(true);
    ctrl->Initialize(Ref<Level::ILevel>(level));
    EXPECT_EQ(State(), "State_Camera_Debug");
    Seconds(1);
    EXPECT_EQ(rig->Position(), glm::vec3(1, 2, -30));
}

TEST_F(MainCameraTest, TheLeadGrowsWithTheScreensWidth) {
    // Changes the same data object the controller refers to, so the new leads apply without
    // rebuilding the rig.
    data->xDistanceAtMinAspectRatio = 5;
    data->xDistanceAtMaxAspectRatio = 9;
    auto& rider = Riding();
    EXPECT_NEAR(followPlayer->TargetFor(rider).x, 15 + 7.296f, 0.001f);  // 16:9
    Engine::Screen::SetSize(2400, 1080);                                 // 20:9
    // The full 9 ahead of x 15. No frame runs after the resize, so the target is worked out from
    // the screen's present size at each call.
    EXPECT_FLOAT_EQ(followPlayer->TargetFor(rider).x, 24);
    Engine::Screen::SetSize(1200, 1000);  // narrower than 4:3
    // 1200 by 1000 is a ratio of 1.2, yet the lead stays at the minimum, 15 + 5 = 20, instead of
    // shrinking further.
    EXPECT_FLOAT_EQ(followPlayer->TargetFor(rider).x, 20);
}

TEST_F(MainCameraTest, ItsHeightFollowsWhatTheRiderIsDoingAndWhatLiesBeneath) {
    auto& rider = Riding();
    enum class Doing { Riding, Running, Geysir, Gliding, Flying };
    struct Case {
        const char* what;
        Doing doing;
        glm::vec2 at;
        float heightOnWave, vy;
        // Empty means no floor is made for the row.
        std::optional<float> floorTop;
        // The expected target height and smoothing time. For example, from a height of 12 with a
        // speed of -10, falling aims at 10 but gliding only at 11.
        float y, smoothTime;
    } cases[] = {
        {"running over a floor near its feet", Doing::Running, {15, 2}, 0.3f, 0, 1, 8, 0.25f},
        {"running high over a floor far below", Doing::Running, {15, 9}, 1.2f, 0, 1, 9, 0.25f},
        {"in a geyser", Doing::Geysir, {15, -3}, -0.3f, 0, {}, 1, 0.15f},
        {"on the wave over a floor near the sea", Doing::Riding, {15, 1}, 0.1f, 0, 0.5f, 3, 0.25f},
        {"on the wave over a sunken floor", Doing::Riding, {15, 1}, 0.1f, 0, -4, 6, 0.25f},
        // The ray starts above the rider, so its own collider is always met: over open sea no floor decides.
        {"on the wave over open sea", Doing::Riding, {15, 1}, 0.1f, 0, {}, 3, 0.25f},
        {"high on the wave over a floor near the sea", Doing::Riding, {15, 7}, 0.8f, 0, 0.5f, 7, 0.25f},
        // A floor at 2 or above is passed over: the look-ahead decides, 0.5 x 3.
        {"on the wave over a raised floor", Doing::Riding, {15, 6}, 0.7f, 0.5f, 3, 7.5f, 0.25f},
        {"gliding down fast", Doing::Gliding, {15, 12}, 1.2f, -10, {}, 11, 0.25f},
        {"flying up", Doing::Flying, {15, 12}, 1.2f, 6, {}, 12, 0.25f},
        {"falling", Doing::Flying, {15, 12}, 1.2f, -10, {}, 10, 0.25f},
        {"diving with the thumb up", Doing::Riding, {15, -3}, -0.3f, 0, {}, -4, 0.35f},
    };
    for (auto& c : cases) {
        Ref<Engine::Object> floor;
        if (c.floorTop) floor = Floor(*c.floorTop);
        // Gives the new floor a frame before the ray is cast. It runs before the rider is placed,
        // so no step can move the rider between its placing and the checks.
        Frames(1);
        switch (c.doing) {
            case Doing::Running:
                rider.Be<Player::State_Kiroer_Running>();
                break;
            case Doing::Geysir:
                rider.Be<Player::State_Kiroer_Geysir>();
                break;
            case Doing::Gliding:
                rider.Be<Player::State_Kiroer_Gliding>();
                break;
            // Riding and Flying share the in-air state; the rows tell them apart by the height on
            // the wave and the vertical speed.
            default:
                rider.Be<Player::State_Kiroer_InAir>();
                break;
        }
        rider.object().SetPosition({c.at, 0});
        rider.heightOnWave = c.heightOnWave;
        rider.Fly(c.vy);
        // The row's name is printed on failure, since all rows share this line.
        EXPECT_NEAR(followPlayer->TargetFor(rider).y, c.y, 1e-4f) << c.what;
        EXPECT_FLOAT_EQ(followPlayer->SmoothTimeFor(rider), c.smoothTime) << c.what;
        // Removed so that it cannot decide the next row's height; rows without a floor have
        // nothing to destroy.
        if (floor) floor->Destroy();
    }
}

TEST_F(MainCameraTest, FollowingTheRiderItSettlesOnTheTargetShakesOnHitsAndStopsAtTheBoat) {
    auto& rider = Riding({15, 4});
    rider.Be<Player::State_Kiroer_InAir>();
    rider.heightOnWave = 0.5f;
    Seconds(3);
    // Taken after the three seconds, so the rig is compared with the target for where the rider is
    // now.
    glm::vec2 target = followPlayer->TargetFor(rider);
    EXPECT_NEAR(rig->Position().x, target.x, 0.01f);
    EXPECT_NEAR(rig->Position().y, target.y, 0.01f);
    EXPECT_FLOAT_EQ(rig->Position().z, -34);

    events->InvokePlayerHit(Ref<Player::IPlayer>(&rider), 1, Player::PlayerHitType::FallOnWave);
    Frames(3);
    EXPECT_NE(ctrl->Cam()->object().LocalPosition(), glm::vec3(0));
    Seconds(0.5f);
    // Exactly zero, not merely near: a leftover offset would add up over repeated hits.
    EXPECT_EQ(ctrl->Cam()->object().LocalPosition(), glm::vec3(0));  // back on its place on the rig

    // Collected while the camera is on its way somewhere: it stops and rests.
    rider.object().SetPosition({25, 9, 0});
    // Only two frames, so the camera is still far from its new target when the boat event arrives.
    Frames(2);
    events->InvokePlayerEnteredBoat();
    EXPECT_EQ(State(), "State_Camera_Idle");
    Frames(5);
    glm::vec3 stopped = rig->Position();
    // Moved far away, so a camera that still followed would give itself away.
    rider.object().SetPosition({40, 9, 0});
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        // Checked at every frame, because a camera swaying between two places could happen to be
        // back at the first one at the end.
        ASSERT_EQ(rig->Position(), stopped);  // resting, not swaying between its last two steps
    }
}

}  // namespace
