// The enemy base: the warning marker's request and life, the drifters' and piranha's moves, and how
// hits kill an enemy and a boss.

#include "core/events/EventController.h"
#include "creatures/EnemiesFixture.h"
#include "creatures/enemies/BossController.h"
#include "creatures/enemies/PiranhaController.h"
#include "creatures/enemies/WarningSignController.h"
#include "engine/time/Time.h"

namespace Kiro::EnemiesTest {
namespace {

class EnemyTest : public EnemiesFixture {};

TEST_F(EnemyTest, TheMarkerIsAskedForOnceATenthOfAScreenBeyondTheEdgeAndGoesPastTwoThirds) {
    speed->value = 10;
    auto crab = Spawn("crab", {20, 2, 0});  // viewport x 1.5; the crab goes 5 units a second
    int requestedAt = -1, releasedAt = -1;
    Engine::Ref<Engine::Object> marker;
    for (int frame = 0; frame < 240 && releasedAt < 0; ++frame) {
        Frames(1);
        const int n = Markers(*crab);
        EXPECT_LE(n, 1);
        if (n == 1 && requestedAt < 0) {
            requestedAt = frame;
            marker = Engine::Ref<Engine::Object>(crab->Find("Warning(Clone)"));
            // Over the middle of the crab's 2-unit-high box, at full size, its visuals 2.08 above.
            EXPECT_EQ(marker->LocalPosition(), glm::vec3(0, 1, 0));
            EXPECT_EQ(marker->LocalScale(), glm::vec3(1));
            EXPECT_FLOAT_EQ(marker->Find("Visual")->LocalPosition().y, 2.08f);
            EXPECT_TRUE(crab->GetComponent<Enemies::EnemyController>()->WarningSignCtrl());
        }
        if (requestedAt >= 0 && !marker) releasedAt = frame;
    }
    // Requested when x drops below 12 (after 1.6 s), it arrives a frame later; released when the
    // marker passes x 3 (after 3.4 s).
    EXPECT_NEAR(requestedAt / 60.0f, 1.6f, 2.5f / 60);
    EXPECT_NEAR(releasedAt / 60.0f, 3.4f, 2.5f / 60);
    // Back beyond the edge and in again: never a second one.
    crab->SetPosition({20, 2, 0});
    Seconds(3);
    EXPECT_EQ(Markers(*crab), 0);
}

TEST_F(EnemyTest, PausedEnemiesStandStillAndTheMarkerStillGoesAfterThreeRealSeconds) {
    speed->value = 10;
    auto jelly = Spawn("jelly", {8, 0, 0});  // viewport x 0.9: asks at once
    Frames(2);
    ASSERT_EQ(Markers(*jelly), 1);
    Engine::Time::SetScale(0);
    const float x = jelly->Position().x;
    const double start = Engine::Time::RealNow();
    while (Markers(*jelly) == 1 && Engine::Time::RealNow() - start < 5) Frames(1);
    EXPECT_NEAR(Engine::Time::RealNow() - start, 3, 2.5 / 60);
    EXPECT_EQ(jelly->Position().x, x);
    Engine::Time::SetScale(1);
}

TEST_F(EnemyTest, DriftersAndThePiranhaMoveWithTheLevelSpeed) {
    speed->value = 10;
    auto crab = Spawn("crab", {30, 2, 0});
    auto jelly = Spawn("jelly", {30, 4, 0});
    auto piranha = Spawn("piranha", {30, 6, 0});
    Frames(2);  // started; the piranha's machine too
    const float crabX = crab->Position().x, jellyX = jelly->Position().x, piranhaX = piranha->Position().x;
    Seconds(0.45f);
    EXPECT_EQ(piranha->LocalScale(), glm::vec3(1));
    Seconds(0.1f);
    EXPECT_EQ(piranha->LocalScale(), glm::vec3(0.5f)) << "its size half a second after the machine started";
    Seconds(1.45f);
    EXPECT_NEAR(crabX - crab->Position().x, 10, 1e-3f);
    EXPECT_NEAR(jellyX - jelly->Position().x, 20, 1e-3f);
    EXPECT_NEAR(piranhaX - piranha->Position().x, 20, 1e-3f);
    EXPECT_EQ(crab->Position().y, 2);
    auto* fsm = piranha->GetComponent<Enemies::PiranhaController>()->Fsm().Get();
    EXPECT_EQ(StateOf(fsm), "State_Piranha_Idle");
}

TEST_F(EnemyTest, AnyHitKillsAPlainEnemyAndEveryHitPastZeroKillsAgain) {
    auto jelly = Spawn("jelly", {30, 0, 0});
    auto* enemy = jelly->GetComponent<Enemies::EnemyController>();
    int hits = 0, kills = 0;
    enemy->EnemyHit.Subscribe(levelObject.Get(), 1, [&] { ++hits; });
    enemy->EnemyKilled.Subscribe(levelObject.Get(), 2, [&] { ++kills; });
    enemy->Hit(1);
    enemy->Hit(1);
    EXPECT_EQ(enemy->CurrentHealth(), -2);
    EXPECT_EQ(hits, 2);
    EXPECT_EQ(kills, 2);
}

TEST_F(EnemyTest, ABossHitPastZeroTellsTheHubEachTimeAndANewOneStartsAlive) {
    int bossesKilled = 0;
    events->PlayerKilledBoss().Subscribe(levelObject.Get(), 1, [&] { ++bossesKilled; });
    auto make = [&] {
        auto o = Engine::Object::Create("Boss", levelObject);
        auto& boss = o->AddComponent<Enemies::BossController>();
        boss.Initialize(2);
        return &boss;
    };
    auto* boss = make();
    boss->Hit(1);
    EXPECT_FALSE(boss->IsBossKilled());
    EXPECT_EQ(bossesKilled, 0);
    boss->Hit(1);
    boss->Hit(1);
    boss->Hit(1);
    EXPECT_TRUE(boss->IsBossKilled());
    EXPECT_EQ(bossesKilled, 3);
    EXPECT_EQ(boss->TotalHealth(), 2);

    boss->DespawnBoss();
    Frames(1);
    EXPECT_FALSE(make()->IsBossKilled());
}

}  // namespace
}  // namespace Kiro::EnemiesTest
