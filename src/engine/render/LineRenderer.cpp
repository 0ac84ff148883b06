/*
 * Turns a list of points into a textured strip of triangles for the draw list. Collect measures
 * the running length along the points, sets two vertices at each point across the direction of
 * travel, and joins neighbouring rows with two triangles. Width and texture coordinate both come
 * from that running length, so they follow distance and not point number. The scratch vectors are
 * members that each Collect refills.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <cmath>

namespace Engine {

REGISTER_COMPONENT(LineRenderer, "Engine.LineRenderer");

namespace {
constexpr std::size_t MaxPoints = 16000;  // two vertices each within one 16-bit range
}

void LineRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Optional(FIELD(points));
    fields.Optional(FIELD(useWorldSpace));
    fields.Optional(FIELD(widthMultiplier));
    fields.Optional(FIELD(widthCurve));
    fields.Optional(FIELD(color));
    fields.Optional(FIELD(loop));
    fields.Optional(FIELD(textureProperty));
    fields.Optional(FIELD(tileLength));
}

// An index outside the list is ignored and does not grow it, so SetPositionCount has to come
// first.
void LineRenderer::SetPosition(int index, glm::vec3 p) {
    if (index >= 0 && static_cast<std::size_t>(index) < points.size())
        points[static_cast<std::size_t>(index)] = p;
}

glm::vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= points.size()) return glm::vec3(0);
    return points[static_cast<std::size_t>(index)];
}

void LineRenderer::SetWidths(float start, float end) {
    widthMultiplier = 1;
    widthCurve = Curve::Linear(0, start, 1, end);
}

float LineRenderer::WidthAt(float t) const {
    return widthMultiplier * (widthCurve.Empty() ? 1.0f : widthCurve.Evaluate(t));
}

glm::vec3 LineRenderer::WorldPoint(std::size_t i) const {
    return useWorldSpace ? points[i] : object().TransformPoint(points[i]);
}

void LineRenderer::Collect(DrawList& list, const Camera&) {
    // Points past the limit are left out of the strip. A loop adds one row, and 16001 rows make
    // 32002 vertices, still within 16 bits.
    const std::size_t n = std::min(points.size(), MaxPoints);
    if (n < 2) return;
    const std::size_t segments = loop ? n : n - 1;
    lengths.resize(n + 1);
    lengths[0] = 0;
    // Length is measured in x and y only. The modulo leads a loop's last segment back to point 0:
    // a unit square gives 0, 1, 2, 3, 4.
    for (std::size_t i = 1; i <= segments; ++i)
        lengths[i] = lengths[i - 1] + glm::length(glm::vec2(WorldPoint(i % n) - WorldPoint(i - 1)));
    // When all points coincide the length is 0; dividing by 1 instead keeps t at 0.
    const float total = lengths[segments] > 0 ? lengths[segments] : 1;
    // A local line's width scales with its object.
    float scale = useWorldSpace ? 1.0f : std::abs(object().LossyScale().y);
    const std::uint32_t c = color.ToPremultipliedRGBA8();

    auto direction = [&](std::size_t a, std::size_t b) {
        glm::vec2 d = glm::vec2(WorldPoint(b) - WorldPoint(a));
        float len = glm::length(d);
        return len > 1e-6f ? d / len : glm::vec2(0);
    };
    // A loop draws its first point twice, because the closing row needs t = 1 where the opening
    // row has t = 0.
    const std::size_t rows = loop ? n + 1 : n;
    scratch.resize(rows * 2);
    for (std::size_t r = 0; r < rows; ++r) {
        std::size_t i = r % n;
        glm::vec2 in = (r > 0 || loop) ? direction((i + n - 1) % n, i) : glm::vec2(0);
        glm::vec2 out = (r + 1 < n || loop) ? direction(i, (i + 1) % n) : glm::vec2(0);
        glm::vec2 along = in + out;
        // Where the line doubles straight back, in and out cancel, and normalizing a zero vector
        // would give NaN. One side's direction stands in, or the x axis when the neighbours
        // coincide too.
        if (glm::length(along) < 1e-6f)
            along = glm::length(out) > 0 ? out : (glm::length(in) > 0 ? in : glm::vec2(1, 0));
        along = glm::normalize(along);
        glm::vec2 normal{-along.y, along.x};
        // Miter: keep the strip's width across a bend, within reason.
        glm::vec2 seg = glm::length(out) > 0 ? out : in;
        // At a right-angle bend the cosine is about 0.71, so the half width grows by 1.41. Turns
        // of 120 degrees or more stop at 2, or the corner would shoot out in a spike.
        float cosine = std::abs(glm::dot(normal, glm::vec2(-seg.y, seg.x)));
        float miter = cosine > 0.5f ? 1 / cosine : 2;
        float t = lengths[r] / total;
        float half = WidthAt(loop ? t : std::min(t, 1.0f)) * scale * 0.5f * miter;
        glm::vec3 p = WorldPoint(i);
        float u = tileLength > 0 ? lengths[r] / tileLength : t;
        scratch[r * 2] = {p - glm::vec3(normal * half, 0), {u, 1}, c};
        scratch[r * 2 + 1] = {p + glm::vec3(normal * half, 0), {u, 0}, c};
    }
    scratchIndices.clear();
    for (std::size_t r = 0; r + 1 < rows; ++r) {
        auto a = static_cast<std::uint16_t>(r * 2);
        // Row 1 starts at vertex 2 and gives the triangles 2, 4, 5 and 2, 5, 3.
        for (std::uint16_t k : {0, 2, 3, 0, 3, 1})
            scratchIndices.push_back(static_cast<std::uint16_t>(a + k));
    }
    const Texture* texture = properties.GetTexture(textureProperty);
    if (!texture && material) texture = material->properties.GetTexture(textureProperty);
    list.Add(Key(), texture, scratch, scratchIndices, material.Get(), &properties);
}

std::pair<glm::vec3, glm::vec3> LineRenderer::Bounds() const {
    if (points.empty()) return {object().Position(), object().Position()};
    glm::vec3 lo(1e30f), hi(-1e30f);
    for (std::size_t i = 0; i < points.size(); ++i) {
        glm::vec3 p = WorldPoint(i);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    float widest = std::abs(widthMultiplier);
    if (!widthCurve.Empty())
        for (auto& k : widthCurve.Keys()) widest = std::max(widest, std::abs(widthMultiplier * k.value));
    glm::vec3 pad(widest, widest, 0);
    return {lo - pad, hi + pad};
}

}  // namespace Engine
