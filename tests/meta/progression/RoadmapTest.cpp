// The roadmap as content builds it: a level row's header, glow and lock against the player's level, the
// screen clearing its rows, and a truck's save record.

#include <string>

#include "engine/device/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/MetaFixture.h"
#include "meta/progression/PlayerXPData.h"
#include "meta/progression/RoadmapData.h"
#include "meta/progression/RoadmapScreenController.h"
#include "meta/progression/TruckData.h"
#include "meta/progression/UnlockLevelController.h"
#include "meta/progression/UnlockLevelElementController.h"

using namespace Kiro::Meta;

namespace Kiro::MetaTest {
namespace {

// Gives each test a canvas holding the roadmap screen from the real content and a player record of
// its own. meta.playerXPData points at the same record as xp, so a test sets the player's starting
// level by writing xp.currentLevel before it builds rows.
class RoadmapTest : public MetaFixture {
protected:
    // xp is a reference, so the record has to be made in the initializer list. The record is
    // attached to meta before the screen is created, and one frame runs before a test body starts.
    RoadmapTest() : MetaFixture(KIRO_ASSET_DIR), xp(Make<PlayerXPData>()) {
        Engine::Screen::SetSize(1920, 1080);
        meta.playerXPData = xp;
        canvas = Engine::Object::Create("Canvas");
        canvas->AddComponent<Engine::RectTransform>();
        canvas->AddComponent<Engine::Canvas>().sortingOrder = 50;
        root = runtime.GetAssets().InstantiateNow("meta/roadmap", {canvas, {}, 0, false});
        screen = root->GetComponent<RoadmapScreenController>();
        Frames(1);
    }
    // Puts the row under the screen's own unlockContainer, the container that the clearing test
    // later expects to find empty. Rows differ only in level and name; the truck prefab and the
    // fish sprite are the same for all. screen and screen->data are used unchecked here, so a
    // failed load has to be caught by an assertion beforehand.
    UnlockLevelController& Row(int level, const std::string& name) {
        auto row = runtime.GetAssets().InstantiateNow("meta/roadmap/level-row",
                                                      {screen->unlockContainer, {}, 0, false});
        auto& ctrl = *row->GetComponent<UnlockLevelController>();
        ctrl.Initialize(level, screen->data->truckPrefab, name,
                        Engine::Sprite("creatures/pickups/fish-tuna"));
        return ctrl;
    }

    PlayerXPData& xp;
    Engine::Ref<Engine::Object> canvas, root;
    RoadmapScreenController* screen = nullptr;
};

// The row is built for level 5 while the player is at 3. After that the level reaches the row only
// through the upgrade event, and xp.currentLevel stays 3.
TEST_F(RoadmapTest, ALevelRowIsLockedBelowItsLevelAndGlowsOnIt) {
    ASSERT_TRUE(screen && screen->data);
    EXPECT_EQ(screen->data->allUnlockData.size(), 5u);
    xp.currentLevel = 3;
    auto& row = Row(5, "Beach Bento Truck");
    EXPECT_EQ(row.levelHeaderText->GetText(), "LV 5");
    EXPECT_EQ(row.levelText->GetText(), "5");
    ASSERT_TRUE(row.LevelElementCtrl());
    EXPECT_EQ(row.LevelElementCtrl()->mainNameText->GetText(), "Beach Bento Truck");
    struct Case {
        int playerLevel;
        bool glow, locked;
    };
    // One row goes through all four levels, so each state also has to undo the one before: at 5
    // the lock goes and the glow comes on, at 6 the glow must go out again while the row stays
    // unlocked.
    for (Case c : {Case{3, false, true}, Case{4, false, true}, Case{5, true, false}, Case{6, false, false}}) {
        events->InvokePlayerUpgraded(c.playerLevel);
        EXPECT_EQ(row.levelGlowObj->ActiveSelf(), c.glow) << "player level " << c.playerLevel;
        EXPECT_EQ(row.LevelElementCtrl()->lockedContainerObj->ActiveSelf(), c.locked)
            << "player level " << c.playerLevel;
    }
}

TEST_F(RoadmapTest, TheScreenClearsItsRowsAndHidesByItsBackButton) {
    Row(1, "a");
    Row(2, "b");
    // Both rows exist before this call, so an empty container afterwards means that Initialize
    // removed them. The check comes one frame later and therefore also accepts a removal that is
    // only finished in that frame.
    screen->Initialize(meta);
    Frames(1);
    EXPECT_TRUE(screen->unlockContainer->Children().empty());
    // No frame runs between showing, pressing back and the checks, so both alpha changes have to
    // happen inside the calls themselves.
    screen->Show();
    EXPECT_EQ(screen->canvasGroup->alpha, 1);
    screen->backButton->onClick.Invoke();
    EXPECT_EQ(screen->canvasGroup->alpha, 0);
}

TEST_F(RoadmapTest, ATruckSavesItsLevelAndOneRecordPerLevelAndLoadsOnlyItsLevel) {
    auto& truck = runtime.GetAssets().Data<TruckData>("meta/progression/truck-beach");
    ASSERT_EQ(truck.allTruckLevels.size(), 3u);
    truck.currentLevel = 2;
    std::string json;
    TruckSaveData saved = ThroughJson(truck.Save(), &json);
    // Whitespace is taken out so that the comparison doesn't depend on how the JSON is indented.
    // The three empty objects stand for the truck's three levels: a record is written per level,
    // though it holds no fields.
    std::erase_if(json, [](char c) { return c == ' ' || c == '\n'; });
    EXPECT_EQ(json, R"({"currentLevel":2,"allTruckLevelSaveData":[{},{},{}]})");
    // Neither 0 nor 5 records matches the truck's three levels. Loading must take over
    // currentLevel 4 and still leave three levels, with the second keeping its 2 plate slots, so
    // the length of the saved list may not resize or overwrite the content.
    for (std::size_t records : {0u, 5u}) {
        TruckSaveData other;
        other.currentLevel = 4;
        other.allTruckLevelSaveData.resize(records);
        truck.Load(other);
        EXPECT_EQ(truck.currentLevel, 4);
        EXPECT_EQ(truck.allTruckLevels.size(), 3u) << records << " level records";
        EXPECT_EQ(truck.allTruckLevels[1].activePlateSlots, 2);
    }
    truck.Load(saved);
    EXPECT_EQ(truck.currentLevel, 2);
    truck.ResetToDefault();
    EXPECT_EQ(truck.currentLevel, 1);
}

// A picture to look at: build/<preset>/roadmap.png, five levels for a player at level 3.
TEST_F(RoadmapTest, Picture) {
    std::string whyNot;
    // Without a graphics context the test is skipped, not failed, and GTEST_SKIP leaves the body
    // before anything is drawn.
    if (!Engine::Graphics::EnsureContext(&whyNot)) GTEST_SKIP() << whyNot;
    runtime.GetAssets().InstantiateNow("screens/splash");
    xp.currentLevel = 3;
    const char* names[] = {"Beach Bento Truck", "Sardine Onigiri", "A Second Plate", "Golden Chest",
                           "Shipwreck Bay"};
    for (int level = 1; level <= 5; ++level) Row(level, names[level - 1]);
    screen->Show();
    Seconds(0.3f);
    ASSERT_TRUE(Engine::Graphics::Get().Screenshot(KIRO_BIN_DIR "/roadmap.png"));
}

}  // namespace
}  // namespace Kiro::MetaTest
