// The puffer fish with its real content: where it pops up, how it bobs in place, the rhythm of its shots
// and when it leaves, with its data and with a placement's override.

#include <set>

#include "core/game/GameData.h"
#include "creatures/EnemiesFixture.h"
#include "creatures/enemies/PufferFishController.h"
#include "creatures/enemies/PufferFishDataOverride.h"
#include "engine/time/Time.h"

namespace Kiro::EnemiesTest {
namespace {

class PufferFishTest : public EnemiesFixture {
protected:
    PufferFishTest() : EnemiesFixture(KIRO_ASSET_DIR) {
        gameData->enemyWarningMeterPrefab =
            Engine::Assets::Get().Data<Game::GameData>("game/game").enemyWarningMeterPrefab;
    }

    /// A puffer at viewport x 1.15 (it pops up at once), run until it starts to shoot; its clock starts
    /// there.
    Enemies::PufferFishController& Attacking(float y = 3, bool overrideOn = false) {
        pufferObject = Spawn("creatures/enemies/puffer-fish", {13, y, 0});
        auto* puffer = pufferObject->GetComponent<Enemies::PufferFishController>();
        puffer->OverrideCtrl()->overrideSettings = overrideOn;
        for (int i = 0; i < 300 && State() != "State_Puffer_Attack"; ++i) Frames(1);
        EXPECT_EQ(State(), "State_Puffer_Attack");
        t0 = Engine::Time::Now();
        return *puffer;
    }
    std::string State() const {
        auto* puffer = pufferObject ? pufferObject->GetComponent<Enemies::PufferFishController>() : nullptr;
        return puffer ? StateOf(puffer->Fsm().Get()) : std::string("released");
    }
    /// Runs until `t` seconds after it began to shoot, counting the bullets that came out.
    void Until(double t) {
        while (Engine::Time::Now() - t0 < t - 1e-6) {
            Frames(1);
            std::set<const Engine::Object*> now;
            for (auto& child : levelObject->Children())
                if (child->Name() == "AimedBullet(Clone)") now.insert(child.get());
            for (const auto* bullet : now) shots += bullets.contains(bullet) ? 0 : 1;
            bullets = std::move(now);
        }
    }
    int Bullets() const { return shots; }

    Engine::Ref<Engine::Object> pufferObject;
    double t0 = 0;
    std::set<const Engine::Object*> bullets;  // those out in the last frame
    int shots = 0;
};

TEST_F(PufferFishTest, ItPopsUpNineTenthsAcrossTwoUnderTheWaveTopAndBobsThereNeverHigher) {
    wave->height = 8;
    auto& puffer = Attacking(-4);                         // wherever it was placed
    EXPECT_NEAR(puffer.object().Position().x, 8, 1e-3f);  // viewport x 0.9
    EXPECT_NEAR(puffer.object().Position().y, 6, 0.01f);
    float lowest = 6, highest = -10;
    while (Engine::Time::Now() - t0 < 4) {
        Frames(1);
        lowest = std::min(lowest, puffer.object().Position().y);
        highest = std::max(highest, puffer.object().Position().y);
        EXPECT_NEAR(puffer.object().Position().x, 8, 1e-3f);
    }
    EXPECT_LE(highest, 6.0f);
    EXPECT_LT(lowest, 5.5f) << "it bobs";
}

TEST_F(PufferFishTest, WithItsDataItShootsEveryTwoSecondsAndLeavesAfterTen) {
    Attacking();
    // Each shot comes 0.35 s into its clip; the one that would start at 10 s is not begun.
    const std::vector<std::pair<double, int>> shots = {{2.3, 0},  {2.45, 1}, {4.3, 1}, {4.45, 2},
                                                       {6.45, 3}, {8.45, 4}, {9.95, 4}};
    for (const auto& [t, n] : shots) {
        Until(t);
        EXPECT_EQ(Bullets(), n) << "at " << t << " s";
    }
    Until(9.95);
    EXPECT_EQ(State(), "State_Puffer_Attack");
    Until(10.05);
    EXPECT_EQ(State(), "State_Puffer_MoveOut");
    Until(11.5);
    EXPECT_EQ(State(), "released");
    EXPECT_EQ(Bullets(), 4);
}

TEST_F(PufferFishTest, APlacementsOverrideSendsItOffAfterSevenAndDropsAShotNotYetFired) {
    Attacking(3, true);
    Until(6.95);
    EXPECT_EQ(State(), "State_Puffer_Attack");
    Until(7.05);
    EXPECT_EQ(State(), "State_Puffer_MoveOut");
    Until(7.5);
    EXPECT_EQ(Bullets(), 3) << "the shot begun at 6 s was fired, none after";
}

TEST_F(PufferFishTest, ItsBallFliesAtTheRiderAndHurts) {
    MoveRider({-4, 4, 0});
    auto& body = rider->object().AddComponent<Engine::Rigidbody2D>();
    body.SetBodyType(Engine::BodyType::Kinematic);
    Attacking();
    Until(2.4);
    ASSERT_EQ(Bullets(), 1);
    EXPECT_EQ(rider->hits, 0);
    Until(4.4);
    EXPECT_EQ(rider->hits, 1);
}

}  // namespace
}  // namespace Kiro::EnemiesTest
