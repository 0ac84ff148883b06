#pragma once
// What every drawable thing shares: vertices, materials with named values, sorting, and the draw list
// that renderers fill each frame and the GL back end turns into as few draw calls as it can.

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/DataAsset.h"
#include "engine/assets/Fields.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"

namespace Engine {

class Camera;
class Sprite;
class Texture;

/// One vertex: position (world units, or canvas units for interfaces), texture coordinate, and a
/// premultiplied RGBA8 colour (Color::ToPremultipliedRGBA8).
struct Vertex {
    glm::vec3 position{0};
    glm::vec2 uv{0};
    std::uint32_t color = 0xFFFFFFFF;
};

enum class BlendMode { Alpha, Additive, Multiply };
REFLECT_ENUM(BlendMode, Alpha, Additive, Multiply)

/// Named shader values ("_FlashOn", "BaseColor"): a material's own, or a renderer's overrides of them.
class MaterialProperties {
public:
    using Value = std::variant<float, int, glm::vec4, const Texture*>;
    void SetFloat(std::string_view name, float v) { values[std::string(name)] = v; }
    void SetInt(std::string_view name, int v) { values[std::string(name)] = v; }
    void SetVector(std::string_view name, glm::vec4 v) { values[std::string(name)] = v; }
    void SetTexture(std::string_view name, const Texture* t) { values[std::string(name)] = t; }
    float GetFloat(std::string_view name, float fallback = 0) const;
    int GetInt(std::string_view name, int fallback = 0) const;
    glm::vec4 GetVector(std::string_view name, glm::vec4 fallback = glm::vec4(0)) const;
    const Texture* GetTexture(std::string_view name) const;
    bool Has(std::string_view name) const { return values.contains(name); }
    bool Empty() const { return values.empty(); }
    void Clear() { values.clear(); }
    const std::map<std::string, Value, std::less<>>& All() const { return values; }
    friend bool operator==(const MaterialProperties&, const MaterialProperties&) = default;

    // As a field: a map of names to numbers, [x, y, z, w] vectors, colours ("#FF8A3D") or
    // {renderTexture: path of a RenderTexture data asset}.
    void Load(const DataNode& node, std::string_view field, LoadContext& ctx);
    std::string ToText() const;

private:
    std::map<std::string, Value, std::less<>> values;
};

/// A material asset (assets/data/materials/...): a shader from assets/shaders, a blend mode and the
/// shader's starting values.
class Material : public DataAsset {
public:
    std::string shader = "sprite";
    BlendMode blend = BlendMode::Alpha;
    MaterialProperties properties;
    void Describe(Fields& fields) override;
};

/// Where a piece of drawing falls in the order: sorting layer, then order in layer, then distance from
/// the camera (farther first), then submission order. Every camera looks along +z, so `depth` is the
/// world z: a larger z is farther and drawn first.
struct SortKey {
    int layer = 0;
    int order = 0;
    float depth = 0;
    /// Inside a SortingGroup: the group (0 for none) and the renderer's own layer and order within it.
    /// The group's members sort together, at the group's layer, order and depth.
    std::uint32_t group = 0;
    int innerLayer = 0;
    int innerOrder = 0;
};

/// One submission: triangles with one texture and one material.
struct DrawCommand {
    SortKey key;
    const Material* material = nullptr;              // nullptr: the default sprite material
    const MaterialProperties* properties = nullptr;  // a renderer's overrides, or nullptr
    const Texture* texture = nullptr;                // nullptr: white
    glm::vec4 clip{-1e30f, -1e30f, 1e30f, 1e30f};    // min x, min y, max x, max y, in the list's space
    std::uint32_t firstVertex = 0, vertexCount = 0;
    std::uint32_t firstIndex = 0, indexCount = 0;
    /// Where its triangles are opaque, when they are somewhere: a world rectangle (min x, min y, max x,
    /// max y) in the plane z = opaqueZ. Whatever is drawn before it does not show there.
    glm::vec4 opaque{0};
    float opaqueZ = 0;
    bool HasOpaque() const { return opaque.z > opaque.x && opaque.w > opaque.y; }
};

/// Filled by renderers for one camera (or one canvas) each frame.
class DrawList {
public:
    /// Adds triangles; indices count from the first of `vertices`.
    void Add(const SortKey& key, const Texture* texture, std::span<const Vertex> vertices,
             std::span<const std::uint16_t> indices, const Material* material = nullptr,
             const MaterialProperties* properties = nullptr);
    /// A quad from four corners (lower left, lower right, upper right, upper left) and a uv rectangle
    /// (min u, min v, max u, max v). Textures keep their rows from the top, so v = 0 is the top of the
    /// picture: the lower corners take max v. A sprite's UvRect is already in this form.
    void AddQuad(const SortKey& key, const Texture* texture, const glm::vec3 (&corners)[4], glm::vec4 uvRect,
                 std::uint32_t color, const Material* material = nullptr,
                 const MaterialProperties* properties = nullptr);
    /// The last command added hides what is behind it over a world rectangle (min x, min y, max x,
    /// max y) at depth z: its pixels there are opaque.
    void MarkOpaque(glm::vec4 rect, float z);
    /// Everything added until PopClip is cut to this rectangle (scroll views, masks).
    void PushClip(glm::vec4 rect);
    void PopClip();
    void Clear();

