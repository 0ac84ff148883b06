// How a boss fight starts and ends: a boss is current while it is enabled, the fight starts when the
// rider enters the boss zone with one current, and a kill or any release of the boss ends it, disarms
// the rider and lets a held section switch go ahead; a revive in a fight gets the speed back.

#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "creatures/enemies/BossController.h"
#include "rider/player/IPlayer.h"

namespace Kiro::LevelTest {
namespace {

/// A rider that records whether it is armed.
struct ArmedRider : Engine::Component, Player::IPlayer {
    void EnableShooting(bool enable) override { armed = enable; }
    bool armed = true;
};

class BossFightTest : public LevelFixture {
protected:
    void SetUp() override {
        beach = &Section();
        shipwreck = &Section(Gameplay::GameplayZoneType::Shipwreck);
        beach->maxTimeScale = 1;
        Run({beach, shipwreck});
        StartRun();
        events->InvokeLevelMissionStarted();
        ASSERT_TRUE(In<Level::State_Level_Kiroing>()) << Current();
        rider = &Engine::Object::Create("Rider", root)->AddComponent<ArmedRider>();
        game->SetCurrentPlayer(*rider);
    }
    /// A bare boss placed in the level; enabling it makes it the current one.
    Enemies::BossController& Boss() {
        auto boss = Engine::Object::Create("Boss", root);
        return boss->AddComponent<Enemies::BossController>();
    }

    Gameplay::GameplayData* beach = nullptr;
    Gameplay::GameplayData* shipwreck = nullptr;
    ArmedRider* rider = nullptr;
};

TEST_F(BossFightTest, TheZoneStartsAFightOnlyWithABossAndTheKillEndsItAndDisarms) {
    events->InvokePlayerEnteredBoss();
    EXPECT_FALSE(level->IsBossFight()) << "a boss zone without its boss starts nothing";

    auto& boss = Boss();
    EXPECT_EQ(level->CurrentBoss().Get(), &boss);
    EXPECT_FALSE(level->IsBossFight());
    events->InvokePlayerEnteredBoss();
    EXPECT_TRUE(level->IsBossFight());
    const float distance = level->CurrentTotalDistance();
    Frames(10);
    EXPECT_EQ(level->CurrentTotalDistance(), distance) << "the run stands still during the fight";

    boss.Hit(1);  // no health: beaten at once
    EXPECT_TRUE(boss.IsBossKilled());
    EXPECT_FALSE(level->CurrentBoss());
    EXPECT_FALSE(level->IsBossFight());
    EXPECT_FALSE(rider->armed);
    Frames(2);
    EXPECT_GT(level->CurrentTotalDistance(), distance) << "and rides on";
}

TEST_F(BossFightTest, ABossReleasedWithoutAKillAlsoEndsTheFightWhileTheRiderIsDead) {
    auto& boss = Boss();
    events->InvokePlayerEnteredBoss();
    events->InvokePlayerDied({});
    ASSERT_TRUE(In<Level::State_Level_Died>());
    boss.object().Destroy();  // a despawner took it
    Frames(1);
    EXPECT_FALSE(level->CurrentBoss());
    EXPECT_FALSE(level->IsBossFight());
    EXPECT_FALSE(rider->armed) << "a revive does not lead into a fight that cannot end";
}

TEST_F(BossFightTest, RepeatedKillsOfABeatenBossDoNotEndTheNextBossesFight) {
    auto& first = Boss();
    first.Hit(1);
    auto& second = Boss();
    events->InvokePlayerEnteredBoss();
    first.Hit(1);  // hits after death raise the kill again
    EXPECT_EQ(level->CurrentBoss().Get(), &second);
    EXPECT_TRUE(level->IsBossFight());
}

TEST_F(BossFightTest, ASectionSwitchDuringABossWaitsUntilTheBossIsGone) {
    auto& boss = Boss();
    level->GoToNextGameplay();
    EXPECT_EQ(level->Data().Get(), beach) << "held";
    events->InvokePlayerEnteredBoss();
    boss.Hit(1);
    EXPECT_EQ(level->Data().Get(), shipwreck) << "and taken once the boss is beaten";
    level->GoToNextGameplay();
    EXPECT_EQ(level->Data().Get(), beach) << "without a boss it happens at once";
}

TEST_F(BossFightTest, ARevivedRiderInAFightGetsTheSpeedOfItsDeathBack) {
    Frames(5);
    const float atDeath = speed->value;
    ASSERT_GT(atDeath, 0);
    Boss();
    events->InvokePlayerEnteredBoss();
    events->InvokePlayerDied({});
    Seconds(4);
    ASSERT_EQ(speed->value, 0) << "faded out";
    events->InvokePlayerRevived();
    Frames(3);
    EXPECT_EQ(speed->value, atDeath) << "riding does not recompute it during the fight";
}

}  // namespace
}  // namespace Kiro::LevelTest
