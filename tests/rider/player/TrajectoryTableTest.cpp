// The ride's trajectories, one row per physics step, written to build/.../trajectories/ for looking at:
// climbing, dropping, gliding, diving, a ramp and a geyser, each from a fixed start.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "rider/player/RideFixture.h"
#include "world/mechanics/GeysirController.h"

using namespace Kiro::Player;

namespace Kiro::PlayerTest {
namespace {

class TrajectoryTableTest : public RideFixture {
protected:
    struct Row {
        int step;
        float y, v, h;
        std::string state;
    };
    /// Runs `steps` physics steps and writes them as a table; returns the rows.
    std::vector<Row> Record(const std::string& name, int steps, const std::function<void(int)>& input = {}) {
        std::vector<Row> rows;
        for (int i = 0; i < steps; ++i) {
            if (input) input(i);
            Steps(1);
            rows.push_back({i + 1, Y(), VelocityY(), body->HeightOnWave(), StateName()});
        }
        std::filesystem::path dir = std::filesystem::path(KIRO_BIN_DIR) / "trajectories";
        std::filesystem::create_directories(dir);
        std::ofstream out(dir / (name + ".csv"));
        out << "step,y,velocity,height on wave,state\n";
        for (auto& r : rows)
            out << r.step << ',' << r.y << ',' << r.v << ',' << r.h << ',' << r.state << '\n';
        return rows;
    }
};

TEST_F(TrajectoryTableTest, ClimbingDroppingGlidingAndDivingFollowTheThumb) {
    PlaceAt(2);
    body->Rb()->SetVelocity({0, 0});
    Press();
    Enter<State_Kiroer_OnWaveGoingUp>();
    auto climb = Record("climbing", 100);
    EXPECT_EQ(climb.back().state, "State_Kiroer_InAir") << "held, the rider flies off the top";
    EXPECT_GT(climb[50].y, climb[10].y);

    Release();
    PlaceAt(6);
    body->Rb()->SetVelocity({0, 0});
    Enter<State_Kiroer_OnWaveGoingDown>();
    auto drop = Record("dropping", 100);
    EXPECT_EQ(drop.back().state.rfind("State_Kiroer_Diving", 0), 0u) << drop.back().state;

    PlaceAt(wave->height + 8);
    body->Rb()->SetVelocity({0, 0});
    Enter<State_Kiroer_InAir>();
    auto glide = Record("gliding", 100, [this](int i) {
        if (i == 2) Press();
    });
    EXPECT_EQ(glide[50].state, "State_Kiroer_Gliding");
    EXPECT_GT(glide[50].v, -3) << "a glide sinks slowly";

    Release();
    PlaceAt(-1);
    body->Rb()->SetVelocity({0, -5});
    Enter<State_Kiroer_DivingDown>();
    auto dive = Record("diving", 220, [this](int i) {
        if (i == 40) Press();
    });
    EXPECT_LT(dive[39].y, -2);
    EXPECT_EQ(dive.back().state, "State_Kiroer_InAir") << "held, the rider comes up and flies on";
}

TEST_F(TrajectoryTableTest, ARampThrowsTheRiderAndAGeyserCarriesItUp) {
    // The ramp stands on the wave near its top; the rider leaves it once above the wave.
    PlaceAt(8);
    body->Rb()->SetVelocity({0, 0});
    body->EnteredRamp(12);
    auto ramp = Record("ramp", 120, [this](int) {
        if (body->IsInRamp() && body->HeightOnWave() > 1) body->ExitedRamp();
    });
    float peak = 0;
    for (auto& r : ramp) peak = std::max(peak, r.y);
    EXPECT_NEAR(peak, 8 + 12 * 12 / 40.0f, 0.3f) << "v^2 / 2g under -20";
    EXPECT_EQ(ramp.back().state.rfind("State_Kiroer_OnWave", 0), 0u) << ramp.back().state;

    auto geyser = Engine::Object::Create("Geyser");
    auto& box = geyser->AddComponent<Engine::BoxCollider2D>();
    box.SetTrigger(true);
    box.SetSize({4, 14});
    geyser->SetPosition({25, -1, 0});
    auto& ctrl = geyser->AddComponent<Mechanics::GeysirController>();
    Frames(1);
    PlaceAt(-4);
    body->Rb()->SetVelocity({0, 0});
    Enter<State_Kiroer_DivingDown>();
    body->EnteredGeysir(Engine::Ref<Mechanics::GeysirController>(&ctrl));
    // The geyser scrolls in with the course and lets the rider go once it has passed.
    auto lift = Record("geyser", 250, [&](int) {
        geyser->SetPosition(geyser->Position() - glm::vec3(0.1f, 0, 0));
        if (body->CurrentGeysirCtrl() && box.Bounds().max.x < 15) body->ExitedGeysir({});
    });
    bool thrown =
        std::any_of(lift.begin(), lift.end(), [](const Row& r) { return r.state == "State_Kiroer_InAir"; });
    EXPECT_TRUE(thrown) << "the geyser throws the rider out of the wave";
}

}  // namespace
}  // namespace Kiro::PlayerTest
