// The real game with its real content, driven by the scripted player: a first start reaches the meta
// screen online and offline, a restart keeps the progress, the save has the document's keys in order,
// and damaged saves neither stop the game nor get lost.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "playtest/Player.h"

namespace fs = std::filesystem;

namespace {

// Gives each test its own data folder. Every Play in a test uses that folder, so a later run
// starts from the save an earlier one left or WriteSave planted. The printed and reported texts
// grow over runs until a test clears them.
class FirstStartTest : public ::testing::Test {
protected:
    FirstStartTest() {
        folder = fs::temp_directory_path() /
                 ("kiro-first-start-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The seed can repeat between runs, so a folder left by an interrupted run is emptied
        // before use.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~FirstStartTest() override {
        // The overload with an error code does not throw; an exception leaving a destructor would
        // end the whole test program.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    /// Plays the script on the real game; returns the exit status and keeps what it printed.
    int Play(const std::string& text, bool offline = false) {
        Playtest::PlayOptions options;
        options.assetRoot = KIRO_ASSET_DIR;
        options.dataFolder = folder.string();
        options.offline = offline;
        options.print = [this](std::string_view line) { printed += std::string(line) + "\n"; };
        options.report = [this](std::string_view line) { reported += std::string(line) + "\n"; };
        // The player is local and is destroyed before Play returns, so tests read the folder after
        // that game is gone.
        Playtest::Player player(options);
        return player.Run(Playtest::ParseScript(text), "first-start");
    }
    fs::path SaveFile() const { return folder / "SaveData.json"; }
    // A missing save reads as an empty string, which the JSON parser then rejects with an
    // exception.
    std::string SaveText() const {
        std::ifstream in(SaveFile());
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::vector<fs::path> DamagedCopies() const {
        std::vector<fs::path> found;
        for (auto& entry : fs::directory_iterator(folder))
            if (entry.path().filename().string().starts_with("SaveData.json.damaged-"))
                found.push_back(entry.path());
        return found;
    }
    void WriteSave(const std::string& text) const {
        // Binary mode keeps the bytes exactly as given, which the later comparison with the kept
        // copy depends on.
        std::ofstream out(SaveFile(), std::ios::binary);
        out << text;
    }

    fs::path folder;
    std::string printed, reported;
};

// The keys of the save document, in the order it is written.
const std::vector<std::string> DocumentKeys = {
    "appVersion",           "metaSaveData",         "fridge",          "playerXP",       "gameSaveData",
    "allGameplays",         "levelCollector",       "allCurrencies",   "allCharacters",  "allCustomHeads",
    "allCustomUpperBodies", "allCustomLowerBodies", "allCustomBoards", "allSpecialDeals"};

TEST_F(FirstStartTest, ReachesTheMetaScreenOnlineAndOfflineAndKeepsProgressOverARestart) {
    for (bool offline : {false, true}) {
        SCOPED_TRACE(offline ? "offline" : "online");
        // Both modes share one folder. Without this the offline pass would begin with the online
        // pass's save and would not be a first start.
        fs::remove_all(folder);
        fs::create_directories(folder);
        printed.clear();
        reported.clear();
        const int status = Play(
            "until State_Game_Meta 30\n"
            "set GameController.metaData.allCurrencies[0].availableAmount 4321\n"
            "restart\n"
            "until State_Game_Meta 30\n"
            "expect GameController.metaData.allCurrencies[0].availableAmount == 4321\n"
            "states\n",
            offline);
        // Stops here on failure, because the parsing below needs a complete save.
        ASSERT_EQ(status, Playtest::Passed) << reported << printed;
        EXPECT_NE(printed.find("State_Game_Meta"), std::string::npos) << printed;

        // The ordered type keeps the keys as they stand in the file; the plain json type would
        // sort them and hide a wrong order.
        const auto document = nlohmann::ordered_json::parse(SaveText());
        std::vector<std::string> keys;
        for (auto& item : document.items()) keys.push_back(item.key());
        EXPECT_EQ(keys, DocumentKeys);
        // The script checked the value in the restarted game; this checks that it is in the file
        // as well.
        EXPECT_EQ(document["allCurrencies"][0]["availableAmount"], 4321);
        EXPECT_TRUE(DamagedCopies().empty());
    }
}

TEST_F(FirstStartTest, DamagedSavesStartTheGameAndTheUnreadableOnesSurviveAsACopy) {
    // A good save to cut and bend.
    ASSERT_EQ(Play("until State_Game_Meta 30\n"), Playtest::Passed) << reported;
    // Taking the save from the game itself keeps the cases in step with the current document
    // format.
    const std::string good = SaveText();
    auto bent = [&](auto change) {
        // Each case parses the good text afresh, so one case's changes do not reach the next.
        auto document = nlohmann::ordered_json::parse(good);
        change(document);
        return document.dump(2);
    };
    struct Case {
        const char* what;
        std::string text;
        bool keptAside;  // what cannot be read whole is kept; an empty file holds nothing to keep
    };
    const std::vector<Case> cases = {
        {"empty", "", false},
        {"cut short", good.substr(0, good.size() / 2), true},
        {"not JSON", "this is not a save \x01\xff", true},
        {"another version", bent([](auto& d) { d["appVersion"] = "0.0.1-other"; }), true},
        {"wrong types", bent([](auto& d) {
             // The text stays valid JSON; only the types are wrong, once at the top level and
             // twice inside nested objects.
             d["allCurrencies"] = "lots";
             d["gameSaveData"]["numberOfRounds"] = "seven";
             d["metaSaveData"]["allChestSlotSaveData"] = 12;
         }),
         true},
        {"huge numbers", bent([](auto& d) {
             // These are valid numbers outside what the fields can mean: 1e300 exceeds every
             // integer type, 99 is no month and -5 is no list index.
             d["allCurrencies"][0]["availableAmount"] = 1e300;
             d["gameSaveData"]["totalPlaytime"] = -1e308;
             d["metaSaveData"]["allChestSlotSaveData"][0]["type"] = 2147483647;
             d["metaSaveData"]["allChestSlotSaveData"][0]["unlockStartTime"]["month"] = 99;
             d["metaSaveData"]["currentSpecialDealIndex"] = -5;
         }),
         true},
        {"lists too long", bent([](auto& d) {
             // Adds 50 copies to each list. The checks below want the good save's currency count
             // and four chest slots again, with nothing set aside.
             for (int i = 0; i < 50; ++i) {
                 d["allCurrencies"].push_back(d["allCurrencies"][0]);
                 d["metaSaveData"]["allChestSlotSaveData"].push_back(
                     d["metaSaveData"]["allChestSlotSaveData"][0]);
             }
         }),
         false},
        {"lists too short", bent([](auto& d) {
             // Emptied lists have to be filled again: the checks ask for four slots, all
             // currencies and a selected first character.
             d["allCurrencies"] = nlohmann::ordered_json::array();
             d["metaSaveData"]["allChestSlotSaveData"] = nlohmann::ordered_json::array();
             d["allCharacters"] = nlohmann::ordered_json::array();
         }),
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Copies from the previous case go first, so the count below belongs to this case alone.
        for (auto& copy : DamagedCopies()) fs::remove(copy);
        WriteSave(c.text);
        reported.clear();
        // The game may warn about the damage, but it reaches the meta screen with a whole document and a
        // row of four chest slots, its currencies and a selected character.
        Play(
            "until State_Game_Meta 30\nexpect GameController.metaData.allCharacters[0].isSelected == true\n");
        // The run's status is not checked, since a warning may affect it. Instead the report must
        // not contain the text of either script step.
        EXPECT_EQ(reported.find("State_Game_Meta 30"), std::string::npos) << reported;
        EXPECT_EQ(reported.find("isSelected"), std::string::npos) << reported;
        // A save that is still damaged after the run makes the parser throw, which fails the test.
        const auto document = nlohmann::ordered_json::parse(SaveText());
        EXPECT_EQ(document.size(), DocumentKeys.size());
        EXPECT_EQ(document["metaSaveData"]["allChestSlotSaveData"].size(), 4u);
        EXPECT_EQ(document["allCurrencies"].size(),
                  nlohmann::ordered_json::parse(good)["allCurrencies"].size());
        // No currency may end up negative, whatever number the damaged save held.
        for (auto& currency : document["allCurrencies"]) EXPECT_GE(currency["availableAmount"], 0);
        const auto copies = DamagedCopies();
        EXPECT_EQ(copies.size(), c.keptAside ? 1u : 0u);
        // A failed EXPECT does not stop the test, so the size is checked again before the first
        // copy is opened.
        if (c.keptAside && copies.size() == 1) {
            std::ifstream in(copies[0], std::ios::binary);
            // The copy must equal the planted text byte for byte, including the unprintable bytes
            // of the case that is not JSON.
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.text);
        }
    }
}

}  // namespace
