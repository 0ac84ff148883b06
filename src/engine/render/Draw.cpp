/*
 * Implements named shader values, their loading from data, and the list of triangles that
 * renderers fill. MaterialProperties keeps a variant for each name and converts between kinds on
 * reading, while Load decides the kind from the shape of the data node. DrawList appends vertices
 * and indices to shared arrays and records a command that refers to them by offset, so Sort can
 * reorder commands without touching the geometry.
 */
#include "engine/render/Draw.h"

#include <algorithm>
#include <numeric>

#include <fmt/format.h>

#include "engine/assets/DataNode.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

REGISTER_DATA(Material, "Engine.Material");

// A vector gives its x. A missing name or a texture gives the fallback.
float MaterialProperties::GetFloat(std::string_view name, float fallback) const {
    auto it = values.find(name);
    if (it == values.end()) return fallback;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    if (auto* i = std::get_if<int>(&it->second)) return static_cast<float>(*i);
    if (auto* v = std::get_if<glm::vec4>(&it->second)) return v->x;
    return fallback;
}

int MaterialProperties::GetInt(std::string_view name, int fallback) const {
    auto it = values.find(name);
    if (it == values.end()) return fallback;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    // Cuts off the fraction, so 2.9 reads as 2. A vector is not converted here, unlike in
    // GetFloat.
    if (auto* f = std::get_if<float>(&it->second)) return static_cast<int>(*f);
    return fallback;
}

glm::vec4 MaterialProperties::GetVector(std::string_view name, glm::vec4 fallback) const {
    auto it = values.find(name);
    if (it == values.end()) return fallback;
    if (auto* v = std::get_if<glm::vec4>(&it->second)) return *v;
    if (auto* f = std::get_if<float>(&it->second)) return glm::vec4(*f, 0, 0, 0);
    if (auto* i = std::get_if<int>(&it->second)) return glm::vec4(static_cast<float>(*i), 0, 0, 0);
    return fallback;
}

const Texture* MaterialProperties::GetTexture(std::string_view name) const {
    auto it = values.find(name);
    if (it == values.end()) return nullptr;
    if (auto* t = std::get_if<const Texture*>(&it->second)) return *t;
    return nullptr;
}

void MaterialProperties::Load(const DataNode& node, std::string_view field, LoadContext& ctx) {
    // The old values go first, so a null node leaves the set empty instead of keeping what was
    // there.
    values.clear();
    if (node.IsNull()) return;
    if (!node.IsMap()) node.Fail(field, "expected a map of property names to values");
    for (auto& [name, value] : node.Entries()) {
        std::string where = fmt::format("{}.{}", field, name);
        if (value.IsMap()) {
            // {renderTexture: path} or {texture: path}: any data asset that is a texture.
            const DataNode* rt = value.Get("renderTexture");
            if (!rt) rt = value.Get("texture");
            // The lines after each Fail rely on it not returning: rt is dereferenced right below.
            // The size check rejects a map with a second key beside the texture.
            if (!rt || value.Size() != 1) value.Fail(where, "expected {texture: path}");
            auto* texture = dynamic_cast<const Texture*>(&ctx.Data(*rt, where));
            if (!texture) rt->Fail(where, "is not a texture (RenderTexture or ArtTexture)");
            values[name] = texture;
        } else if (value.IsList()) {
            // Components that are not given stay 0, so [1, 2] becomes (1, 2, 0, 0).
            glm::vec4 v(0);
            if (value.Items().size() < 1 || value.Items().size() > 4)
                value.Fail(where, "expected 1 to 4 numbers");
            for (std::size_t i = 0; i < value.Items().size(); ++i)
                v[static_cast<int>(i)] = static_cast<float>(value.Items()[i].AsDouble(where));
            values[name] = v;
        } else if (value.IsScalar() && !value.Scalar().empty() && value.Scalar()[0] == '#') {
            Color c;
            if (!Color::Parse(value.Scalar(), c)) value.Fail(where, "expected a colour such as \"#FF8A3D\"");
            // Stored with straight alpha, as Color holds it; nothing is premultiplied here.
            values[name] = c.ToVec4();
        } else {
            // Numbers are floats; the back end converts to an int uniform where the shader wants one.
            values[name] = static_cast<float>(value.AsDouble(where));
        }
    }
}

