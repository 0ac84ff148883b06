/*
 * Keeps typed values in a map and mirrors them to a JSON file. Load fills the map once, from the
 * constructor; the getters read the map alone, and the setters go through Put, which marks it
 * dirty only on a real change. Save turns a dirty map back into JSON, so a change reaches the disk
 * only when Save is called.
 */
#include "engine/device/Prefs.h"

#include <nlohmann/json.hpp>

#include "engine/Runtime.h"
#include "engine/device/Log.h"

namespace Engine {

Prefs::Prefs() : Prefs(Files::DataPath("prefs.json")) {}

Prefs::Prefs(std::string p) : path(std::move(p)) { Load(); }

Prefs& Prefs::Get() { return Runtime::Current().Service<Prefs>(); }

// The file: {"key": {"int": 1}, "other": {"text": "..."}}, so that each value keeps its type.
void Prefs::Load() {
    // A missing file is normal, as on a first run, and leaves the map empty without a warning.
    if (!Files::Exists(path)) return;
    std::string text;
    if (auto read = Files::ReadAll(path, text); !read) {
        Log::Warning("preferences not loaded: {}", read.error);
        return;
    }
    try {
        auto doc = nlohmann::json::parse(text);
        for (auto& [key, entry] : doc.items()) {
            // The name inside the entry decides the type, so 2 under "real" loads as a float. An
            // entry that fits none is skipped with a warning, and the others still load.
            if (auto i = entry.find("int"); i != entry.end() && i->is_number_integer())
                values[key] = i->get<int>();
            else if (auto f = entry.find("real"); f != entry.end() && f->is_number())
                values[key] = f->get<float>();
            else if (auto s = entry.find("text"); s != entry.end() && s->is_string())
                values[key] = s->get<std::string>();
            else
                Log::Warning("{}: the preference \"{}\" has no int, real or text value", path, key);
        }
    } catch (const std::exception& e) {
        // An error may come after some entries are in; clearing them keeps a half-loaded set from
        // being used.
        values.clear();
        Log::Warning("{} is damaged and was ignored: {}", path, e.what());
    }
}

int Prefs::GetInt(std::string_view key, int fallback) const {
    auto it = values.find(key);
    if (it == values.end()) return fallback;
    // Types are not converted: a key stored as the float 2.0 gives the fallback here.
    auto* v = std::get_if<int>(&it->second);
    return v ? *v : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) const {
    auto it = values.find(key);
    if (it == values.end()) return fallback;
    auto* v = std::get_if<float>(&it->second);
    return v ? *v : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) const {
    auto it = values.find(key);
    if (it == values.end()) return std::string(fallback);
    auto* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(fallback);
}

void Prefs::Put(std::string_view key, Value value) {
    auto it = values.find(key);
    // Equality covers the type too: int 1 over float 1.0 is a change and replaces it, while int 1
    // over int 1 leaves dirty alone.
    if (it != values.end() && it->second == value) return;
    if (it == values.end())
        values.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
    dirty = true;
}

void Prefs::SetInt(std::string_view key, int value) { Put(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Put(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

bool Prefs::HasKey(std::string_view key) const { return values.contains(key); }

void Prefs::DeleteKey(std::string_view key) {
    auto it = values.find(key);
    if (it == values.end()) return;
    values.erase(it);
    dirty = true;
}

FileResult Prefs::Save() {
    if (!dirty) return {};
    nlohmann::json doc = nlohmann::json::object();
    for (auto& [key, value] : values) {
        if (auto* i = std::get_if<int>(&value))
            doc[key] = {{"int", *i}};
        else if (auto* f = std::get_if<float>(&value))
            doc[key] = {{"real", *f}};
        else
            doc[key] = {{"text", std::get<std::string>(value)}};
    }
    // Text that is not valid UTF-8 gets replacement characters; by default dump would throw.
    auto result =
        Files::WriteAtomic(path, doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
    // After a failure dirty stays set, so a later Save tries again.
    if (result)
        dirty = false;
    else
        Log::Error("preferences not saved: {}", result.error);
    return result;
}

}  // namespace Engine
