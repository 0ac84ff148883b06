// The save document: its keys in order, the round trip, the first start, other versions and damaged
// files (each loads into a sound state, the unreadable ones kept as a copy), a failed write, the save
// before the first load, the cloud copy and the remote chest times.

#include <cerrno>
#include <fstream>
#include <sstream>

#include "core/game/CoreFixture.h"
#include "core/save/SaveLoadController.h"
#include "engine/assets/Json.h"
#include "engine/device/Prefs.h"
#include "meta/gear/CustomizationData.h"
#include "meta/shop/ShopPackData.h"
#include "online/login/IFirebaseLogin.h"
#include "online/platform/IFirebaseRemoteConfig.h"

namespace Kiro::CoreTest {
namespace {

using Save::SaveLoadController;

// Runs the save service through whole save and load cycles on a real file, then compares the
// game's data objects, the raw document text and the copies set aside. The fixture fills the game
// data with a small known set and starts the service without loading, so tests call Load
// themselves; a save before that is skipped. One fake component plays login, database and remote
// configuration together, and records what is sent to the cloud. Damage is simulated by writing
// raw text over the save file before a load.
class FakeCloud : public Engine::Component,
                  public Online::IFirebaseLogin,
                  public OnlineServices::IFirebaseRemoteConfig,
                  public Online::IFirebaseDatabase {
public:
    // Empty means signed out; the login state, the user record and signing out all rest on this
    // one string.
    std::string user;
    // Node and document of each cloud write, in call order, so a test can check the number of
    // writes as well as their content.
    std::vector<std::pair<std::string, std::string>> writes;
    Engine::Event<> signedIn;
    std::string UserId() override { return user; }
    Engine::Event<>& SignedInSuccessfully() override { return signedIn; }
    // The fake is its own database, so whatever is written through the login service ends up in
    // `writes`.
    Online::IFirebaseDatabase* DefaultDatabase() override { return this; }
    Engine::Event<> registered, signedOut;
    Engine::Event<const std::string&> loginError, registerError;
    Engine::Event<const std::string&>& LoggingInError() override { return loginError; }
    Engine::Event<>& RegisterSuccess() override { return registered; }
    Engine::Event<const std::string&>& RegisterError() override { return registerError; }
    Engine::Event<>& UserSignedOut() override { return signedOut; }
    std::optional<Online::CloudUser> User() override {
        if (user.empty()) return std::nullopt;
        return Online::CloudUser{user, {}, {}};
    }
    bool IsLoggedIn() override { return !user.empty(); }
    void LoginUserWithEmail(const std::string&, const std::string&) override {}
    void RegisterUserWithEmail(const std::string&, const std::string&, const std::string&) override {}
    void LoginUserWithPlayGames() override {}
    void LoginUserWithGameCenter() override {}
    void SignOutUser() override { user.clear(); }
    // Copies both views into strings, because the text behind them may be gone once the call
    // returns.
    void SetRawJsonValue(std::string_view node, std::string_view json) override {
        writes.emplace_back(std::string(node), std::string(json));
    }
    // Derives a distinct value from the parameter's position: 5 for the one numbered 0, 10 for the
    // one numbered 1. A chest that reads the wrong parameter therefore shows up.
    float GetFloatValue(OnlineServices::RemoteConfigParam param) override {
        return 5.0f * static_cast<float>(static_cast<int>(param) + 1);
    }
    Engine::Event<OnlineServices::RemoteConfigFetchStatus> fetched, failed;
    Engine::Event<OnlineServices::RemoteConfigFetchStatus>& RemoteConfigFetched() override { return fetched; }
    Engine::Event<OnlineServices::RemoteConfigFetchStatus>& RemoteConfigFailed() override { return failed; }
    void Initialize() override {}
};
REGISTER_COMPONENT(FakeCloud, "Kiro.CoreTest.FakeCloud");

/// Hands out a coin while the game quits, as a paid offer whose thank-you screen is still up does.
class PaysOnQuit : public Engine::Component {
public:
    // Must be set before the game quits, as the quit hook uses it without a check.
    Engine::Ref<Meta::CurrencyData> coin;
    void OnApplicationQuit() override { coin->availableAmount = 13; }
};
REGISTER_COMPONENT(PaysOnQuit, "Kiro.CoreTest.PaysOnQuit");

// A file that can't be opened also reads as an empty string, so a test that cares about the
// difference has to check that the file exists.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
// Replaces the whole content. The temporary stream closes at the end of the statement, so the text
// is on file before the next load reads it.
void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

// Keeps the order in which the map lists its entries, which lets a comparison catch moved keys as
// well as missing or extra ones.
std::vector<std::string> KeysOf(const Engine::DataNode& map) {
    std::vector<std::string> keys;
    for (auto& [key, value] : map.Entries()) keys.push_back(key);
    return keys;
}

class SaveLoadTest : public CoreFixture {
protected:
    // The fake is registered before the save service is added, and the data lists are filled
    // before Start, so both are in place for anything the service does while starting.
    SaveLoadTest() {
        cloud = &services->AddComponent<FakeCloud>();
        auto* registry = ZUB::Common::ServiceLocator::ServiceLocator::Current();
        // One object under two service types. The database is not registered, since it is reached
        // through the login's DefaultDatabase.
        registry->Register<Online::IFirebaseLogin>(cloud);
        registry->Register<OnlineServices::IFirebaseRemoteConfig>(cloud);
        save = &services->AddComponent<SaveLoadController>();

        Ladder({10, 20});
        meta->chestSlots = 2;
        coin = &Make<Meta::CurrencyData>();
        coin->defaultValue = 100;
        // A saved currency holds an amount but no name, so entries match by position: the coin is
        // entry 0.
        meta->allCurrencies = {*coin, *xpCurrency};
        for (int i = 0; i < 2; ++i) {
            auto& character = Make<Meta::CharacterData>();
            character.itemName = i == 0 ? "Kiro" : "Nomki";
            // Exactly one character is the default, which gives a load something to fall back on
            // when a save has nobody selected.
            character.isSelectedDefault = i == 0;
            meta->allCharacters.push_back(character);
        }
        head = &Make<Meta::CustomizationData>();
        meta->allCustomHeads = {*head};
        for (int i = 0; i < 2; ++i) {
            auto& section = Make<Gameplay::GameplayData>();
            // Three names make 0 to 2 the valid range of currentNameIndex, the bounds ExpectSane
            // checks.
            section.allLevelNames = {"one", "two", "three"};
            meta->allEndlessGameplays.push_back(section);
        }
        deal = &Make<Meta::ShopPackData>();
        meta->allSpecialDeals = {*deal};
        Start();
    }
    std::string File() const { return save->SaveFile(); }
    /// The copies set aside next to the save file.
    std::vector<std::string> Copies() const {
        std::vector<std::string> found;
        // Directory order is unspecified, so index 0 of the result is meaningful only when there
        // is a single copy.
        for (auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().filename().string().starts_with("SaveData.json.damaged-"))
                found.push_back(entry.path().string());
        return found;
    }
    /// Values a damaged save must never leave behind.
    void ExpectSane() {
        EXPECT_TRUE(save->IsLoaded());
        // A failed ASSERT leaves only this helper, not the calling test; the checks below are then
        // skipped and the caller goes on.
        ASSERT_GE(meta->allSavedChestSlots.size(), 2u);
        for (auto& slot : meta->allSavedChestSlots) {
            EXPECT_TRUE(slot.unlockStartTime.IsValid());
            EXPECT_GE(static_cast<int>(slot.type), 0);
            // Types 0 and 1 are the accepted ones; the type 77 in the damaged cases must not
            // survive a load.
            EXPECT_LT(static_cast<int>(slot.type), 2);
        }
        EXPECT_TRUE(meta->GetSelectedCharacter());
        for (auto& section : meta->allEndlessGameplays) {
            EXPECT_GE(section->currentNameIndex, 0);
            EXPECT_LT(section->currentNameIndex, 3);
        }
        EXPECT_GE(gameData->totalPlaytime, 0);
    }

