/*
 * Moves progress between the data assets and one JSON file. Load parses the file, checks its
 * version and lets Restore hand each section to its asset; Save goes the other way through
 * BuildDocument and ToJson. Save only logs a warning until Load has set isLoaded, so Load has to
 * come first. Pausing and quitting the application both end in Save. A preference flag, first
 * raised at quit, decides whether LoadRemoteConfig applies the chest times. The services are
 * looked up once in OnCreate, and steps that need an absent one are skipped.
 */
#include "core/save/SaveLoadController.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "core/game/GameData.h"
#include "core/game/GameplayData.h"
#include "core/services/ServiceLocator.h"
#include "engine/Runtime.h"
#include "engine/assets/Json.h"
#include "engine/device/Files.h"
#include "engine/device/Log.h"
#include "engine/device/Prefs.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "meta/chests/ChestData.h"
#include "meta/economy/MetaData.h"
#include "meta/flow/IMetaUI.h"
#include "online/login/IFirebaseLogin.h"
#include "online/platform/IFirebaseRemoteConfig.h"
#include "screens/overlay/AnimateCurrency.h"

namespace Kiro::Save {

REGISTER_COMPONENT(SaveLoadController, "Kiro.Save.SaveLoadController");

using ZUB::Common::ServiceLocator::ServiceLocator;

namespace {
/// Saves each asset of a list in order; an empty entry keeps its place with a default record.
template <class R, class A>
std::vector<R> SaveList(const std::vector<Engine::Ref<A>>& assets) {
    std::vector<R> records;
    records.reserve(assets.size());
    // The default record for an empty entry keeps later records at their own index, which LoadList
    // relies on when it pairs the two lists again.
    for (auto& asset : assets) records.push_back(asset ? asset->Save() : R{});
    return records;
}

// Resets the assets from index `from` to the end. A `from` at or past the size does nothing, so
// LoadList can pass its count without a check.
template <class A>
void ResetList(const std::vector<Engine::Ref<A>>& assets, std::size_t from = 0) {
    for (std::size_t i = from; i < assets.size(); ++i)
        if (assets[i]) assets[i]->ResetToDefault();
}

/// The n-th record into the n-th asset; records past the list's end are ignored, and assets past the
/// records' end (a list saved before they existed) start as a new player's.
template <class R, class A>
void LoadList(const std::vector<R>& records, const std::vector<Engine::Ref<A>>& assets) {
    // With 3 records and 5 assets n is 3: assets 0 to 2 load and assets 3 and 4 are reset. With 5
    // records and 3 assets n is 3 again, records 3 and 4 are dropped and the reset has nothing
    // left to do.
    const std::size_t n = std::min(records.size(), assets.size());
    for (std::size_t i = 0; i < n; ++i)
        if (assets[i]) assets[i]->Load(records[i]);
    ResetList(assets, n);
}

// The zero padding gives every part a fixed width, so hour 9, minute 5, second 7 ends the stamp in
// 090507 and names with this stamp sort by time.
std::string StampNow() {
    const auto c = Meta::DateTimeSaveData::Now();
    return fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", c.year, c.month, c.day, c.hour, c.minute, c.second);
}
}  // namespace

void SaveLoadController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(saveSystemVersion));
    fields.State(FIELD(isLoaded));
    fields.State(FIELD(saveFile));
}

void SaveLoadController::SetSaveFile() { saveFile = Engine::Files::DataPath(FileName); }

// A service that is not registered comes back as an empty reference rather than an exception,
// which is why every later use of these members tests them first.
void SaveLoadController::OnCreate() {
    levelCollectorCtrl = ServiceLocator::Find<Game::ILevelCollector>();
    firebaseLoginCtrl = ServiceLocator::Find<Online::IFirebaseLogin>();
    firebaseRemoteConfigCtrl = ServiceLocator::Find<OnlineServices::IFirebaseRemoteConfig>();
    gameCtrl = ServiceLocator::Find<Game::IGame>();
    SetSaveFile();
    Engine::Log::Info("saveFile is {}", saveFile);
    // On a first start an empty file is put in place. Load takes blank text as a new player, so
    // the file needs no valid JSON yet. The folder is created before the write that goes into it.
    if (!Engine::Files::Exists(saveFile)) {
        Engine::Files::CreateFolder(Engine::Files::DataFolder());
        if (auto written = Engine::Files::WriteAtomic(saveFile, ""); !written)
            Engine::Log::Error("could not create the save file {}: {}", saveFile, written.error);
    }
}

