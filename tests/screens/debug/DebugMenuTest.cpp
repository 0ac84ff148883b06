// The debug menu from the real overlay: it freezes the game and gives back the scale it found, both
// resets write the new flags before the game starts over at time scale 1 with the mini shop closed, and
// the readout's time and play-time formats.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/ISaveLoad.h"
#include "core/services/ServiceLocator.h"
#include "engine/device/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "meta/shop/IMiniShop.h"
#include "online/OnlineFixture.h"
#include "screens/debug/DebugMenue.h"
#include "screens/debug/LevelDebugUIController.h"
#include "screens/debug/LogConsole.h"
#include "screens/overlay/OverlayUIController.h"
#include "world/segment/RandomSet.h"

namespace {

using Kiro::UI::DebugMenue;
using ZUB::Common::ServiceLocator::ServiceLocator;

/// Records the save calls with the flags the game data held at each.
class RecordingSave : public Engine::Component, public Kiro::Save::ISaveLoad {
public:
    // Must be set before the first Save or ResetData, since both go through it without a check.
    // The fixture does so right after adding the service.
    Kiro::Game::GameData* data = nullptr;
    std::vector<std::string> calls;
    bool IsLoaded() override { return true; }
    // Notes the value the flag has at the time of the call, which shows whether the menu wrote its
    // flags before or after saving.
    void Save() override {
        calls.push_back(data->isMetaKiroTutorialPlayed ? "save played" : "save unplayed");
    }
    void Load() override {}
    // Clears the tutorial flags as a reset of the save does, so a later "save played" can only
    // come from flags the menu set after the reset.
    void ResetData() override {
        data->isMetaKiroTutorialPlayed = data->isOnWaveTutorialPlayed = data->isMetaChestTutorialPlayed =
            false;
        data->isFastForwardMaximumUnlocked = false;
        calls.emplace_back("reset");
    }
    void LoadRemoteConfig() override {}
};

class OpenMiniShop : public Engine::Component, public Kiro::Meta::IMiniShop {
public:
    // Starts open, so that a reset which forgets to hide the shop is noticed.
    bool active = true;
    bool IsActive() const override { return active; }
    void Hide() override { active = false; }
    void Show(Kiro::Meta::CurrencyType, int) override { active = true; }
};

class DebugMenuTest : public Kiro::OnlineTest::OnlineFixture {
protected:
    // Both services are registered before the overlay is created, so they are there whenever its
    // controllers look them up. The save gets the fixture's game data, the same flags the tests
    // read.
    DebugMenuTest() : OnlineFixture(KIRO_ASSET_DIR) {
        save = &AddService<RecordingSave>();
        save->data = &gameData;
        miniShop = &AddService<OpenMiniShop>();
        ServiceLocator::Current()->Register<Kiro::Save::ISaveLoad>(save);
        ServiceLocator::Current()->Register<Kiro::Meta::IMiniShop>(miniShop);
        root = runtime.GetAssets().InstantiateNow("screens/overlay");
        overlay = root->GetComponent<Kiro::UI::OverlayUIController>();
        menu = overlay->debugMenueCtrl.Get();
        Frames(1);
    }
    // The time scale is global and outlives the fixture. Without this, a test that stops while the
    // menu is open would leave the next one frozen.
    ~DebugMenuTest() override { Engine::Time::SetScale(1); }
    // Goes through the overlay's own button, so the link from the button to the menu is tested as
    // well.
    void Open() { overlay->debugBtn->onClick.Invoke(); }

