#pragma once
// Stored preferences: a few named whole numbers, reals and texts that outlive the game (the save
// document is elsewhere). They live in prefs.json in the data folder, loaded at first use and written
// atomically by Save (and when the program quits). One per runtime:
//     auto& prefs = Prefs::Get();
//     if (prefs.HasKey("isGameInitialzed")) prefs.SetInt("isGameInitialzed", 1);

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/device/Files.h"

namespace Engine {

class Prefs {
public:
    /// Loads from the data folder's prefs.json; an unreadable or damaged file is logged and ignored.
    Prefs();
    explicit Prefs(std::string path);
    static Prefs& Get();

    /// The stored value, or `fallback` when the key is absent or holds another type.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);

    /// Writes the file if anything changed since the last save.
    FileResult Save();
    const std::string& Path() const { return path; }

private:
    using Value = std::variant<int, float, std::string>;
    void Load();
    void Put(std::string_view key, Value value);

    std::string path;
    std::map<std::string, Value, std::less<>> values;
    bool dirty = false;
};

}  // namespace Engine
