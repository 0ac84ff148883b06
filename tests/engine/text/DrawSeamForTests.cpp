// The least of the drawing seam that these tests need until the renderer itself is in: textures keep
// their pixels, a draw list keeps what is added, renderers register nowhere and sprites are never set.

#include <cstring>

#include "engine/assets/Fields.h"
#include "engine/render/Draw.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace Engine {

// Implements the drawing classes in plain memory, with no graphics calls. Textures hold their
// pixels in a vector, and a draw list gathers vertices and indices in two shared arrays, with one
// command per Add that records its ranges in them. Sprites answer with fixed values and never have
// a texture.
REGISTER_DATA(Material, "Engine.Material");

// Four bytes a pixel, all zero at first. The sides are widened before multiplying so that the
// product is not computed in int.
Texture::Texture(int w, int h)
    : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0) {}
Texture::~Texture() = default;
// Copies row by row because the source rows may be further apart than w * 4 bytes. In a texture 8
// wide, x = 2, y = 3 starts at byte (3 * 8 + 2) * 4 = 104. The rectangle must lie inside the
// texture.
void Texture::Write(int x, int y, int w, int h, const std::uint8_t* rgba, int strideBytes) {
    for (int row = 0; row < h; ++row)
        std::memcpy(&pixels[(static_cast<std::size_t>(y + row) * static_cast<std::size_t>(width) +
                             static_cast<std::size_t>(x)) *
                            4],
                    rgba + row * strideBytes, static_cast<std::size_t>(w) * 4);
    ++version;
}

void Material::Describe(Fields& fields) {
    fields.Optional(FIELD(shader));
    fields.Optional(FIELD(blend));
}

void DrawList::Add(const SortKey& key, const Texture* texture, std::span<const Vertex> v,
                   std::span<const std::uint16_t> i, const Material* material,
                   const MaterialProperties* properties) {
    DrawCommand c;
    c.key = key;
    c.texture = texture;
    c.material = material;
    c.properties = properties;
    // Taken before the arrays grow, so it is where this command's vertices will begin: after a
    // first quad of 4 vertices and 6 indices, the next command starts at 4 and 6.
    c.firstVertex = static_cast<std::uint32_t>(vertices.size());
    c.vertexCount = static_cast<std::uint32_t>(v.size());
    c.firstIndex = static_cast<std::uint32_t>(indices.size());
    c.indexCount = static_cast<std::uint32_t>(i.size());
    vertices.insert(vertices.end(), v.begin(), v.end());
    // Indices are copied as given, so they still count from the command's own firstVertex.
    indices.insert(indices.end(), i.begin(), i.end());
    commands.push_back(c);
}

// The three are emptied together, since commands hold positions in the other two.
void DrawList::Clear() {
    commands.clear();
    vertices.clear();
    indices.clear();
}

void Renderer::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(sortingLayer));
    // The key is written out because it differs from the member's name.
    fields.Optional("order", sortingOrder);
    fields.Optional(FIELD(material));
    fields.Optional(FIELD(visible));
}
SortKey Renderer::Key() const { return {sortingLayer, sortingOrder, object().Position().z}; }
void Renderer::OnEnable() {}
void Renderer::OnDisable() {}

void Sprite::Load(const DataNode&, std::string_view, LoadContext&) {}
const std::string& Sprite::Reference() const {
    // Static because a reference is returned, which must outlive the call.
    static const std::string none;
    return none;
}
glm::vec2 Sprite::Size() const { return glm::vec2(1); }
const Texture* Sprite::CurrentTexture() const { return nullptr; }
glm::vec4 Sprite::UvRect() const { return {0, 0, 1, 1}; }
void Sprite::Request(float) const {}

}  // namespace Engine
