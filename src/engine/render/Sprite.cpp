/*
 * Gives a cheap handle to one entry of the art library, with neutral answers when unset. Size,
 * pivot and border are measured on first use; the texture appears only after Request has queued a
 * raster and a later query has polled for it.
 */
#include "engine/render/Sprite.h"

#include <memory>

#include "engine/assets/DataNode.h"
#include "engine/render/SpriteLibrary.h"

namespace Engine {
namespace {
// Reference returns by reference, so the empty answer needs storage that outlives the call.
const std::string& NoReference() {
    static const std::string none;
    return none;
}

const SpriteData& Measured(const SpriteData& data) {
    if (!data.measured) SpriteLibrary::Get().Measure(data);
    return data;
}
}  // namespace

Sprite::Sprite(std::string_view reference) {
    if (reference.empty()) return;
    DataNode here =
        DataNode::MakeScalar(std::string(reference), 0, std::make_shared<const std::string>("code"));
    data = &SpriteLibrary::Get().Find(reference, here, "sprite");
}

const std::string& Sprite::Reference() const { return data ? data->reference : NoReference(); }
glm::vec2 Sprite::Size() const { return data ? Measured(*data).size : glm::vec2(0); }
glm::vec2 Sprite::Pivot() const { return data ? Measured(*data).pivot : glm::vec2(0.5f); }
glm::vec4 Sprite::Border() const { return data ? Measured(*data).border : glm::vec4(0); }

// While a larger raster is still on its way, this keeps returning the smaller one already drawn.
const Texture* Sprite::CurrentTexture() const {
    if (!data) return nullptr;
    if (data->drawn < data->asked) SpriteLibrary::Get().Poll();
    return data->texture;
}

glm::vec4 Sprite::UvRect() const { return data ? data->uv : glm::vec4(0); }

// With size (2, 1), pivot (0.5, 0) and trim (0.25, 0, 0.75, 1), the lower left corner is (-1, 0)
// and the result (-0.5, 0, 0.5, 1).
glm::vec4 Sprite::LocalRect() const {
    if (!data) return glm::vec4(0);
    Measured(*data);
    glm::vec2 size = data->size, lo = -data->pivot * size;
    const glm::vec4& t = data->texture ? data->trim : glm::vec4(0, 0, 1, 1);
    return {lo.x + t.x * size.x, lo.y + t.y * size.y, lo.x + t.z * size.x, lo.y + t.w * size.y};
}

void Sprite::Request(float pixelsPerUnit) const {
    // Asked for at least this size already: the usual case, every layout pass.
    if (!data || pixelsPerUnit <= data->asked) return;
    SpriteLibrary::Get().Request(*data, pixelsPerUnit);
}

// Empty art never gets a texture, so it has to count as ready or a waiter would not finish.
bool Sprite::IsReady() const {
    if (!data) return false;
    if (Measured(*data).empty) return true;
    if (data->drawn < data->asked) SpriteLibrary::Get().Poll();
    return data->texture && data->drawn >= data->asked;
}

void Sprite::Load(const DataNode& node, std::string_view field, LoadContext&) {
    if (node.IsNull()) {
        data = nullptr;
        return;
    }
    const std::string& reference = node.AsString(field);
    data = reference.empty() ? nullptr : &SpriteLibrary::Get().Find(reference, node, field);
}

}  // namespace Engine
