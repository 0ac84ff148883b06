// Object spawners: what fires them, where the placed object lands, booster pruning, the fish auto-spawner's
// choice; and the high-score markers with their dormant distance spawner.

#include "core/game/GameplayData.h"
#include "creatures/enemies/CrabData.h"
#include "creatures/enemies/CrabDataOverride.h"
#include "creatures/enemies/CrabInvisbleWall.h"
#include "creatures/enemies/FlyingCrabData.h"
#include "creatures/enemies/PiranhaData.h"
#include "creatures/enemies/PufferFishData.h"
#include "creatures/enemies/PufferFishDataOverride.h"
#include "creatures/enemies/SmallJellyData.h"
#include "creatures/enemies/TorpedoFishData.h"
#include "creatures/pickups/BirdData.h"
#include "creatures/pickups/FishData.h"
#include "creatures/pickups/FlyingFishData.h"
#include "engine/render/Draw.h"
#include "meta/economy/GameModifierData.h"
#include "rider/player/IPlayer.h"
#include "world/level/LevelObject.h"
#include "world/mechanics/RampData.h"
#include "world/spawner/DistanceHighscoreSpawner.h"
#include "world/spawner/FishAutoSpawnerController.h"
#include "world/spawner/LevelHighScoreController.h"
#include "world/spawner/ObjectSpawner.h"
#include "world/spawner/SpawnerFixture.h"

namespace Kiro::SpawnerTest {
namespace {

using Spawner::ObjectSpawner;

// An empty IPlayer that can be put on an object. The distance spawner's test makes one the game's
// current player and asks nothing else of it.
class FakeRider : public Engine::Component, public Player::IPlayer {};

class ObjectSpawnerTest : public SpawnerFixture {
protected:
    // Prepares what the tests share: ramp data with a stretch factor of 1.5 and a trigger box that
    // plays the activator. The base constructor has already run, so levelObject and the services
    // exist here.
    ObjectSpawnerTest() {
        ramp = &Make<Mechanics::RampData>();
        ramp->assetRef = Engine::TemplateRef("seg/ramp");
        ramp->speed = 1.5f;
        activator = Engine::Object::Create("ObjectActivator", levelObject);
        // Kept inactive outside Touch, so that spawners can be built inside its box without being
        // fired at once.
        activator->SetActive(false);
        auto& box = activator->AddComponent<Engine::BoxCollider2D>();
        box.SetTrigger(true);
        // Wide enough to hold the spawners at x 5 and x 25 together, so the tests never have to
        // move the activator.
        box.SetSize({200, 200});
    }
    /// A spawner at x under a parent of that name, holding the ramp.
    template <class T = ObjectSpawner>
    T& Placed(const char* name, glm::vec3 at, const char* parentName = "Segment") {
        // Each call makes a parent of its own, because the parent's name can change how the object
        // is placed. The spawner stays inactive until its childData and trigger are in place, so
        // it is never live half built. T may be a derived spawner, as in the fish test.
        auto parent = Engine::Object::Create(parentName, levelObject);
        auto spawnerObject = Engine::Object::Create(name, parent);
        spawnerObject->SetPosition(at);
        spawnerObject->SetActive(false);
        auto& s = spawnerObject->AddComponent<T>();
        // The rotation of 30 and the scale of 2 differ from the defaults, so the first test can
        // read them back from the placed object and know they came from here.
        s.childData = Segment::ChildData(*ramp, parent, at, 30, glm::vec3(2));
        spawnerObject->AddComponent<Engine::BoxCollider2D>().SetTrigger(true);
        spawnerObject->SetActive(true);
        return s;
    }
    // One pass of the activator: three frames with the box active for the contact and the
    // placement, then one frame with it gone. Because the box goes inactive in between, a second
    // call makes a new contact and does not just prolong the first.
    void Touch() {
        activator->SetActive(true);
        Step(3);
        activator->SetActive(false);
        Step(1);
    }
    // Reads the container that the fixture gave the spawner as gameplayContainer. Objects already
    // marked for destruction can still be among its children, so they are left out. The pointers
    // are good only until the objects are destroyed.
    std::vector<Engine::Object*> Placements() const {
        std::vector<Engine::Object*> out;
        for (auto& c : gameplay->Children())
            if (!c->IsBeingDestroyed()) out.push_back(c.get());
        return out;
    }

