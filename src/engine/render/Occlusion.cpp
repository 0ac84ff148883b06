// Cutting what opaque drawing hides. The backgrounds are wide opaque bands, one behind the other, and the
// software renderer shades every fragment of each: so before a list is drawn, each command is cut to what
// the opaque commands drawn after it leave showing in this view.
//
// The covers are rectangles on the target (a world rectangle in a plane facing the camera stays one). A
// command in such a plane has one w for all its vertices, so clip coordinates interpolate exactly as the
// GPU interpolates its attributes, and cutting its triangles on the target leaves every pixel that still
// shows as it was. Across the target the covers make vertical strips; in each, what lies below the top of
// the covered run that starts at the command's own foot (or the target's bottom) is hidden.

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/Draw.h"

namespace Engine {
namespace {

constexpr float Unbounded = std::numeric_limits<float>::infinity();

Vertex Mix(const Vertex& a, const Vertex& b, float t) {
    Vertex v;
    v.position = a.position + (b.position - a.position) * t;
    v.uv = a.uv + (b.uv - a.uv) * t;
    std::uint32_t color = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        float ca = static_cast<float>((a.color >> shift) & 0xFFu),
              cb = static_cast<float>((b.color >> shift) & 0xFFu);
        auto c = static_cast<std::uint32_t>(std::clamp(std::lround(ca + (cb - ca) * t), 0L, 255L));
        color |= c << shift;
    }
    v.color = color;
    return v;
}

}  // namespace

void DrawList::MarkOpaque(glm::vec4 rect, float z) {
    if (commands.empty()) return;
    commands.back().opaque = rect;
    commands.back().opaqueZ = z;
}

void DrawList::CutHidden(const glm::mat4& viewProjection, glm::vec2 pixel) {
    covers.clear();
    for (std::uint32_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& c = commands[i];
        // A clipped command covers only inside its clip: not worth following.
        if (!c.HasOpaque() || c.clip != DrawCommand().clip) continue;
        const glm::vec2 world[4] = {{c.opaque.x, c.opaque.y},
                                    {c.opaque.z, c.opaque.y},
                                    {c.opaque.z, c.opaque.w},
                                    {c.opaque.x, c.opaque.w}};
        glm::vec2 p[4];
        bool usable = true;
        for (int k = 0; k < 4; ++k) {
            glm::vec4 clip = viewProjection * glm::vec4(world[k], c.opaqueZ, 1);
            if (clip.w <= 1e-6f) usable = false;
            p[k] = glm::vec2(clip) / clip.w;
        }
        // A rolled camera turns the rectangle on the target: it covers nothing that can be cut cheaply.
        const float tilt = 1e-4f;
        if (!usable || std::abs(p[0].y - p[1].y) > tilt || std::abs(p[1].x - p[2].x) > tilt) continue;
        glm::vec2 lo = glm::min(p[0], p[2]) + pixel * 1.5f, hi = glm::max(p[0], p[2]) - pixel * 1.5f;
        if (hi.x > lo.x && hi.y > lo.y) covers.push_back({{lo.x, lo.y, hi.x, hi.y}, i});
    }
    if (covers.empty()) return;

    std::size_t firstCover = 0;
    for (std::uint32_t i = 0; i < commands.size(); ++i) {
        while (firstCover < covers.size() && covers[firstCover].command <= i) ++firstCover;
        if (firstCover == covers.size()) break;
        Cut(commands[i], viewProjection, firstCover);
    }
    std::erase_if(commands, [](const DrawCommand& c) { return c.indexCount == 0; });
}