    RecordingSave* save = nullptr;
    OpenMiniShop* miniShop = nullptr;
    Engine::Ref<Engine::Object> root;
    Kiro::UI::OverlayUIController* overlay = nullptr;
    DebugMenue* menu = nullptr;
};

TEST_F(DebugMenuTest, ClosingGivesBackTheScaleFoundAtOpeningEvenAFrozenOne) {
    // The frozen case tells restoring apart from simply setting 1: with a found scale of 0,
    // closing must leave the game at 0.
    for (float found : {1.0f, 0.0f}) {
        // A new scale counts from the next frame.
        Engine::Time::SetScale(found);
        Frames(1);
        Open();
        Frames(1);
        EXPECT_TRUE(menu->object().ActiveSelf());
        EXPECT_FLOAT_EQ(Engine::Time::Scale(), 0);
        menu->closeButton->onClick.Invoke();
        Frames(1);
        EXPECT_FALSE(menu->object().ActiveSelf());
        EXPECT_FLOAT_EQ(Engine::Time::Scale(), found);
    }
}

TEST_F(DebugMenuTest, OpeningShowsTheFlagsWithoutChangingThem) {
    gameData.isOnWaveTutorialPlayed = true;
    gameData.isMetaChestTutorialPlayed = false;
    Open();
    EXPECT_TRUE(menu->isOnWaveTutorialPlayedToggle->IsOn());
    EXPECT_FALSE(menu->isMetaChestTutorialPlayedToggle->IsOn());
    EXPECT_TRUE(gameData.isOnWaveTutorialPlayed);
    // The flag follows the switch at once; neither closing the menu nor a reset is needed.
    menu->isMetaChestTutorialPlayedToggle->SetIsOn(true);
    EXPECT_TRUE(gameData.isMetaChestTutorialPlayed) << "a switch writes its flag";
}

TEST_F(DebugMenuTest, BothResetsSaveTheirFlagsAndLeaveTheGameRunningWithTheMiniShopClosed) {
    struct Case {
        // A pointer to member lets one loop press either button on the same menu.
        Engine::Ref<Engine::Button> DebugMenue::* button;
        bool played;
        const char* saved;
    };
    // Turning the tutorials off means marking them as played, so the "off" button goes with true
    // and the "on" button with false.
    const Case cases[] = {{&DebugMenue::resetButtonTutorialOff, true, "save played"},
                          {&DebugMenue::resetButtonTutorialOn, false, "save unplayed"}};
    for (const auto& c : cases) {
        save->calls.clear();
        miniShop->active = true;
        // Set to true before each press, since the first case leaves it false and the check below
        // would then prove nothing in the second.
        gameData.isFastForwardMaximumUnlocked = true;
        // Opened over the frozen game of a paused run or an open mini shop.
        Engine::Time::SetScale(0);
        Frames(1);
        Open();
        (menu->*c.button)->onClick.Invoke();
        Frames(1);
        // The order is the point: the reset comes first, then the flags are written, then saved.
        // Flags written before the reset, or after the save, would be recorded as "save unplayed"
        // in the first case.
        EXPECT_EQ(save->calls, (std::vector<std::string>{"reset", c.saved}));
        EXPECT_EQ(gameData.isMetaKiroTutorialPlayed, c.played);
        EXPECT_EQ(gameData.isOnWaveTutorialPlayed, c.played);
        EXPECT_EQ(gameData.isMetaChestTutorialPlayed, c.played);
        EXPECT_FALSE(gameData.isFastForwardMaximumUnlocked);
        EXPECT_FALSE(miniShop->active);
        EXPECT_FALSE(menu->object().ActiveSelf());
        // Closing the menu would give back the scale it found, here 0, so a reset has to set 1
        // itself.
        EXPECT_FLOAT_EQ(Engine::Time::Scale(), 1) << "the new start-up is not left frozen";
    }
}

TEST(DebugFormatsTest, PlayTimeAndLevelTimeKeepTheirUnitsInRange) {
    // 3725 s is 1 h, 2 min and 5 s; the seconds are dropped. The next value is one second short of
    // three days and must not round up to them.
    EXPECT_EQ(DebugMenue::FormatPlaytime(3725), "0d 1h 2m");
    EXPECT_EQ(DebugMenue::FormatPlaytime(2 * 86400 + 23 * 3600 + 59 * 60 + 59), "2d 23h 59m");
    using Kiro::UI::LevelDebugUIController;
    EXPECT_EQ(LevelDebugUIController::FormatLevelTime(59 * 60 + 59), "59:59");
    // There is no hours field and the minutes wrap at 60: 61 minutes show as 01:00, the same as
    // one minute. Fractions are cut, not rounded, so 7.9 s shows as 00:07.
    EXPECT_EQ(LevelDebugUIController::FormatLevelTime(61 * 60), "01:00");
    EXPECT_EQ(LevelDebugUIController::FormatLevelTime(7.9f), "00:07");
}

TEST(LogConsoleTest, TheNewestLinesShowOldestFirstMarkedAndCutBetweenCharacters) {
    Engine::Log::Info("console one");
    Engine::Log::Warning("console two");
    // The accented letter takes two bytes. With a limit of 15 and three dots, 12 bytes are left
    // for text: "console caf" fills 11, and the twelfth would be the first half of that letter.
    Engine::Log::Info("console caf\xc3\xa9 and more");
    EXPECT_EQ(Kiro::UI::LogConsole::NewestLines(3, 80),
              "console one\nWARNING console two\nconsole caf\xc3\xa9 and more");
    // The cut would fall inside the two bytes of the last letter: the whole letter goes.
    EXPECT_EQ(Kiro::UI::LogConsole::NewestLines(1, 15), "console caf...");
}

// A segment's readout names the difficulty set shown and what each random set in it shows.
TEST_F(DebugMenuTest, TheSegmentReadoutNamesTheSetShownAndTheRandomChoices) {
    using Kiro::UI::LevelDebugUIController;
    // Builds a container with two difficulty sets, Easy and Hard, and a random set Reef of three
    // choices inside Hard.
    auto container = Engine::Object::Create("Difficulty");
    auto easy = Engine::Object::Create("Easy", container);
    auto hard = Engine::Object::Create("Hard", container);
    auto reef = Engine::Object::Create("Reef", hard);
    for (const char* name : {"A", "B", "C"}) Engine::Object::Create(name, reef);
    reef->AddComponent<Kiro::Segment::RandomSet>();  // with no chooser it switches all of its own off
    // Switched on only after the component is added, which turns the choices off. C stays off and
    // must be missing from the readout.
    reef->Find("A")->SetActive(true);
    reef->Find("B")->SetActive(true);
    // With Easy off, Hard is the one set left active, and so the one named.
    easy->SetActive(false);
    EXPECT_EQ(LevelDebugUIController::DescribeSegment("Beach Start(Clone)", container.Get()),
              "Beach, SET Hard, RAND  A B")
        << "two blanks stand between RAND and A";
    // Now no set is active, which reads "zero". Without a container at all, the place of the name
    // stays empty but its leading blank remains. The segment's name is cut to "Beach" with or
    // without the clone suffix.
    hard->SetActive(false);
    EXPECT_EQ(LevelDebugUIController::DescribeSegment("Beach Start", container.Get()), "Beach, SET zero");
    EXPECT_EQ(LevelDebugUIController::DescribeSegment("Beach Start", nullptr), "Beach, SET ");
}

}  // namespace
