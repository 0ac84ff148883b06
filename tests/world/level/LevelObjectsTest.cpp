// Level objects: their cached services, the despawners at the level's edges, the loader's clearing and
// container, and the section goal.

#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "core/assets/PoolManager.h"
#include "engine/assets/Assets.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "rider/player/IPlayer.h"
#include "world/level/LevelDespawnerOnTrigger.h"
#include "world/level/LevelObject.h"
#include "world/level/LevelSectionGoalController.h"
#include "world/segment/SegmentObjectData.h"

namespace Kiro::LevelTest {
namespace {

// Works with real templates from the test content, so that components and asset holds behave as
// they do for spawned objects.
class LevelObjectsTest : public LevelFixture {
protected:
    /// An instance of a test template (a level object with a box collider, or a plain box).
    Engine::Ref<Engine::Object> Spawn(const char* path, glm::vec3 at,
                                      Engine::Ref<Engine::Object> parent = {}) {
        // The instance is there when the call returns. Without a parent it stands outside the
        // level root.
        Engine::Placement placement;
        placement.parent = parent;
        placement.position = at;
        return Engine::Assets::Get().InstantiateNow(path, placement);
    }
};

// The first crate is made before there is a level and finds just the game; the second is made
// after the root has filed its parts. Enabling the root is enough, Initialize is not needed.
TEST_F(LevelObjectsTest, ALevelObjectFindsTheRunsServicesAndLivesWithoutThem) {
    Start();
    auto outside = Spawn("level-test/crate", {0, 0, 0});
    auto* object = outside->GetComponent<Level::LevelObject>();
    ASSERT_TRUE(object);
    EXPECT_TRUE(object->Coll());
    EXPECT_EQ(object->GameCtrl().Get(), game);
    EXPECT_FALSE(object->LevelCtrl()) << "no run";
    EXPECT_FALSE(object->WaveCtrl());

    BuildLevel();
    root->SetActive(true);
    auto inside = Spawn("level-test/crate", {0, 0, 0});
    object = inside->GetComponent<Level::LevelObject>();
    EXPECT_EQ(object->LevelCtrl().Get(), level);
    EXPECT_EQ(object->WaveCtrl().Get(), wave);
}

TEST_F(LevelObjectsTest, TheDespawnerReleasesLevelObjectsThatLeaveItAndNothingElse) {
    Start();
    auto edge = Engine::Object::Create("Despawner");
    edge->AddComponent<Engine::BoxCollider2D>().SetTrigger(true);
    // Two units wide around x = 0, so the trigger spans -1 to 1. The crate starts clear of it at
    // 3, has its centre on or between the edges at 1, 0 and -1, and is out on the far side by -3.
    edge->GetComponent<Engine::BoxCollider2D>()->SetSize({2, 20});
    edge->AddComponent<Level::LevelDespawnerOnTrigger>();

    auto crate = Spawn("level-test/crate", {3, 0, 0});
    auto scenery = Spawn("level-test/rock", {3, 0, 0});
    // Taken after the crate was made, so it includes the crate's own hold; one less at the end
    // means the instance was released through the assets and not merely destroyed.
    const int holds = Engine::Assets::Get().Holds("level-test/crate");
    Frames(2);
    // Both scroll left through the despawner.
    for (float x : {1.0f, 0.0f, -1.0f}) {
        crate->SetPosition({x, 0, 0});
        scenery->SetPosition({x, 0, 0});
        // Gives the physics time to notice each move. One jump from 3 to -3 would never touch the
        // trigger, and there would be no leaving to react to.
        Frames(2);
        EXPECT_TRUE(crate) << "entering or inside is not leaving, at " << x;
    }
    for (float x : {-2.0f, -3.0f}) {
        // The crate may be gone after the step to -2 already, so it is moved only while it exists.
        // The scenery takes both steps and has to survive them.
        if (crate) crate->SetPosition({x, 0, 0});
        scenery->SetPosition({x, 0, 0});
        Frames(2);
    }
    EXPECT_FALSE(crate) << "released once it has left";
    EXPECT_EQ(Engine::Assets::Get().Holds("level-test/crate"), holds - 1);
    EXPECT_TRUE(scenery) << "not a level object";
}

// Covers the cases that are easy to miss: a crate that is switched off, and one whose parent is a
// crate that is released as well. The three holds must come down to exactly 0, so the nested one
// is given back too.
TEST_F(LevelObjectsTest, ClearLevelTakesEveryLevelObjectBelowTheLoaderInactiveOnesToo) {
    BuildLevel();
    Start();
    root->SetActive(true);
    auto container = loader->gameplayContainerTrans;
    auto segment = Spawn("level-test/crate", {0, 0, 0}, container);
    auto sleeping = Spawn("level-test/crate", {5, 0, 0}, container);
    sleeping->SetActive(false);
    auto nested = Spawn("level-test/crate", {0, 2, 0}, segment);
    // Placed directly in the container and not under a crate, since it would otherwise go with its
    // parent.
    auto rock = Spawn("level-test/rock", {0, 0, 0}, container);

    loader->ClearLevel();
    // Lets the removal take effect before the references are checked.
    Frames(1);
    EXPECT_FALSE(segment);
    EXPECT_FALSE(sleeping);
    EXPECT_FALSE(nested);
    EXPECT_TRUE(rock);
    EXPECT_EQ(Engine::Assets::Get().Holds("level-test/crate"), 0);
}

// The position is replaced, not shifted: y = 4 and z = 5 become 0 as well.
TEST_F(LevelObjectsTest, TheGameplayContainerIsPlacedAlongX) {
    BuildLevel();
    loader->gameplayContainerTrans->SetPosition({3, 4, 5});
    loader->SetGameplayContainerPos(-12);
    EXPECT_EQ(loader->gameplayContainerTrans->Position(), glm::vec3(-12, 0, 0));
}

// Lets the loader's routine run by itself, without initialising the level, and counts asset holds
// to see what it loaded.
class LevelLoaderTest : public LevelObjectsTest {
protected:
    Engine::Ref<Segment::SegmentObjectData> Segment(const char* path) {
        auto& segment = Make<Segment::SegmentObjectData>();
        segment.assetRef = Engine::TemplateRef(path);
        return segment;
    }
    /// Runs the loader over the run's sections; the progress it showed each frame, until it ended.
    std::vector<float> Load() {
        std::vector<float> progress;
        // The routine runs up to its first wait within this call, so the first reading shows the
        // progress before any frame has passed.
        auto handle = loader->StartRoutine(loader->LoadLevelAssets(game->currentGameplays));
        progress.push_back(loader->LevelObjsLoadedPercentage());
        // The limit of 60 frames keeps a routine that does not end from hanging the test; the
        // check after the loop reports it instead.
        for (int i = 0; i < 60 && handle.IsRunning(); ++i) {
            Frames(1);
            progress.push_back(loader->LevelObjsLoadedPercentage());
        }
        EXPECT_FALSE(handle.IsRunning());
        return progress;
    }
    int Holds(const char* path) { return Engine::Assets::Get().Holds(path); }
};

// Five references are collected, but segment-a appears twice and segment-d is loaded beforehand,
// which leaves three loads. The progress counts in thirds of those and not in fifths.
TEST_F(LevelLoaderTest, EachStartAndFishSegmentLoadsOnceOneAfterAnother) {
    auto& beach = Section();
    auto& wreck = Section(Gameplay::GameplayZoneType::Shipwreck);
    beach.segmentForLevelStart = Segment("level-test/segment-a");
    wreck.segmentForLevelStart = Segment("level-test/segment-a");  // shared
    beach.fishCollectSegmentsToSpawn = {Segment("level-test/segment-b"), Segment("level-test/segment-c")};
    wreck.fishCollectSegmentsToSpawn = {Segment("level-test/segment-d")};
    beach.basicSegmentsToSpawn = {Segment("level-test/crate")};  // not a start or fish segment
    Run({&beach, &wreck});
    BuildLevel();
    Start();
    root->SetActive(true);
    // Loaded by the test itself, and given a frame to finish. The single hold expected on
    // segment-d at the end is this one.
    auto preloaded = Engine::Assets::Get().LoadTemplate(Engine::TemplateRef("level-test/segment-d"));
    Frames(1);

    const std::vector<float> progress = Load();
    EXPECT_EQ(progress, (std::vector<float>{0, 1 / 3.0f, 2 / 3.0f, 1})) << "three loads, one a frame";
    for (const char* path : {"level-test/segment-a", "level-test/segment-b", "level-test/segment-c"})
        EXPECT_EQ(Holds(path), 1) << path;
    EXPECT_EQ(Holds("level-test/segment-d"), 1) << "loaded already: not again";
    EXPECT_EQ(Holds("level-test/crate"), 0);
}

// With no loads there is nothing to divide by, and the progress must be 1 rather than stay at 0,
// or a screen waiting for it would not move on.
TEST_F(LevelLoaderTest, NothingToLoadGoesFromNoneStraightToAll) {
    auto& beach = Section();
    Run({&beach});
    BuildLevel();
    Start();
    root->SetActive(true);
    const std::vector<float> progress = Load();
    EXPECT_EQ(progress.front(), 1) << "finished within the call, up to its end-of-frame wait";
    EXPECT_EQ(progress.back(), 1);
}

// The same loader runs twice over the same section, with only the played flag changed in between.
// The fixture sets that flag to true, so the first run loads nothing.
TEST_F(LevelLoaderTest, TheTutorialsFirstBasicSegmentLoadsOnlyWhileTheTutorialIsUnplayed) {
    tutorial->basicSegmentsToSpawn = {Segment("level-test/segment-a"), Segment("level-test/segment-b")};
    Run({tutorial});
    BuildLevel();
    Start();
    root->SetActive(true);
    Load();
    EXPECT_EQ(Holds("level-test/segment-a"), 0) << "played already";

    gameData->isOnWaveTutorialPlayed = false;
    Load();
    EXPECT_EQ(Holds("level-test/segment-a"), 1);
    EXPECT_EQ(Holds("level-test/segment-b"), 0) << "only the first";
}

TEST_F(LevelLoaderTest, ThePoolsProgressIsShownToo) {
    BuildLevel();
    auto& pool = Part<ZUB::Pool::PoolManager>("Pool", *root);
    // Set before the root is enabled, because the loader listens to the pool from then until it is
    // disabled. The last value heard stays after that.
    loader->poolManager = pool;
    Start();
    root->SetActive(true);
    pool.LoadedPercentChanged.Invoke(0.25f);
    EXPECT_FLOAT_EQ(loader->LevelObjsLoadedPercentage(), 0.25f);
    root->SetActive(false);
    pool.LoadedPercentChanged.Invoke(0.75f);
    EXPECT_FLOAT_EQ(loader->LevelObjsLoadedPercentage(), 0.25f) << "not heard while disabled";
}

// Repeats are kept here, so the loading routine has to drop them itself, as it does for the
// segment two sections share. The function is static and needs no level.
TEST_F(LevelLoaderTest, SegmentReferencesAreListedInOrderWithDuplicates) {
    auto a = Segment("level-test/segment-a");
    const auto refs =
        Level::LevelLoader::GetAssetRefsFromSegmentData({a, Segment("level-test/segment-b"), a});
    ASSERT_EQ(refs.size(), 3u);
    EXPECT_EQ(refs[0].Path(), "level-test/segment-a");
    EXPECT_EQ(refs[1].Path(), "level-test/segment-b");
    EXPECT_EQ(refs[2].Path(), "level-test/segment-a");
}

// Overrides the position alone; the interface has defaults for the rest.
struct StandingRider : Engine::Component, Player::IPlayer {
    glm::vec2 PlayerPos() override { return pos; }
    glm::vec2 pos{15, 0};
};

// The rider stands at x = 15, so the goal is 85 units away at 100 and 44 at 59; the alarm distance
// lies between the two.
TEST_F(LevelObjectsTest, TheSectionGoalNotesOnceThatTheRiderIsNear) {
    Start();
    auto goal = Engine::Object::Create("Goal");
    goal->SetPosition({100, 0, 0});
    auto& ctrl = goal->AddComponent<Level::LevelSectionGoalController>();
    Frames(1);
    // Having no current rider is a normal case: the goal's frame passes without an alarm.
    EXPECT_FALSE(ctrl.AlarmCalled()) << "no rider";
    auto& rider = services->AddComponent<StandingRider>();
    game->SetCurrentPlayer(Engine::Ref<Player::IPlayer>(&rider));
    Frames(1);
    EXPECT_FALSE(ctrl.AlarmCalled()) << "85 units away";
    goal->SetPosition({59, 0, 0});
    Frames(1);
    EXPECT_TRUE(ctrl.AlarmCalled());
    // The goal is still near the rider, but no frame runs after it is enabled again, so the check
    // sees the cleared flag before it can be set anew.
    goal->SetActive(false);
    goal->SetActive(true);
    EXPECT_FALSE(ctrl.AlarmCalled()) << "cleared when enabled";
}

}  // namespace
}  // namespace Kiro::LevelTest