void DrawList::Cut(DrawCommand& c, const glm::mat4& viewProjection, std::size_t firstCover) {
    corners.clear();
    float w0 = 0;
    glm::vec4 box{Unbounded, Unbounded, -Unbounded, -Unbounded};
    for (std::uint32_t k = 0; k < c.vertexCount; ++k) {
        const Vertex& v = vertices[c.firstVertex + k];
        glm::vec4 clip = viewProjection * glm::vec4(v.position, 1);
        if (k == 0) w0 = clip.w;
        // Only a command in a plane facing the camera interpolates as it is cut.
        if (w0 <= 1e-6f || std::abs(clip.w - w0) > 1e-5f * w0) return;
        glm::vec2 at = glm::vec2(clip) / clip.w;
        corners.push_back({at, v});
        box = {std::min(box.x, at.x), std::min(box.y, at.y), std::max(box.z, at.x), std::max(box.w, at.y)};
    }

    // The strips: bounded by the covers' sides across the command, each with the top of its covered run.
    strips.clear();
    std::vector<float>& edges = edgeScratch;
    edges.assign({-Unbounded, Unbounded});
    for (std::size_t i = firstCover; i < covers.size(); ++i)
        for (float x : {covers[i].rect.x, covers[i].rect.z})
            if (x > box.x && x < box.z) edges.push_back(x);
    std::sort(edges.begin(), edges.end());
    bool any = false;
    for (std::size_t e = 0; e + 1 < edges.size(); ++e) {
        float x0 = edges[e], x1 = edges[e + 1];
        if (x1 <= x0) continue;
        // Below the target nothing shows: the run starts there or at the command's foot.
        float start = std::max(box.y, -1.0f), top = start;
        for (bool grew = true; grew;) {
            grew = false;
            for (std::size_t i = firstCover; i < covers.size(); ++i) {
                const glm::vec4& r = covers[i].rect;
                if (r.x <= std::max(x0, box.x) && r.z >= std::min(x1, box.z) && r.y <= top && r.w > top) {
                    top = r.w;
                    grew = true;
                }
            }
        }
        float hidden = top > start ? top : -Unbounded;
        any = any || hidden > -Unbounded;
        if (!strips.empty() && strips.back().z == hidden)
            strips.back().y = x1;
        else
            strips.emplace_back(x0, x1, hidden);
    }
    if (!any) return;

    // Each triangle, cut to each strip's side and floor.
    const std::size_t firstVertex = vertices.size(), firstIndex = indices.size();
    auto clipTo = [this](int axis, float bound, bool keepAbove) {
        clipped.clear();
        for (std::size_t k = 0; k < polygon.size(); ++k) {
            const Corner& a = polygon[k];
            const Corner& b = polygon[(k + 1) % polygon.size()];
            float da = (a.at[axis] - bound) * (keepAbove ? 1.0f : -1.0f);
            float db = (b.at[axis] - bound) * (keepAbove ? 1.0f : -1.0f);
            if (da >= 0) clipped.push_back(a);
            if ((da >= 0) != (db >= 0)) {
                float t = da / (da - db);
                clipped.push_back({a.at + (b.at - a.at) * t, Mix(a.vertex, b.vertex, t)});
            }
        }
        polygon.swap(clipped);
    };
    for (std::uint32_t k = 0; k < c.indexCount; ++k)
        if (indices[c.firstIndex + k] >= corners.size()) return;
    for (std::uint32_t k = 0; k + 2 < c.indexCount; k += 3) {
        const Corner* tri[3];
        for (int j = 0; j < 3; ++j)
            tri[j] = &corners[indices[c.firstIndex + k + static_cast<std::uint32_t>(j)]];
        float lo = std::min({tri[0]->at.x, tri[1]->at.x, tri[2]->at.x});
        float hi = std::max({tri[0]->at.x, tri[1]->at.x, tri[2]->at.x});
        float floor = std::min({tri[0]->at.y, tri[1]->at.y, tri[2]->at.y});
        for (const glm::vec3& s : strips) {
            if (s.y <= lo || s.x >= hi) continue;
            polygon.assign({*tri[0], *tri[1], *tri[2]});
            if (s.x > lo) clipTo(0, s.x, true);
            if (s.y < hi) clipTo(0, s.y, false);
            if (s.z > floor) clipTo(1, s.z, true);
            if (polygon.size() < 3) continue;
            const std::size_t base = vertices.size() - firstVertex;
            if (base + polygon.size() > 0xFFFF) {
                // Too many pieces for 16-bit indices: drawn whole after all.
                vertices.resize(firstVertex);
                indices.resize(firstIndex);
                return;
            }
            for (const Corner& p : polygon) vertices.push_back(p.vertex);
            for (std::size_t j = 1; j + 1 < polygon.size(); ++j)
                for (std::size_t n : {std::size_t{0}, j, j + 1})
                    indices.push_back(static_cast<std::uint16_t>(base + n));
        }
    }
    c.firstVertex = static_cast<std::uint32_t>(firstVertex);
    c.vertexCount = static_cast<std::uint32_t>(vertices.size() - firstVertex);
    c.firstIndex = static_cast<std::uint32_t>(firstIndex);
    c.indexCount = static_cast<std::uint32_t>(indices.size() - firstIndex);
}

}  // namespace Engine
