/*
 * Walks the objects below the scene's top object depth-first, once to print them as indented lines
 * and once to fold them into a 64-bit hash. A single Hasher is passed by reference through the
 * whole hash walk, and FieldHasher is the visitor to which components and data assets describe
 * their fields, so nested records feed the same running value. The order of the walk is part of
 * the result.
 */
#include "playtest/SceneText.h"

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"
#include "engine/device/Files.h"
#include "engine/scene/Component.h"

namespace Playtest {
namespace {

// Depth 0 has no indent and each level adds two spaces. An inactive object at depth 1 with a
// disabled second component prints as "  Bike (inactive)  [Rider, Wheel (off)]".
void TreeLines(const Engine::Object& o, int depth, std::string& out) {
    out += std::string(static_cast<std::size_t>(depth) * 2, ' ') + o.Name();
    if (!o.ActiveSelf()) out += " (inactive)";
    std::string components;
    for (auto& c : o.Components()) {
        components += (components.empty() ? "" : ", ") + c->Type().name;
        if (!c->Enabled()) components += " (off)";
    }
    if (!components.empty()) out += "  [" + components + "]";
    out += "\n";
    for (auto& child : o.Children()) TreeLines(*child, depth + 1, out);
}

// FNV-1a, 64 bits: fixed across runs and machines, unlike std::hash.
class Hasher {
public:
    void Add(std::string_view text) {
        for (unsigned char c : text) {
            value ^= c;
            value *= 1099511628211ull;
        }
        value ^= 0xff;  // a separator, so that "ab"+"c" differs from "a"+"bc"
        value *= 1099511628211ull;
    }
    std::uint64_t value = 14695981039346656037ull;
};

class FieldHasher : public Engine::Fields {
public:
    explicit FieldHasher(Hasher& h) : h(h) {}
    bool WantsState() const override { return true; }

protected:
    void Field(std::string_view name, Engine::FieldKind, void* value, const Engine::FieldTraits& traits,
               bool readOnly) override {
        h.Add(name);
        // A computed field skips the record and list cases and is hashed as its text.
        if (!readOnly && traits.describe) {
            FieldHasher inner(h);
            traits.describe(value, inner);
        } else if (!readOnly && traits.size && traits.itemTraits && traits.itemTraits->describe) {
            std::size_t n = traits.size(value);
            // The count marks where the list ends, so a record that moves from one list to the
            // next still changes the hash.
            h.Add(std::to_string(n));
            for (std::size_t i = 0; i < n; ++i) {
                FieldHasher inner(h);
                traits.itemTraits->describe(traits.item(value, i), inner);
            }
        } else {
            // Lists of plain items land here too. A field with no text form still adds its name
            // and an empty text.
            h.Add(traits.toText ? Portable(traits.toText(value)) : "");
        }
    }

private:
    // A path into the data folder (a new temporary one for each play) hashes the same from any folder.
    static std::string Portable(std::string text) {
        const std::string& folder = Engine::Files::DataFolder();
        if (!folder.empty())
            for (auto at = text.find(folder); at != std::string::npos; at = text.find(folder, at))
                text.replace(at, folder.size(), "<data>");
        return text;
    }
    Hasher& h;
};

void HashObject(const Engine::Object& o, Hasher& h) {
    h.Add(o.Name());
    h.Add(o.ActiveSelf() ? "1" : "0");
    auto p = o.LocalPosition();
    auto s = o.LocalScale();
    h.Add(fmt::format("{} {} {} {} {} {} {}", p.x, p.y, p.z, o.LocalRotation(), s.x, s.y, s.z));
    for (auto& c : o.Components()) {
        h.Add(c->Type().fullName);
        h.Add(c->Enabled() ? "1" : "0");
        FieldHasher fields(h);
        // Whatever was hashed before a throw stays in the value, and the walk goes on with the
        // next component.
        try {
            c->Describe(fields);
        } catch (const std::exception& e) {
            h.Add(e.what());  // a computed field that cannot answer now
        }
    }
    // Keeps the shape of the tree in the hash: without the count, a child B of A would read the
    // same as a sibling B after A.
    h.Add(std::to_string(o.ChildCount()));
    for (auto& child : o.Children()) HashObject(*child, h);
}

}  // namespace

std::string TreeText(Engine::Scene& scene) {
    std::string out;
    for (auto& child : scene.Top().Children()) TreeLines(*child, 0, out);
    return out;
}

// The top object itself is not hashed. Without an Assets instance the hash covers the scene alone.
std::uint64_t StateHash(Engine::Scene& scene) {
    Hasher h;
    for (auto& child : scene.Top().Children()) HashObject(*child, h);
    // The data assets hold the progress that the save document is made of.
    if (auto* assets = Engine::Assets::GetOrNull())
        for (Engine::DataAsset* asset : assets->LoadedData()) {
            h.Add(asset->AssetPath());
            FieldHasher fields(h);
            asset->Describe(fields);
        }
    return h.value;
}

}  // namespace Playtest