// Entries come out in name order, since the map is sorted. A texture is written as the bare word,
// without its path, so such text does not load back.
std::string MaterialProperties::ToText() const {
    std::string s = "{";
    for (auto& [name, value] : values) {
        if (s.size() > 1) s += ", ";
        s += name + ": ";
        if (auto* f = std::get_if<float>(&value))
            s += fmt::format("{}", *f);
        else if (auto* i = std::get_if<int>(&value))
            s += fmt::format("{}", *i);
        else if (auto* v = std::get_if<glm::vec4>(&value))
            s += fmt::format("[{}, {}, {}, {}]", v->x, v->y, v->z, v->w);
        else
            s += "texture";
    }
    return s + "}";
}

void Material::Describe(Fields& fields) {
    fields.Optional(FIELD(shader));
    fields.Optional(FIELD(blend));
    fields.Optional(FIELD(properties));
}

// Copies the geometry but keeps only pointers to the texture, material and properties, so those
// must outlive the list's drawing. Indices stay relative to this call's first vertex; with 16
// bits, one call can reach 65536 vertices.
void DrawList::Add(const SortKey& key, const Texture* texture, std::span<const Vertex> verts,
                   std::span<const std::uint16_t> idx, const Material* material,
                   const MaterialProperties* properties) {
    if (verts.empty() || idx.empty()) return;
    DrawCommand c;
    c.key = key;
    c.material = material;
    // An empty set becomes null, so the back end can batch this command with ones that have no
    // overrides.
    c.properties = properties && !properties->Empty() ? properties : nullptr;
    c.texture = texture;
    // The clip is copied into the command, so a later PopClip does not affect it.
    if (!clips.empty()) c.clip = clips.back();
    c.firstVertex = static_cast<std::uint32_t>(vertices.size());
    c.vertexCount = static_cast<std::uint32_t>(verts.size());
    c.firstIndex = static_cast<std::uint32_t>(indices.size());
    c.indexCount = static_cast<std::uint32_t>(idx.size());
    vertices.insert(vertices.end(), verts.begin(), verts.end());
    indices.insert(indices.end(), idx.begin(), idx.end());
    commands.push_back(c);
}

void DrawList::AddQuad(const SortKey& key, const Texture* texture, const glm::vec3 (&corners)[4],
                       glm::vec4 uv, std::uint32_t color, const Material* material,
                       const MaterialProperties* properties) {
    const Vertex v[4] = {{corners[0], {uv.x, uv.w}, color},
                         {corners[1], {uv.z, uv.w}, color},
                         {corners[2], {uv.z, uv.y}, color},
                         {corners[3], {uv.x, uv.y}, color}};
    // Two triangles that share the diagonal from lower left to upper right.
    static constexpr std::uint16_t quad[6] = {0, 1, 2, 0, 2, 3};
    Add(key, texture, v, quad, material, properties);
}

void DrawList::PushClip(glm::vec4 rect) {
    if (!clips.empty()) {
        // Nested clips cut each other.
        const glm::vec4& o = clips.back();
        // With {0, 0, 100, 100} on the stack, pushing {50, -20, 200, 80} stores {50, 0, 100, 80}.
        rect = {std::max(rect.x, o.x), std::max(rect.y, o.y), std::min(rect.z, o.z), std::min(rect.w, o.w)};
    }
    clips.push_back(rect);
}

void DrawList::PopClip() {
    // A pop without a push is ignored.
    if (!clips.empty()) clips.pop_back();
}

void DrawList::Clear() {
    commands.clear();
    vertices.clear();
    indices.clear();
    // Drops clips left open, so they do not cut the next frame's commands.
    clips.clear();
}

// Sorts small indices, then copies each command once into its place. Group is compared after
// layer, order and depth, so a group's members stay together only if they share those three.
void DrawList::Sort() {
    const std::size_t n = commands.size();
    sortOrder.resize(n);
    std::iota(sortOrder.begin(), sortOrder.end(), 0u);
    std::sort(sortOrder.begin(), sortOrder.end(), [this](std::uint32_t a, std::uint32_t b) {
        const SortKey& x = commands[a].key;
        const SortKey& y = commands[b].key;
        if (x.layer != y.layer) return x.layer < y.layer;
        if (x.order != y.order) return x.order < y.order;
        if (x.depth != y.depth) return x.depth > y.depth;
        if (x.group != y.group) return x.group < y.group;
        if (x.innerLayer != y.innerLayer) return x.innerLayer < y.innerLayer;
        if (x.innerOrder != y.innerOrder) return x.innerOrder < y.innerOrder;
        // Equal keys keep the order they were added in, which std::sort alone does not promise.
        return a < b;
    });
    sortScratch.resize(n);
    for (std::size_t i = 0; i < n; ++i) sortScratch[i] = commands[sortOrder[i]];
    // Swapping keeps both buffers' capacity for the next frame.
    commands.swap(sortScratch);
}

}  // namespace Engine