void SaveLoadController::OnEnable() {
    // Saved once every component has been told of the quit, so that the document holds what they
    // handed out on their way (a paid offer whose thank-you screen was still up).
    if (auto* runtime = Engine::Runtime::CurrentOrNull())
        quitHook = runtime->AddHook(Engine::Stage::Quit, [this] { SaveOnQuit(); });
    if (firebaseLoginCtrl)
        firebaseLoginCtrl->SignedInSuccessfully().Subscribe(this, &SaveLoadController::OnSignedIn);
}

// Undoes OnEnable, so that neither the quit hook nor the sign-in event calls a disabled component.
// A quitHook of 0 stands for no hook, and clearing it keeps a second disable from removing the
// same hook again.
void SaveLoadController::OnDisable() {
    if (auto* runtime = Engine::Runtime::CurrentOrNull(); runtime && quitHook) runtime->RemoveHook(quitHook);
    quitHook = 0;
    if (firebaseLoginCtrl)
        firebaseLoginCtrl->SignedInSuccessfully().Unsubscribe(this, &SaveLoadController::OnSignedIn);
}

// The database stays null until this event arrives, and Save writes only the local file until
// then.
void SaveLoadController::OnSignedIn() {
    if (firebaseLoginCtrl) database = firebaseLoginCtrl->DefaultDatabase();
}

void SaveLoadController::OnApplicationPause(bool paused) {
    if (paused) Save();
}

// This is where the preference key first comes into being: Save and ResetData change it only when
// it already exists. That makes its presence the sign that the game has quit at least once.
void SaveLoadController::SaveOnQuit() {
    Engine::Log::Info("application is quit now");
    Engine::Prefs::Get().SetInt(InitializedPref, 1);
    Save();
}

// Takes a snapshot without touching the file. A section whose asset or service is absent keeps the
// default values of its record, and the document still has every member. The references to game
// and meta data are fetched anew on each call, so none is held between saves.
SaveData SaveLoadController::BuildDocument() {
    SaveData doc;
    doc.appVersion = saveSystemVersion;
    Engine::Ref<Game::GameData> game = gameCtrl ? gameCtrl->Data() : nullptr;
    Engine::Ref<Meta::MetaData> meta = gameCtrl ? gameCtrl->MetaData() : nullptr;
    if (game) doc.gameSaveData = game->Save();
    if (meta) {
        doc.metaSaveData = meta->Save();
        doc.allCurrencies = SaveList<Meta::CurrencySaveData>(meta->allCurrencies);
        doc.allCharacters = SaveList<Meta::CharacterSaveData>(meta->allCharacters);
        doc.allCustomHeads = SaveList<Meta::CustomizationSaveData>(meta->allCustomHeads);
        doc.allCustomUpperBodies = SaveList<Meta::CustomizationSaveData>(meta->allCustomUpperBodies);
        doc.allCustomLowerBodies = SaveList<Meta::CustomizationSaveData>(meta->allCustomLowerBodies);
        doc.allCustomBoards = SaveList<Meta::CustomizationSaveData>(meta->allCustomBoards);
    }
    if (levelCollectorCtrl) doc.levelCollector = levelCollectorCtrl->Save();
    if (meta) {
        if (meta->playerXPData) doc.playerXP = meta->playerXPData->Save();
        if (meta->fridgeData) doc.fridge = meta->fridgeData->Save();
        doc.allGameplays = SaveList<Gameplay::GameplaySaveData>(meta->allEndlessGameplays);
        doc.allSpecialDeals = SaveList<Meta::ShopPackSaveData>(meta->allSpecialDeals);
    }
    return doc;
}

// The document is taken by non-const reference because SaveData::Describe, which lists the fields,
// is not const; callers therefore need a named document, not a temporary.
std::string SaveLoadController::ToJson(SaveData& document) {
    return Engine::WriteJson(Engine::SaveRecordFields(document));
}