    Mechanics::RampData* ramp = nullptr;
    Engine::Ref<Engine::Object> activator;
};

TEST_F(ObjectSpawnerTest, TheActivatorFiresASpawnerOnceAndTheObjectLandsStretchedFromTheDropOffPoint) {
    struct Case {
        float x;
        const char* parent;
        // The expected world x. Both stretched cases lie 10 from the drop-off point and give 15 +
        // 10 * 1.5 = 30, so the side is lost and only the distance counts. Under the pattern
        // parent 25 stays 25.
        float landed;
    };
    // 10 right of the drop-off point at 15 with the ramp's 1.5: 15 right; left of it: mirrored; a pattern
    // keeps the placed layout.
    for (Case c : {Case{25, "Segment", 30}, Case{5, "Segment", 30}, Case{25, "Pattern_Arc", 25}}) {
        auto& s = Placed("Spawner", {c.x, 2, 0}, c.parent);
        Touch();
        // A spawner that fired again would leave a second object, which the count of one below
        // would catch.
        Touch();  // fired already
        auto placed = Placements();
        ASSERT_EQ(placed.size(), 1u) << c.x;
        EXPECT_FLOAT_EQ(placed[0]->Position().x, c.landed) << c.x;
        EXPECT_FLOAT_EQ(placed[0]->Position().y, 2);
        EXPECT_FLOAT_EQ(placed[0]->LocalScale().x, 2);
        EXPECT_FLOAT_EQ(placed[0]->Rotation(), 30);
        // Compares references and not values: the placed object must point to the very data that
        // the spawner held.
        EXPECT_EQ(placed[0]->GetComponent<Level::LevelObject>()->Data,
                  Engine::Ref<Level::LevelObjectData>(ramp));
        EXPECT_TRUE(s.ObjectSpawned());
        // The placed object goes, and the spawner with its parent. The frame after that lets the
        // destruction finish, so the next case starts with an empty container and no old spawner
        // inside the activator's box.
        placed[0]->Destroy();
        s.object().Parent()->Destroy();
        Step(1);
    }
}

TEST_F(ObjectSpawnerTest, OffsetFactorsComeFromTheExactTypeOfTheData) {
    auto& fish = Make<Pickup::Fish::FishData>();
    fish.minMaxSpeed = {1, 2};
    auto& flyingFish = Make<Pickup::FlyingFishData>();  // a fish, placed by its own pace
    // The same range as the plain fish, so a lookup that treated this as any other fish would
    // return 1.5 and not the expected 0.7.
    flyingFish.minMaxSpeed = {1, 2};
    flyingFish.xSpeed = 0.7f;
    auto& bird = Make<Pickup::BirdData>();
    bird.speedMultiplier = 0.8f;
    auto& piranha = Make<Enemies::PiranhaData>();
    piranha.minMaxSpeed = {0.4f, 0.6f};
    auto& jelly = Make<Enemies::SmallJellyData>();
    jelly.speedMultiplier = 0.9f;
    auto& flyingCrab = Make<Enemies::FlyingCrabData>();
    flyingCrab.speedMultiplier = 0.5f;
    auto& plain = Make<Level::LevelObjectData>();
    struct Factor {
        const Level::LevelObjectData* data;
        float k;
    };
    for (Factor f :
         {Factor{&fish, 1.5f}, Factor{&flyingFish, 0.7f}, Factor{&bird, 0.8f}, Factor{&piranha, 0.5f},
          Factor{&jelly, 0.9f}, Factor{&flyingCrab, 0.5f}, Factor{ramp, 1.5f}, Factor{&plain, 1}})
        EXPECT_FLOAT_EQ(ObjectSpawner::OffsetFactor(*f.data), f.k) << typeid(*f.data).name();
    struct Case {
        float size;
        int order;
    };
    // Three bands of size: 6 gives -17, 4 and 5.5 give -19, 2 and 3 give -21. The sizes 5.5 and 4
    // hold the middle band from both ends.
    for (Case c : {Case{6, -17}, Case{5.5f, -19}, Case{4, -19}, Case{3, -21}, Case{2, -21}})
        EXPECT_EQ(ObjectSpawner::FishSortingOrder(c.size), c.order) << c.size;
}

TEST_F(ObjectSpawnerTest, BoosterSpawnersAreDroppedByTheModifiersChanceUnlessTheRunHasIt) {
    auto& modifier = Modifier(Meta::GameModifierType::GameModifierExtraBoosters);
    // The two spawners differ only in their names, so the name alone decides which one may be
    // pruned. The mixed case here must still count as a booster.
    auto& booster = Placed("Spawner_BOOSTer", {25, 0, 0});
    auto& coin = Placed("Spawner_Coin", {25, 0, 0});
    struct Case {
        float percentage;
        bool pruned;
    };
    for (Case c : {Case{100, true}, Case{0, false}}) {
        modifier.extraBoostersPercentage = c.percentage;
        // The answer is drawn anew on each call, so one call would prove little. At 100 and at 0
        // percent none of the twenty may differ.
        for (int i = 0; i < 20; ++i) EXPECT_EQ(booster.CanPruneBooster(), c.pruned);
        EXPECT_FALSE(coin.CanPruneBooster());
    }
    modifier.extraBoostersPercentage = 50;
    int pruned = 0;
    for (int i = 0; i < 1000; ++i) pruned += booster.CanPruneBooster() ? 1 : 0;
    // A thousand draws at one half have a standard deviation of about 16, so a margin of 80 is
    // five of them and a chance failure is very unlikely.
    EXPECT_NEAR(pruned, 500, 80);

    modifier.extraBoostersPercentage = 100;
    Touch();  // dropped: it stays unfired
    EXPECT_FALSE(booster.ObjectSpawned());
    // The saved entry needs only its type for the run to count as having the modifier. The
    // percentage is still 100, so the change in the answer comes from this entry alone.
    meta->allSavedGameModifiers.push_back({});
    meta->allSavedGameModifiers.back().type = Meta::GameModifierType::GameModifierExtraBoosters;
    EXPECT_FALSE(booster.CanPruneBooster());  // the run has the modifier: every booster comes
    // The same spawner can still fire because being dropped did not mark it as spawned.
    Touch();
    EXPECT_TRUE(booster.ObjectSpawned());
}

// Weights are constant curves, so the level's time has no influence on the draw. The sky fish is
// listed only in the sky's data and the three others only in the wave's, so the fish returned
// tells which list was used.
TEST_F(ObjectSpawnerTest, TheFishAutoSpawnerDrawsByHeightBandAndWeight) {
    auto& settings = Make<Gameplay::GameplayFishSettings>();
    section->fishSettingsBase = settings;
    std::vector<Pickup::Fish::FishData*> fish;
    for (float weight : {0.0f, 0.3f, 0.7f}) {
        auto& f = Make<Pickup::Fish::FishData>();
        f.assetRef = Engine::TemplateRef("seg/ramp");
        fish.push_back(&f);
        Gameplay::FishUnlockData entry;
        entry.fishData = f;
        entry.fishLockCurve = Engine::Curve::Constant(weight);
        settings.allFishOnWaveData.unlockedFish.push_back(entry);
    }
    auto& sky = Make<Pickup::Fish::FishData>();
    Gameplay::FishUnlockData skyEntry;
    skyEntry.fishData = sky;
    skyEntry.fishLockCurve = Engine::Curve::Constant(1);
    settings.allFishInSkyData.unlockedFish.push_back(skyEntry);

    auto& onWave = Placed<Spawner::FishAutoSpawnerController>("FishSpawner", {25, 0, 0});  // y 0: the wave
    auto& above = Placed<Spawner::FishAutoSpawnerController>("FishSpawner", {25, 10, 0});
    auto& below = Placed<Spawner::FishAutoSpawnerController>("FishSpawner", {25, -3, 0});
    Step(1);
    std::map<Pickup::Fish::FishData*, int> chosen;
    // With weights 0, 0.3 and 0.7 the 400 draws should split into 0, 120 and 280. The standard
    // deviation is about 9, so the margin of 40 is over four of them. A fish never drawn has no
    // entry, and reading it below yields 0.
    for (int i = 0; i < 400; ++i) chosen[onWave.GetUnlockedFishData().Get()]++;
    EXPECT_EQ(chosen[fish[0]], 0);
    EXPECT_NEAR(chosen[fish[1]], 120, 40);
    EXPECT_NEAR(chosen[fish[2]], 280, 40);
    EXPECT_EQ(above.GetUnlockedFishData().Get(), &sky);
    EXPECT_FALSE(below.GetUnlockedFishData());  // no fish under water: nothing is created
    // Removes the ramp that Placed had put in, so the check after SetSpawnerData shows that no
    // fish was filled in.
    below.childData = {};
    below.SetSpawnerData();
    EXPECT_FALSE(below.childData.data);
}

TEST_F(ObjectSpawnerTest, AMarkerPassedAnnouncesItselfAndGoes) {
    auto marker = Engine::Assets::Get().InstantiateNow("seg/marker", {gameplay, glm::vec3(0), 0, true});
    Engine::Ref<Level::LevelHighScoreController> passed;
    events->PlayerPassedHighscore().Subscribe(
        levelObject.Get(), 1, [&](Engine::Ref<Level::LevelHighScoreController> m) { passed = m; });
    auto* ctrl = marker->GetComponent<Level::LevelHighScoreController>();
    // Called by hand, with null for the argument, so neither a rider nor a collision is needed.
    // The event must arrive inside this call, since it is checked before the next frame.
    ctrl->OnPlayerEntered(nullptr);
    EXPECT_EQ(passed.Get(), ctrl);
    Step(1);
    // The reference reads as empty once the object is gone, which takes up to one frame.
    EXPECT_FALSE(marker);
}

TEST_F(ObjectSpawnerTest, TheDistanceSpawnerIsDormantAndOnceArmedPlacesOneMarkerPerEntry) {
    section->allHighscores = {{{}, "Mia", 100}, {{}, "Leo", 200}};
    auto rider = Engine::Object::Create("Rider");
    game->SetCurrentPlayer(Engine::Ref<Player::IPlayer>(&rider->AddComponent<FakeRider>()));
    auto spawnerObject = Engine::Object::Create("Highscores", levelObject);
    spawnerObject->SetActive(false);
    spawnerObject->SetPosition({100, 0, 0});
    auto& highscores = spawnerObject->AddComponent<Spawner::DistanceHighscoreSpawner>();
    highscores.highscorePrefab = Engine::TemplateRef("seg/marker");
    spawnerObject->SetActive(true);
    int goals = 0, reached = 0;
    events->LevelHighscoreGoalSpawned().Subscribe(
        levelObject.Get(), 1, [&](Engine::Ref<Level::LevelHighScoreController>) { ++goals; });
    events->PlayerReachedNewHighscore().Subscribe(levelObject.Get(), 1, [&] { ++reached; });

    // Already beyond the 15 at which the first marker falls due, so the count of zero shows a
    // dormant spawner and not one that is still waiting.
    level->distance = 50;
    Step(5);
    EXPECT_EQ(goals, 0);  // nothing arms it in the game
    highscores.Initialize();
    level->distance = 14;  // 100 is due at 100 - (100 - 15) = 15
    Step(3);
    EXPECT_EQ(goals, 0);
    level->distance = 15;
    Step(5);
    EXPECT_EQ(goals, 1);
    EXPECT_EQ(spawnerObject->ChildCount(), 1u);  // one marker, however long it took to load
    spawnerObject->Child(0).GetComponent<Level::LevelHighScoreController>()->OnPlayerEntered(nullptr);
    EXPECT_EQ(highscores.CurrentHighscoreIndex, 1);
    // The lead is the spawner's x less the drop-off point's, 100 - 15 = 85, so the entry at 200
    // falls due at 200 - 85 = 115.
    level->distance = 115;
    Step(5);
    EXPECT_EQ(goals, 2);
    // The first marker was destroyed after it was passed, so child 0 is now the second one.
    spawnerObject->Child(0).GetComponent<Level::LevelHighScoreController>()->OnPlayerEntered(nullptr);
    // Two markers were passed but the event came once: it belongs to the whole list and not to
    // each entry.
    EXPECT_EQ(reached, 1);
    // Far beyond both entries, to show that a finished list places nothing more.
    level->distance = 1000;
    Step(5);
    EXPECT_EQ(goals, 2);
}

TEST_F(ObjectSpawnerTest, APlacementsTuningGoesToTheCreatureItMakes) {
    auto& crab = Make<Enemies::CrabData>();
    auto& puffer = Make<Enemies::PufferFishData>();
    auto spawnerObject = Engine::Object::Create("Spawner", levelObject);
    auto& s = spawnerObject->AddComponent<ObjectSpawner>();
    auto& wall = Engine::Object::Create("Wall", levelObject)->AddComponent<Enemies::CrabInvisbleWall>();
    auto& crabTuning = spawnerObject->AddComponent<Enemies::CrabDataOverride>();
    crabTuning.overrideSettings = true;
    crabTuning.speedMultiplier = 1.5f;
    crabTuning.leftWall = Engine::Ref<Enemies::CrabInvisbleWall>(&wall);
    auto& pufferTuning = spawnerObject->AddComponent<Enemies::PufferFishDataOverride>();
    pufferTuning.overrideSettings = true;
    pufferTuning.moveOutAfter = 4;

    // Carries both kinds of tuning with their defaults, so the test can see which one
    // SetOverrideData fills. The type of childData.data makes that choice.
    auto instance = Engine::Object::Create("Creature", levelObject);
    auto& crabGot = instance->AddComponent<Enemies::CrabDataOverride>();
    auto& pufferGot = instance->AddComponent<Enemies::PufferFishDataOverride>();
    s.childData.data = Engine::Ref<Level::LevelObjectData>(&crab);
    s.SetOverrideData(*instance);
    EXPECT_TRUE(crabGot.overrideSettings);
    EXPECT_EQ(crabGot.speedMultiplier, 1.5f);
    EXPECT_EQ(crabGot.leftWall.Get(), &wall);
    // The spawner's own tuning has no right wall, so the copy must have none either.
    EXPECT_FALSE(crabGot.rightWall);
    EXPECT_FALSE(pufferGot.overrideSettings) << "only the tuning of the creature's own kind";
    s.childData.data = Engine::Ref<Level::LevelObjectData>(&puffer);
    s.SetOverrideData(*instance);
    EXPECT_TRUE(pufferGot.overrideSettings);
    EXPECT_EQ(pufferGot.moveOutAfter, 4);

    // No field is set, so 0.6 is the factor of freshly made torpedo data.
    auto& torpedo = Make<Enemies::TorpedoFishData>();
    EXPECT_FLOAT_EQ(ObjectSpawner::OffsetFactor(torpedo), 0.6f) << "placed by its deep-swim pace";
}

}  // namespace
}  // namespace Kiro::SpawnerTest
