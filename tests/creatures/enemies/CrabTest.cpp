// The walking crab with its real template on ground made here: it takes hold of the ground and rides
// it, stands and walks by turns, walks at its placement's pace, and turns at the ground's end and at
// crab walls.

#include "core/game/GameData.h"
#include "creatures/EnemiesFixture.h"
#include "creatures/enemies/CrabController.h"
#include "creatures/enemies/CrabData.h"
#include "creatures/enemies/CrabDataOverride.h"
#include "creatures/enemies/CrabInvisbleWall.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/time/Time.h"

namespace Kiro::EnemiesTest {
namespace {

class CrabTest : public EnemiesFixture {
protected:
    CrabTest() : EnemiesFixture(KIRO_ASSET_DIR) {
        gameData->enemyWarningMeterPrefab =
            Engine::Assets::Get().Data<Game::GameData>("game/game").enemyWarningMeterPrefab;
    }

    /// Solid ground whose top is at y 0, `width` wide, centred on x.
    Engine::Ref<Engine::Object> Ground(float x, float width) {
        auto ground = Engine::Object::Create("Ground", levelObject);
        ground->SetPosition({x, -0.5f, 0});
        ground->AddComponent<Engine::BoxCollider2D>().SetSize({width, 1});
        return ground;
    }
    /// A crab on the ground at x, standing 1 s and walking 2 s by turns, started and facing `dir`.
    Enemies::CrabController& Crab(float x, float dir = 1) {
        crabObject = Spawn("creatures/enemies/crab", {x, 0, 0});
        auto* crab = crabObject->GetComponent<Enemies::CrabController>();
        auto data = crab->Data.As<Enemies::CrabData>();
        data->minMaxIdleTime = {1, 1};
        data->minMaxWalkTime = {2, 2};
        data->minMaxWalkSpeed = {2, 2};
        Frames(2);
        crab->SetCurrentWalkDir({dir, 0, 0});
        t0 = Engine::Time::Now();
        return *crab;
    }
    std::string State() const {
        auto* crab = crabObject ? crabObject->GetComponent<Enemies::CrabController>() : nullptr;
        return crab ? StateOf(crab->Fsm().Get()) : std::string("released");
    }
    void Until(double t) {
        while (Engine::Time::Now() - t0 < t - 1e-6) Frames(1);
    }
    Enemies::CrabInvisbleWall& Wall(float x) {
        auto wall = Engine::Object::Create("CrabWall", levelObject);
        wall->SetPosition({x, 1, 0});
        wall->AddComponent<Engine::BoxCollider2D>().SetTrigger(true);
        return wall->AddComponent<Enemies::CrabInvisbleWall>();
    }

    Engine::Ref<Engine::Object> crabObject;
    double t0 = 0;
};

TEST_F(CrabTest, ItTakesHoldOfItsGroundAndStandsAndWalksByTurns) {
    auto ground = Ground(0, 40);
    auto& crab = Crab(0);
    EXPECT_EQ(crab.CurrentColl().Get(), ground->GetComponent<Engine::Collider2D>());
    EXPECT_EQ(crab.object().Parent(), ground.Get());
    std::vector<std::string> seen;
    for (double t : {0.9, 1.1, 2.9, 3.1, 3.9, 4.1}) {
        Until(t);
        seen.push_back(State());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"State_Crab_Idle", "State_Crab_Walk", "State_Crab_Walk",
                                              "State_Crab_Idle", "State_Crab_Idle", "State_Crab_Walk"}));
    EXPECT_NEAR(crab.object().Position().y, 0, 1e-3f) << "its feet on the ground's top";

    // Carried with its ground, also while it stands.
    Until(6.2);
    ASSERT_EQ(State(), "State_Crab_Idle");
    const float x = crab.object().Position().x;
    ground->Translate({-3, 0, 0}, true);
    Frames(1);
    EXPECT_NEAR(crab.object().Position().x, x - 3, 1e-3f);
}

TEST_F(CrabTest, APlacementsPaceHoldsRightAndKeepsUpWithTheRunLeft) {
    Ground(0, 60);
    level->speedMultiplier = 2;
    auto& crab = Crab(0);
    crab.OverrideCtrl()->overrideSettings = true;
    crab.OverrideCtrl()->speedMultiplier = 1.5f;
    Until(1.5);  // walking since 1 s
    float x = crab.object().Position().x;
    Until(2.5);
    EXPECT_NEAR(crab.object().Position().x - x, 1.5f, 0.05f);
    crab.SetCurrentWalkDir({-1, 0, 0});
    x = crab.object().Position().x;
    Until(2.9);
    EXPECT_NEAR(crab.object().Position().x - x, -1.2f, 0.06f) << "1.5 x 2 units a second";
}

TEST_F(CrabTest, ItTurnsBackAtTheEndOfItsGround) {
    Ground(0, 10);  // from -5 to 5
    auto& crab = Crab(1);
    float furthest = 0;
    for (Until(1.05); Engine::Time::Now() - t0 < 2.9; Frames(1))
        furthest = std::max(furthest, crab.object().Position().x);
    EXPECT_LT(crab.CurrentWalkDir().x, 0) << "it turned";
    EXPECT_NEAR(furthest, 4, 0.1f) << "as its right edge passed the end";
}

TEST_F(CrabTest, ASlopeSteeperThanFortyDegreesUnderItsLeadingEdgeTurnsItBack) {
    for (const float degrees : {45.0f, 38.0f}) {
        // Flat to x 2, then a slope up at that angle.
        auto ground = Engine::Object::Create("Ground", levelObject);
        const float rise = 6 * std::tan(glm::radians(degrees));
        ground->AddComponent<Engine::PolygonCollider2D>().SetPoints(
            {{-10, -1}, {14, -1}, {14, rise}, {8, rise}, {2, 0}, {-10, 0}});
        auto& crab = Crab(-1);
        // Walking right at 2 units a second from 1 s, its right edge passes the foot at 2 s.
        Until(2.1);
        EXPECT_EQ(crab.CurrentWalkDir().x, degrees > 40 ? -1 : 1) << degrees << " degrees";
        Engine::Assets::Get().ReleaseInstance(*crabObject);
        ground->Destroy();
        Frames(1);
    }
}

TEST_F(CrabTest, CrabWallsTurnItBackInsideThem) {
    Ground(15, 60);
    struct Case {
        float x, dir, expected;
    };
    for (const Case& c : {Case{8, -1, 1}, Case{22, 1, -1}, Case{15, -1, -1}, Case{15, 1, 1}}) {
        auto& left = Wall(9);    // right edge at x 10
        auto& right = Wall(21);  // left edge at x 20
        auto& crab = Crab(c.x, c.dir);
        crab.OverrideCtrl()->leftWall = Engine::Ref<Enemies::CrabInvisbleWall>(&left);
        crab.OverrideCtrl()->rightWall = Engine::Ref<Enemies::CrabInvisbleWall>(&right);
        Until(1.1);
        EXPECT_EQ(crab.CurrentWalkDir().x, c.expected) << "from x " << c.x;
        Engine::Assets::Get().ReleaseInstance(*crabObject);
        left.object().Destroy();
        right.object().Destroy();
        Frames(1);
    }
}

TEST_F(CrabTest, ItHurtsTheRiderThatRunsIntoIt) {
    Ground(0, 40);
    auto& crab = Crab(0);
    MoveRider(crab.object().Position() + glm::vec3(0, 0.8f, 0));
    Frames(3);
    EXPECT_EQ(rider->hits, 1);
}

}  // namespace
}  // namespace Kiro::EnemiesTest