    FakeCloud* cloud = nullptr;
    SaveLoadController* save = nullptr;
    Meta::CurrencyData* coin = nullptr;
    Meta::CustomizationData* head = nullptr;
    Meta::ShopPackData* deal = nullptr;
};

TEST_F(SaveLoadTest, TheDocumentHasExactlyTheKeysInOrder) {
    save->Load();
    // Adds one modifier so that its list has an entry 0 whose keys can be examined below.
    meta->allSavedGameModifiers = {{Meta::GameModifierType::GameModifierExtraXP}};
    save->Save();
    Engine::DataNode doc = Engine::ParseJson(ReadFile(File()), "SaveData.json");
    // Comparing vectors fails on a missing, an extra or a moved key, so adding a field to the
    // document means updating these lists too.
    EXPECT_EQ(KeysOf(doc),
              (std::vector<std::string>{"appVersion", "metaSaveData", "fridge", "playerXP", "gameSaveData",
                                        "allGameplays", "levelCollector", "allCurrencies", "allCharacters",
                                        "allCustomHeads", "allCustomUpperBodies", "allCustomLowerBodies",
                                        "allCustomBoards", "allSpecialDeals"}));
    EXPECT_EQ(doc.Get("appVersion")->Scalar(), "0.0.1");
    EXPECT_EQ(KeysOf(*doc.Get("gameSaveData")),
              (std::vector<std::string>{
                  "isSfxOn", "isMusicOn", "isMetaKiroTutorialPlayed", "isMetaChestTutorialPlayed",
                  "isOnWaveTutorialPlayed", "isFastForwardMaximizedTutorialPlayed",
                  "isFastForwardMaximumUnlocked", "totalPlaytime", "highScoreDistance", "numberOfRounds"}));
    // Hides the fixture's `meta` from here on: the name now means the document's node, not the
    // game data.
    const auto& meta = *doc.Get("metaSaveData");
    EXPECT_EQ(KeysOf(meta), (std::vector<std::string>{"currentSpecialDealIndex", "allChestSlotSaveData",
                                                      "allGameModifierSlotSaveData"}));
    const auto& slot = meta.Get("allChestSlotSaveData")->Items().at(0);
    EXPECT_EQ(KeysOf(slot), (std::vector<std::string>{"type", "unlockStartTime", "slotIndex", "isEmpty",
                                                      "isAdLocked", "isOpening"}));
    EXPECT_EQ(KeysOf(*slot.Get("unlockStartTime")),
              (std::vector<std::string>{"second", "minute", "hour", "day", "month", "year"}));
    EXPECT_EQ(KeysOf(meta.Get("allGameModifierSlotSaveData")->Items().at(0)),
              std::vector<std::string>{"type"});
    // The modifier type is stored as its number, not its name, so renumbering the enum would
    // change the meaning of existing saves.
    EXPECT_EQ(meta.Get("allGameModifierSlotSaveData")->Items().at(0).Get("type")->Scalar(), "2");
    EXPECT_EQ(KeysOf(*doc.Get("fridge")), std::vector<std::string>{"allIngredientSaveData"});
    EXPECT_EQ(KeysOf(doc.Get("fridge")->Get("allIngredientSaveData")->Items().at(0)),
              (std::vector<std::string>{"ingredientName", "availableAmount"}));
    EXPECT_EQ(KeysOf(*doc.Get("playerXP")), (std::vector<std::string>{"currentLevel", "currentXP"}));
    EXPECT_EQ(doc.Get("allGameplays")->Items().size(), 2u);
    EXPECT_EQ(KeysOf(doc.Get("allGameplays")->Items().at(0)),
              (std::vector<std::string>{"basicSegmentStartIndex", "playThroughCounter", "currentNameIndex"}));
    EXPECT_EQ(KeysOf(*doc.Get("levelCollector")), std::vector<std::string>{"collectedIngredients"});
    EXPECT_EQ(KeysOf(doc.Get("allCurrencies")->Items().at(0)), std::vector<std::string>{"availableAmount"});
    EXPECT_EQ(KeysOf(doc.Get("allCharacters")->Items().at(0)),
              (std::vector<std::string>{"isPurchased", "isSelected"}));
    EXPECT_EQ(KeysOf(doc.Get("allCustomHeads")->Items().at(0)),
              (std::vector<std::string>{"collectedShards", "isPurchased", "isEquipped", "isSelected"}));
    EXPECT_EQ(KeysOf(doc.Get("allSpecialDeals")->Items().at(0)),
              (std::vector<std::string>{"startTime", "isPurchased", "shopItemSaveData"}));
}

TEST_F(SaveLoadTest, TheFirstStartCreatesAnEmptyFileAndResetsEverything) {
    EXPECT_TRUE(std::filesystem::exists(File()));
    EXPECT_EQ(ReadFile(File()), "");
    // Starting only creates the file. The service counts as loaded after Load, even when there was
    // nothing to read.
    EXPECT_FALSE(save->IsLoaded());
    save->Load();
    EXPECT_TRUE(Said("-- SaveLoadCtrl: SaveData is Old. Killing now"));
    EXPECT_TRUE(save->IsLoaded());
    // The empty file leads to a reset, which puts the coin at its defaultValue of 100.
    EXPECT_EQ(coin->availableAmount, 100);
    EXPECT_TRUE(gameData->isMusicOn);
    EXPECT_EQ(meta->allSavedChestSlots.size(), 2u);
    EXPECT_TRUE(Copies().empty());  // nothing to keep
}

TEST_F(SaveLoadTest, WhatIsSavedLoadsBack) {
    // Needed first, because a save before the first load writes nothing.
    save->Load();
    coin->availableAmount = 321;
    xpCurrency->availableAmount = 77;
    xp->currentLevel = 4;
    gameData->isOnWaveTutorialPlayed = true;
    gameData->numberOfRounds = 9;
    // Moves the selection away from the default character; otherwise a load that merely fell back
    // to the default would pass.
    meta->allCharacters[1]->isSelected = true;
    meta->allCharacters[0]->isSelected = false;
    head->collectedShards = 3;
    // In the order of the document's keys: basicSegmentStartIndex 5, playThroughCounter 2,
    // currentNameIndex 1.
    meta->allEndlessGameplays[1]->Load({5, 2, 1});
    fridge->allIngredients[1]->availableAmount = 12;
    collector->AddCollectedIngredient(15);
    meta->AddChest(meta->allChests[1], 1);
    save->Save();

    // Moves the state in memory away from what was saved, so the expectations after the load can
    // only be met from the file.
    coin->availableAmount = 0;
    xpCurrency->availableAmount = 0;
    xp->currentLevel = 1;
    gameData->ResetToDefault();
    meta->ResetToDefault();
    meta->allCharacters[0]->isSelected = true;
    meta->allCharacters[1]->isSelected = false;
    head->collectedShards = 0;
    meta->allEndlessGameplays[1]->ResetToDefault();
    fridge->allIngredients[1]->availableAmount = 0;
    collector->Initialize();

    save->Load();
    EXPECT_TRUE(Said("-- SaveLoadCtrl: Loading existing data now"));
    EXPECT_EQ(coin->availableAmount, 321);
    EXPECT_EQ(xpCurrency->availableAmount, 77);
    EXPECT_EQ(xp->currentLevel, 4);
    EXPECT_TRUE(gameData->isOnWaveTutorialPlayed);
    EXPECT_EQ(gameData->numberOfRounds, 9);
    EXPECT_TRUE(meta->allCharacters[1]->isSelected);
    EXPECT_FALSE(meta->allCharacters[0]->isSelected);
    EXPECT_TRUE(Said("AFTER: i am in character Nomki and is selected is True"));
    EXPECT_EQ(head->collectedShards, 3);
    EXPECT_EQ(meta->allEndlessGameplays[1]->basicSegmentStartIndex, 5);
    EXPECT_EQ(meta->allEndlessGameplays[1]->currentNameIndex, 1);
    EXPECT_EQ(fridge->allIngredients[1]->availableAmount, 12);
    EXPECT_EQ(collector->CollectedIngredients(), 15);
    EXPECT_FALSE(meta->allSavedChestSlots[1].isEmpty);
    EXPECT_EQ(meta->allSavedChestSlots[1].type, Meta::ChestType::Two);
    EXPECT_TRUE(Copies().empty());
}

TEST_F(SaveLoadTest, ADocumentOfAnotherVersionIsKeptAsACopyThenResetAndEmptied) {
    save->Load();
    coin->availableAmount = 5;
    save->Save();
    std::string text = ReadFile(File());
    std::string other = text;
    // Changes nothing but the version, so the document stays well formed and the version alone
    // causes the reset.
    other.replace(other.find("0.0.1"), 5, "0.0.2");
    WriteFile(File(), other);
    save->Load();
    EXPECT_EQ(coin->availableAmount, 100);
    // The reset leaves an empty file, while the copy holds the rejected text unchanged.
    EXPECT_EQ(ReadFile(File()), "");
    ASSERT_EQ(Copies().size(), 1u);
    EXPECT_EQ(ReadFile(Copies()[0]), other);
    // A second one in the same second keeps the first copy.
    WriteFile(File(), "not a save");
    save->Load();
    EXPECT_EQ(Copies().size(), 2u);
}

TEST_F(SaveLoadTest, DamagedSavesLoadIntoASoundStateAndTheUnreadableOnesSurviveAsACopy) {
    save->Load();
    save->Save();
    const std::string good = ReadFile(File());
    // Checks that the text to replace is present; without that, a change in formatting would turn
    // the case into a test of an undamaged save.
    auto replaced = [&](std::string from, std::string to) {
        std::string s = good;
        auto at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) s.replace(at, from.size(), to);
        return s;
    };
    // Opens a document of the current version, so a case gets past the version check and reaches
    // its damaged part. Each use supplies the closing brace. It hides the fixture's `head`.
    const std::string head = "{\"appVersion\": \"0.0.1\", ";
    struct Case {
        std::string name, text;
        // True where the text can't be read as a save: broken JSON, wrong kinds of value, or
        // numbers too large such as 99999999999999999999. Blank files, and readable documents with
        // impossible values, missing entries or surplus ones, load without a copy.
        bool keptAsCopy;
    };
    const std::vector<Case> cases = {
        {"empty", "", false},
        {"blank", "  \n ", false},
        {"cut short", good.substr(0, good.size() / 2), true},
        {"not JSON", "this is not a save", true},
        {"a list at the top", "[1, 2, 3]", true},
        {"wrong types", replaced("\"numberOfRounds\": 0", "\"numberOfRounds\": \"many\""), true},
        {"a section of the wrong kind", head + "\"gameSaveData\": [1], \"allCurrencies\": 7}", true},
        {"huge numbers",
         head + "\"gameSaveData\": {\"totalPlaytime\": 1e300, \"numberOfRounds\": 99999999999999999999}," +
             "\"allGameplays\": [{\"currentNameIndex\": 2147483647}, {\"currentNameIndex\": -5}]}",
         true},
        {"impossible slots",
         head + "\"metaSaveData\": {\"currentSpecialDealIndex\": 40, \"allChestSlotSaveData\": [" +
             "{\"type\": 77, \"isEmpty\": false, \"unlockStartTime\": {\"month\": 13, \"day\": 40}}]}}",
         false},
        {"lists too long",
         head + "\"allCurrencies\": [{\"availableAmount\": 1}, {\"availableAmount\": 2}, " +
             "{\"availableAmount\": 3}, {\"availableAmount\": 4}], \"allCharacters\": [" +
             "{}, {}, {}, {}], \"allGameplays\": [{}, {}, {}, {}, {}]}",
         false},
        {"lists too short",
         head + "\"allCurrencies\": [], \"allCharacters\": [], " +
             "\"metaSaveData\": {\"allChestSlotSaveData\": []}}",
         false},
        {"nobody selected", head + "\"allCharacters\": [{\"isSelected\": false}, {\"isSelected\": false}]}",
         false},
        {"surplus keys", head + "\"somethingNew\": {\"a\": 1}}", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the previous case's copies, so the count below belongs to this case alone.
        for (auto& copy : Copies()) std::filesystem::remove(copy);
        WriteFile(File(), c.text);
        save->Load();
        // The same service and game data run through all the cases, so a bad value that slipped in
        // would also carry over into the next one.
        ExpectSane();
        auto copies = Copies();
        if (c.keptAsCopy) {
            // Has to stop the test on failure, since the next line reads entry 0.
            ASSERT_EQ(copies.size(), 1u);
            EXPECT_EQ(ReadFile(copies[0]), c.text);
        } else {
            EXPECT_TRUE(copies.empty());
        }
    }
}

TEST_F(SaveLoadTest, ASaveBeforeTheFirstLoadKeepsTheStoredProgress) {
    // The smallest document that loads: the current version and one amount, which goes to the coin
    // as entry 0.
    WriteFile(File(), "{\"appVersion\": \"0.0.1\", \"allCurrencies\": [{\"availableAmount\": 999}]}");
    // If this wrote, the amount in memory would replace the stored 999.
    save->Save();  // the game paused during start-up
    EXPECT_TRUE(Said("save before the first load skipped"));
    save->Load();
    EXPECT_EQ(coin->availableAmount, 999);
}

TEST_F(SaveLoadTest, AFailedWriteIsLoggedAndLeavesTheOldFileWhole) {
    save->Load();
    coin->availableAmount = 1;
    save->Save();
    const std::string before = ReadFile(File());
    coin->availableAmount = 2;
    // Makes the next write fail as if the disk were full.
    Engine::Detail::FailNextWrite(ENOSPC);
    save->Save();
    EXPECT_TRUE(LoggedContaining("the previous save is kept"));
    // Compares the whole text, so a truncated or half-written file fails as surely as one holding
    // the new amount 2.
    EXPECT_EQ(ReadFile(File()), before);
}

TEST_F(SaveLoadTest, SignedInSavesAlsoReplaceTheUsersCloudNode) {
    save->Load();
    save->Save();
    EXPECT_TRUE(cloud->writes.empty());  // not signed in yet
    // The user is set before the event is raised, so a listener that asks for the id during the
    // event already gets it.
    cloud->user = "u42";
    cloud->signedIn.Invoke();
    save->Save();
    ASSERT_EQ(cloud->writes.size(), 1u);
    EXPECT_EQ(cloud->writes[0].first, "users/u42");
    // The cloud receives the same text as the file, character for character.
    EXPECT_EQ(cloud->writes[0].second, ReadFile(File()));
}

TEST_F(SaveLoadTest, GoingToTheBackgroundAndQuittingSaveAndQuittingMarksTheGameInitialised) {
    auto& prefs = Engine::Prefs::Get();
    // Clears a marker left from before, so that its absence after the pause proves something.
    prefs.DeleteKey(SaveLoadController::InitializedPref);
    save->Load();
    coin->availableAmount = 11;
    // Calls the pause hook directly; true means going to the background.
    Engine::ComponentAccess::ApplicationPause(*save, true);
    EXPECT_NE(ReadFile(File()).find("\"availableAmount\": 11"), std::string::npos);
    // Pausing saves but does not set the marker; quitting does, as checked below.
    EXPECT_FALSE(prefs.HasKey(SaveLoadController::InitializedPref));
    coin->availableAmount = 12;
    Engine::ComponentAccess::ApplicationPause(*save, false);  // returning saves nothing
    EXPECT_EQ(ReadFile(File()).find("\"availableAmount\": 12"), std::string::npos);
    // Quitting saves after every other component has been told, so what one hands out on its way (here
    // one told after the save service) is in the document.
    auto& late = Engine::Object::Create("Late")->AddComponent<PaysOnQuit>();
    late.coin = *coin;
    // Taken before quitting, because the save service may no longer exist afterwards to give its
    // path.
    const std::string file = File();
    runtime.Quit();
    EXPECT_TRUE(Said("application is quit now"));
    EXPECT_EQ(prefs.GetInt(SaveLoadController::InitializedPref), 1);
    // 13 is set only in the quit hook of PaysOnQuit; a save made before that hook ran would hold
    // 12.
    EXPECT_NE(ReadFile(file).find("\"availableAmount\": 13"), std::string::npos);
    // Preferences are shared through one instance, so the marker is removed rather than left for
    // other tests.
    prefs.DeleteKey(SaveLoadController::InitializedPref);
}

TEST_F(SaveLoadTest, RemoteChestTimesApplyOnlyOnceTheGameHasQuit) {
    auto& prefs = Engine::Prefs::Get();
    prefs.DeleteKey(SaveLoadController::InitializedPref);
    const float before = meta->allChests[0]->timeToUnlock;
    // Tries the marker in three states: missing, 0 and 1. Only 1 lets the remote times replace the
    // chests' own.
    save->LoadRemoteConfig();
    EXPECT_EQ(meta->allChests[0]->timeToUnlock, before);
    prefs.SetInt(SaveLoadController::InitializedPref, 0);
    save->LoadRemoteConfig();
    EXPECT_EQ(meta->allChests[0]->timeToUnlock, before);
    prefs.SetInt(SaveLoadController::InitializedPref, 1);
    save->LoadRemoteConfig();
    // The fake's values for parameters 0 and 1: 5 * (0 + 1) = 5 and 5 * (1 + 1) = 10.
    EXPECT_FLOAT_EQ(meta->allChests[0]->timeToUnlock, 5);
    EXPECT_FLOAT_EQ(meta->allChests[1]->timeToUnlock, 10);
    // A reset marks the game as not initialised again.
    save->ResetData();
    // The reset stores 0 instead of deleting the key, which blocks the remote times just as a
    // missing key does.
    EXPECT_EQ(prefs.GetInt(SaveLoadController::InitializedPref), 0);
    prefs.DeleteKey(SaveLoadController::InitializedPref);
}

}  // namespace
}  // namespace Kiro::CoreTest