void SaveLoadController::Save() {
    if (!isLoaded) {
        // The assets still hold their first values: writing them would replace the stored progress.
        Engine::Log::Warning("-- SaveLoadCtrl: save before the first load skipped");
        return;
    }
    // OnCreate normally sets the path already; this covers a call on a controller whose OnCreate
    // has not run.
    if (saveFile.empty()) SetSaveFile();
    // A balance still counting up on the meta screen is written whole.
    if (auto hub = ZUB::Common::ServiceLocator::ServiceLocator::Find<Meta::IMetaUI>()) hub->SettleCountUps();
    // And so is a flying reward still counting up.
    for (auto* flight : Engine::FindObjectsOfType<UI::AnimateCurrency>(true)) flight->Settle();
    auto& prefs = Engine::Prefs::Get();
    // Raises the flag again after ResetData has lowered it to 0. Without the key, before the first
    // quit, it is left absent so that LoadRemoteConfig keeps returning early.
    if (prefs.HasKey(InitializedPref)) prefs.SetInt(InitializedPref, 1);
    // The document is built after both settling steps above, since it copies the balances as they
    // stand at this moment.
    SaveData doc = BuildDocument();
    const std::string text = ToJson(doc);
    // A failed local write also ends the method before the upload, so the cloud copy does not get
    // ahead of the file on the device.
    if (auto written = Engine::Files::WriteAtomic(saveFile, text); !written) {
        Engine::Log::Error("-- SaveLoadCtrl: could not write {}: {}; the previous save is kept", saveFile,
                           written.error);
        return;
    }
    // The cloud gets the very text that went to the file, stored under the user's id. An empty id
    // is skipped, because the key would otherwise be the bare \"users/\" path.
    if (database && firebaseLoginCtrl) {
        const std::string user = firebaseLoginCtrl->UserId();
        if (!user.empty()) database->SetRawJsonValue("users/" + user, text);
    }
}

void SaveLoadController::SetAside(const std::string& text) {
    // Never over an earlier copy: two damaged starts may fall in the same second.
    const std::string stem = saveFile + ".damaged-" + StampNow();
    std::string aside = stem;
    // The first copy takes the plain stem, the next one in the same second gets \"-2\", then
    // \"-3\", until a free name turns up.
    for (int n = 2; Engine::Files::Exists(aside); ++n) aside = stem + "-" + std::to_string(n);
    if (auto written = Engine::Files::WriteAtomic(aside, text); !written) {
        Engine::Log::Error("-- SaveLoadCtrl: could not keep a copy of the save at {}: {}", aside,
                           written.error);
        return;
    }
    // Reached only when the copy was written, so a failed attempt leaves the path of the last good
    // copy in place.
    lastSetAside = aside;
    Engine::Log::Warning("-- SaveLoadCtrl: a copy of the save is kept at {}", aside);
}

// Ends in one of two ways: the assets are reset and the file is emptied, or Restore fills the
// assets from the parsed document. Both set isLoaded, so saving works afterwards in either case.
void SaveLoadController::Load() {
    if (saveFile.empty()) SetSaveFile();
    Engine::Log::Info("load called on saveFile {}", saveFile);
    std::string text;
    if (Engine::Files::Exists(saveFile)) {
        if (auto read = Engine::Files::ReadAll(saveFile, text); !read)
            Engine::Log::Error("-- SaveLoadCtrl: could not read {}: {}", saveFile, read.error);
    }

    Engine::DataNode root;
    bool readable = true;
    std::string version;
    // all_of is true for an empty range, so an empty file and one of pure whitespace both count as
    // blank. The unsigned char parameter matters because isspace is undefined for negative values,
    // which plain char can yield for non-ASCII bytes.
    const bool blank = std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
    if (!blank) {
        try {
            root = Engine::ParseJson(text, FileName);
            if (!root.IsMap()) readable = false;
            // The version is read straight from the parsed tree, before any section is decoded. If
            // the key is missing or not a scalar, version stays empty and fails to match \"0.0.1\"
            // below, so the document is treated as an old one.
            const Engine::DataNode* v = root.IsMap() ? root.Get("appVersion") : nullptr;
            if (v && v->IsScalar()) version = v->Scalar();
        } catch (const Engine::ContentError& e) {
            Engine::Log::Warning("-- SaveLoadCtrl: the save cannot be read: {}", e.what());
            readable = false;
        }
    }

    if (blank || !readable || version != saveSystemVersion) {
        Engine::Log::Info("-- SaveLoadCtrl: SaveData is Old. Killing now");
        // The copy comes before the write below, which replaces the file's content with nothing.
        if (!blank) SetAside(text);
        ResetData();
        if (auto written = Engine::Files::WriteAtomic(saveFile, ""); !written)
            Engine::Log::Error("-- SaveLoadCtrl: could not empty {}: {}", saveFile, written.error);
        isLoaded = true;
        return;
    }

    Engine::Log::Info("-- SaveLoadCtrl: Loading existing data now");
    // isLoaded is set only after this returns, so a Save triggered while the assets are half
    // restored is skipped instead of writing a mixture of old and default values.
    Restore(root);
    isLoaded = true;
}

