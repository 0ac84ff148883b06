// The meta scene's surroundings: the root finding its environment, the fish dump's single pass, the
// truck levels, the camera's glide, and a location's save record with and without a truck.

#include "../MetaFixture.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "meta/flow/LocationData.h"
#include "meta/flow/MetaCameraController.h"
#include "meta/flow/MetaController.h"
#include "meta/flow/MetaEnvironmentController.h"
#include "meta/flow/MetaUIController.h"
#include "meta/progression/TruckData.h"

namespace Kiro::MetaTest {
namespace {

using namespace Kiro::Meta;

// Adds nothing to the base fixture: these tests build their small scenes by hand and load no
// templates.
class MetaEnvironmentTest : public MetaFixture {};

TEST_F(MetaEnvironmentTest, InitializeTakesTheFirstEnvironmentAmongTheRootsChildren) {
    auto root = Engine::Object::Create("Meta");
    // The root stays off while it is put together, so its components come alive with the screen
    // reference and both environments in place.
    root->SetActive(false);
    auto& ctrl = root->AddComponent<MetaController>();
    ctrl.metaUICtrl = Engine::Object::Create("Canvas", root)->AddComponent<MetaUIController>();
    auto container = Engine::Object::Create("Environment", root);
    // Beach is created before Shipwreck and so comes first in child order. Both sit one level
    // below the container, so the search has to go deeper than the root's direct children.
    auto& first = Engine::Object::Create("Beach", container)->AddComponent<MetaEnvironmentController>();
    Engine::Object::Create("Shipwreck", container)->AddComponent<MetaEnvironmentController>();
    root->SetActive(true);
    // Switching the root on does not choose an environment; that happens in Initialize.
    EXPECT_FALSE(ctrl.CurrentEnvCtrl());
    ctrl.Initialize();
    EXPECT_EQ(ctrl.CurrentEnvCtrl().Get(), &first);
    ctrl.UpdradeTruck();  // the truck has nothing to upgrade yet; the screens are set up again
    Frames();
    EXPECT_EQ(ctrl.CurrentEnvCtrl().Get(), &first);
}

TEST_F(MetaEnvironmentTest, TheFishDumpPlaysOnePassOfALoopingAnimationThenHides) {
    Engine::AnimatorController controller;
    Engine::AnimatorStateData dump;
    dump.name = "Dump";
    // A looping state never ends by itself, so hiding has to go by the length of one pass, here
    // 0.5 s.
    dump.loop = true;
    dump.clip.duration = 0.5f;
    Engine::ClipTrack track;
    track.property = Engine::ClipProperty::PositionX;
    dump.clip.tracks.push_back(track);
    controller.states.push_back(dump);

    auto& env = Engine::Object::Create("Environment")->AddComponent<MetaEnvironmentController>();
    auto fishDump = Engine::Object::Create("FishDump", env.object());
    // The object starts hidden and gets its animator and controller before ShowFishDump switches
    // it on, so the animation is ready to play at that moment.
    fishDump->SetActive(false);
    auto& anim = fishDump->AddComponent<Engine::Animator>();
    anim.controller = controller;
    env.fishDumpAnim = anim;

    env.ShowFishDump();
    EXPECT_TRUE(fishDump->ActiveSelf());
    // 0.3 s lies inside the 0.5 s pass; the next step brings the total to 0.7 s, past its end.
    Seconds(0.3f);
    EXPECT_TRUE(fishDump->ActiveSelf());
    Seconds(0.4f);
    EXPECT_FALSE(fishDump->ActiveSelf());
    Seconds(1);
    EXPECT_FALSE(fishDump->ActiveSelf());  // the loop does not bring it back
}

TEST_F(MetaEnvironmentTest, UpdateTruckLevelHidesEveryLevel) {
    auto& env = Engine::Object::Create("Environment")->AddComponent<MetaEnvironmentController>();
    env.UpdateTruckLevel();  // no levels: nothing to do
    for (const char* name : {"Level1", "Level2", "Level3"})
        env.allTruckLevels.push_back(Engine::Object::Create(name, env.object()));
    // One level is hidden beforehand, so a call that merely flipped each level would bring this
    // one back and fail the check.
    env.allTruckLevels[1]->SetActive(false);
    env.UpdateTruckLevel();
    for (auto& level : env.allTruckLevels) EXPECT_FALSE(level->ActiveSelf()) << level->Name();
}

TEST_F(MetaEnvironmentTest, TheCameraGlidesToTheTargetsWorldPosition) {
    auto& cameraCtrl = Engine::Object::Create("MetaCamera")->AddComponent<MetaCameraController>();
    cameraCtrl.cam = cameraCtrl.object().AddComponent<Engine::Camera>();
    auto parent = Engine::Object::Create("Views");
    parent->SetPosition({1, 0, 0});
    // The target hangs under a moved parent, so its local and world positions differ: (1, 0, 0) +
    // (2, 3, -4) = (3, 3, -4). A glide to the local position would end one unit off in x.
    auto gears = Engine::Object::Create("GearsView", parent);
    gears->SetLocalPosition({2, 3, -4});
    cameraCtrl.TransitionTo(*gears, 1.2f);
    // Halfway through the 1.2 s glide the camera must not have arrived, which rules out a jump.
    // After 1.4 s in all it must be there.
    Seconds(0.6f);
    EXPECT_NE(cameraCtrl.object().Position(), glm::vec3(3, 3, -4));
    Seconds(0.8f);
    EXPECT_NEAR(cameraCtrl.object().Position().x, 3, 1e-4f);
    EXPECT_NEAR(cameraCtrl.object().Position().y, 3, 1e-4f);
    EXPECT_NEAR(cameraCtrl.object().Position().z, -4, 1e-4f);
}

TEST_F(MetaEnvironmentTest, ALocationKeepsItsRoundsShardsOwnershipAndTruckThroughSaveLoadAndReset) {
    // The location refers to this object rather than to a copy: the reset and the load below both
    // change the level read here. It is declared first and so outlives the location.
    TruckData truck;
    truck.currentLevel = 3;
    LocationData beach;
    EXPECT_FLOAT_EQ(beach.value, 100);
    EXPECT_FLOAT_EQ(beach.rewardProbability, 50);
    EXPECT_EQ(beach.neededShards, 100);
    EXPECT_EQ(beach.rewardOutputAmount, 1);
    beach.isPurchasedDefault = true;
    beach.truckData = truck;
    beach.playRounds = 7;
    beach.collectedShards = 40;
    beach.isPurchased = true;

    // The record holds its own values, so the reset that follows cannot alter it and it can bring
    // everything back afterwards.
    LocationSaveData record = ThroughJson(beach.Save());
    EXPECT_TRUE(record.hasTruckSaveData);
    EXPECT_EQ(record.truckSaveData.currentLevel, 3);
    beach.ResetToDefault();
    EXPECT_EQ(beach.playRounds, 0);
    EXPECT_EQ(beach.collectedShards, 0);
    EXPECT_TRUE(beach.isPurchased);  // the item's purchased default
    EXPECT_EQ(truck.currentLevel, 1);
    // The reset left this true through its default, so it is cleared by hand; otherwise the check
    // after Load would pass without the record restoring anything.
    beach.isPurchased = false;
    beach.Load(record);
    EXPECT_EQ(beach.playRounds, 7);
    EXPECT_EQ(beach.collectedShards, 40);
    EXPECT_TRUE(beach.isPurchased);
    EXPECT_EQ(truck.currentLevel, 3);
}

TEST_F(MetaEnvironmentTest, ALocationWithoutATruckSavesNoTruckRecord) {
    LocationData cove;
    cove.playRounds = 2;
    cove.collectedShards = 15;
    cove.isPurchased = true;
    LocationSaveData record = ThroughJson(cove.Save());
    EXPECT_FALSE(record.hasTruckSaveData);
    // A fresh location, so the rounds, shards and ownership checked below can have come only from
    // the record.
    LocationData loaded;
    loaded.Load(record);
    EXPECT_EQ(loaded.playRounds, 2);
    EXPECT_EQ(loaded.collectedShards, 15);
    EXPECT_TRUE(loaded.isPurchased);

    // A record without a truck record leaves the truck of the location loading it as it is.
    TruckData truck;
    // Level 2 is neither the 1 that a reset gives nor a value in the record, so any write to the
    // truck during Load would show.
    truck.currentLevel = 2;
    LocationData withTruck;
    withTruck.truckData = truck;
    withTruck.Load(record);
    EXPECT_EQ(truck.currentLevel, 2);
}

}  // namespace
}  // namespace Kiro::MetaTest
