#pragma once
// The save service: gathers the save document from the data assets, writes it to "SaveData.json" in
// the data folder (replaced whole, so a failed write keeps the old file), reads it back at start-up,
// resets everything, and copies the written text to the cloud once a user is signed in.
//
// A document that cannot be read, or that was written by another version, is copied aside before it
// is reset, so no progress is lost without a trace.

#include <string>

#include "core/game/IGame.h"
#include "core/game/ILevelCollector.h"
#include "core/save/ISaveLoad.h"
#include "core/save/SaveData.h"
#include "engine/scene/Component.h"

namespace Kiro::Online {
class IFirebaseLogin;
class IFirebaseDatabase;
}  // namespace Kiro::Online
namespace Kiro::OnlineServices {
class IFirebaseRemoteConfig;
}

namespace Kiro::Save {

class SaveLoadController : public Engine::Component, public ISaveLoad {
public:
    static constexpr const char* FileName = "SaveData.json";
    static constexpr const char* InitializedPref = "isGameInitialzed";

    void Describe(Engine::Fields& fields) override;

    bool IsLoaded() override { return isLoaded; }
    void Save() override;
    void Load() override;
    void ResetData() override;
    void LoadRemoteConfig() override;

    /// The document as the assets hold it now.
    SaveData BuildDocument();
    /// Indented JSON with the keys in document order.
    static std::string ToJson(SaveData& document);
    const std::string& SaveFile() const { return saveFile; }
    /// Where the last damaged or outdated document was copied; empty when none was.
    const std::string& LastSetAside() const { return lastSetAside; }

    std::string saveSystemVersion = "0.0.1";

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void SaveOnQuit();
    void OnSignedIn();
    void SetSaveFile();
    void SetAside(const std::string& text);
    void Restore(const Engine::DataNode& root);

    bool isLoaded = false;
    std::string saveFile;
    std::string lastSetAside;
    int quitHook = 0;  // the Runtime hook that saves on quit
    Engine::Ref<Game::IGame> gameCtrl;
    Engine::Ref<Online::IFirebaseLogin> firebaseLoginCtrl;
    Engine::Ref<OnlineServices::IFirebaseRemoteConfig> firebaseRemoteConfigCtrl;
    Engine::Ref<Game::ILevelCollector> levelCollectorCtrl;
    Online::IFirebaseDatabase* database = nullptr;
};

}  // namespace Kiro::Save