// Hands each section to its owner and resets the owner when the section cannot be used. The
// section helper returns true only for a fully decoded record.
void SaveLoadController::Restore(const Engine::DataNode& root) {
    bool damaged = false;
    // Each section on its own: one that does not fit is skipped and the rest still loads.
    auto section = [&]<class T>(const char* key, T& into) {
        const Engine::DataNode* node = root.Get(key);
        // A missing section is not damage: it returns false without setting the flag, so its asset
        // is reset but no copy of the file is made.
        if (!node) return false;
        try {
            // Decoding goes into the caller's local record, not into the asset. If it throws
            // halfway, the partly filled record is discarded and the asset never sees it.
            Engine::LoadContext ctx;
            Engine::TraitsOf<T>().load(&into, *node, key, ctx);
            return true;
        } catch (const Engine::ContentError& e) {
            Engine::Log::Warning("-- SaveLoadCtrl: section {} skipped: {}", key, e.what());
            damaged = true;
            return false;
        }
    };

    Engine::Ref<Game::GameData> game = gameCtrl ? gameCtrl->Data() : nullptr;
    Engine::Ref<Meta::MetaData> meta = gameCtrl ? gameCtrl->MetaData() : nullptr;

    // A section that is missing or does not fit leaves its assets as a new player's.
    if (game) {
        if (Game::GameSaveData r; section("gameSaveData", r))
            game->Load(r);
        else
            game->ResetToDefault();
    }
    if (meta) {
        if (Meta::MetaSaveData r; section("metaSaveData", r))
            meta->Load(r);
        else
            meta->ResetToDefault();
        if (std::vector<Meta::CurrencySaveData> r; section("allCurrencies", r))
            LoadList(r, meta->allCurrencies);
        else
            ResetList(meta->allCurrencies);
        if (std::vector<Meta::CharacterSaveData> r; section("allCharacters", r)) {
            Engine::Log::Info("now loading characters");
            const std::size_t n = std::min(r.size(), meta->allCharacters.size());
            for (std::size_t i = 0; i < n; ++i) {
                auto& character = meta->allCharacters[i];
                if (!character) continue;
                Engine::Log::Info("BEFORE: i am in character {} and is selected is {}", character->itemName,
                                  character->isSelected ? "True" : "False");
                character->Load(r[i]);
                Engine::Log::Info("AFTER: i am in character {} and is selected is {}", character->itemName,
                                  character->isSelected ? "True" : "False");
            }
        } else {
            ResetList(meta->allCharacters);
        }
        meta->GetSelectedCharacter();  // a save with none selected gets the default one back
        // The table holds pointers to the lists, so LoadList and ResetList work on the lists of
        // the meta data itself and not on copies.
        const std::pair<const char*, std::vector<Engine::Ref<Meta::CustomizationData>>*> gear[] = {
            {"allCustomHeads", &meta->allCustomHeads},
            {"allCustomUpperBodies", &meta->allCustomUpperBodies},
            {"allCustomLowerBodies", &meta->allCustomLowerBodies},
            {"allCustomBoards", &meta->allCustomBoards}};
        for (auto& [key, list] : gear)
            if (std::vector<Meta::CustomizationSaveData> r; section(key, r))
                LoadList(r, *list);
            else
                ResetList(*list);
    }
    if (levelCollectorCtrl) {
        if (Game::LevelCollectorSaveData r; section("levelCollector", r))
            levelCollectorCtrl->Load(r);
        else
            levelCollectorCtrl->ResetToDefault();
    }
    if (meta && meta->playerXPData) {
        if (Meta::PlayerXPSaveData r; section("playerXP", r))
            meta->playerXPData->Load(r);
        else
            meta->playerXPData->ResetToDefault();
    }
    if (meta && meta->fridgeData) {
        if (Meta::FridgeSaveData r; section("fridge", r))
            meta->fridgeData->Load(r);
        else
            meta->fridgeData->ResetToDefault();
    }
    if (meta) {
        if (std::vector<Gameplay::GameplaySaveData> r; section("allGameplays", r))
            LoadList(r, meta->allEndlessGameplays);
        else
            ResetList(meta->allEndlessGameplays);
        if (std::vector<Meta::ShopPackSaveData> r; section("allSpecialDeals", r))
            LoadList(r, meta->allSpecialDeals);
        else
            ResetList(meta->allSpecialDeals);
    }

    // The file still holds the original text here, since Restore writes nothing to it. The next
    // Save would replace the skipped sections with the current values, so the copy has to be taken
    // now. Several damaged sections still lead to a single copy.
    if (damaged) {
        std::string text;
        if (Engine::Files::ReadAll(saveFile, text)) SetAside(text);
    }
}