    /// Sorted for drawing: by key, then by submission.
    void Sort();
    /// Once sorted: cuts away every part of a command that an opaque command drawn after it covers in
    /// this view, so that hidden fill is not shaded. Commands in a plane facing the camera are cut, a
    /// margin of `pixel` (one target pixel in clip units) kept; the rest are drawn whole.
    void CutHidden(const glm::mat4& viewProjection, glm::vec2 pixel);
    const std::vector<DrawCommand>& Commands() const { return commands; }
    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<std::uint16_t>& Indices() const { return indices; }

private:
    std::vector<DrawCommand> commands;
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
    std::vector<glm::vec4> clips;
    std::vector<std::uint32_t> sortOrder;  // kept between frames: sorting allocates nothing
    std::vector<DrawCommand> sortScratch;
    struct Cover {
        glm::vec4 rect;  // in clip units: min x, min y, max x, max y
        std::uint32_t command;
    };
    std::vector<Cover> covers;
    struct Corner {
        glm::vec2 at;  // in clip units
        Vertex vertex;
    };
    std::vector<Corner> corners, polygon, clipped;
    std::vector<glm::vec3> strips;  // min x, max x, and the height in clip units below which it is hidden
    std::vector<float> edgeScratch;
    void Cut(DrawCommand& c, const glm::mat4& viewProjection, std::size_t firstCover);
};

/// The base of every world drawable: sprites, meshes, lines, particles, text, skeletons.
class Renderer : public Component {
public:
    int sortingLayer = 0;
    int sortingOrder = 0;
    Ref<Material> material;
    /// This renderer's own values over its material's ("the property block").
    MaterialProperties properties;
    bool visible = true;

    void Describe(Fields& fields) override;
    /// The sort key, taking the nearest SortingGroup above it into account.
    SortKey Key() const;
    /// Adds this frame's triangles. Called only while active and visible.
    virtual void Collect(DrawList& list, const Camera& camera) = 0;
    /// World-space bounds (min, max), for culling and the scripted player's visibility tests.
    virtual std::pair<glm::vec3, glm::vec3> Bounds() const = 0;
    /// The art this renderer draws, so that an instance can arrive with its art ready.
    virtual void ListSprites(std::vector<const Sprite*>& /*out*/) const {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Graphics;
    // Where it sits among the enabled renderers; a copy is not registered.
    struct Slot {
        int index = -1;
        Slot() = default;
        Slot(const Slot&) {}
        Slot& operator=(const Slot&) { return *this; }
    } slot;
};

/// Sorts everything below it as one unit, at its own layer and order.
class SortingGroup : public Component {
public:
    int sortingLayer = 0;
    int sortingOrder = 0;
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