// Changes the assets in memory and the preference flag, but not the save file; Load empties that
// itself. isLoaded is left alone, so a later Save writes the defaults if a load has already
// completed.
void SaveLoadController::ResetData() {
    auto& prefs = Engine::Prefs::Get();
    // At 0 the flag makes LoadRemoteConfig return early until the next Save or quit raises it to
    // 1.
    if (prefs.HasKey(InitializedPref)) prefs.SetInt(InitializedPref, 0);
    Engine::Ref<Game::GameData> game = gameCtrl ? gameCtrl->Data() : nullptr;
    Engine::Ref<Meta::MetaData> meta = gameCtrl ? gameCtrl->MetaData() : nullptr;
    if (game) game->ResetToDefault();
    if (meta) {
        meta->ResetToDefault();
        ResetList(meta->allCurrencies);
        ResetList(meta->allCharacters);
        ResetList(meta->allCustomHeads);
        ResetList(meta->allCustomUpperBodies);
        ResetList(meta->allCustomLowerBodies);
        ResetList(meta->allCustomBoards);
    }
    if (levelCollectorCtrl) levelCollectorCtrl->ResetToDefault();
    if (meta) {
        if (meta->playerXPData) meta->playerXPData->ResetToDefault();
        if (meta->fridgeData) meta->fridgeData->ResetToDefault();
        ResetList(meta->allEndlessGameplays);
        ResetList(meta->allSpecialDeals);
    }
}

void SaveLoadController::LoadRemoteConfig() {
    auto& prefs = Engine::Prefs::Get();
    if (!prefs.HasKey(InitializedPref) || prefs.GetInt(InitializedPref) == 0) return;
    Engine::Ref<Meta::MetaData> meta = gameCtrl ? gameCtrl->MetaData() : nullptr;
    if (!meta || !firebaseRemoteConfigCtrl) return;
    Engine::Log::Info("----- now loading Remote config");
    // Index n serves as both the RemoteConfigParam value and the place in the list, so the first
    // RemoteChestTimes values of that enum must stay the chest times, in the order
    // ApplyRemoteUnlockTimes expects.
    std::vector<double> minutes;
    for (int n = 0; n < Meta::MetaData::RemoteChestTimes; ++n)
        minutes.push_back(
            firebaseRemoteConfigCtrl->GetFloatValue(static_cast<OnlineServices::RemoteConfigParam>(n)));
    meta->ApplyRemoteUnlockTimes(minutes);
}

}  // namespace Kiro::Save
