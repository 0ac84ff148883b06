/*
 * Keeps timed line segments in a Layer owned by the current Runtime and turns them into thin quads
 * when a camera collects them. Line, Rect and Circle all end in Add, which stores nothing while
 * the layer is missing or off. Collect first runs the sources, which may add more segments, then
 * puts the segments into the draw list and sorts it. EndFrame has to run after Collect, because a
 * shape of zero seconds has already expired by then.
 */
#include "engine/render/DebugDraw.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Runtime.h"
#include "engine/device/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Draw.h"
#include "engine/time/Time.h"

namespace Engine::DebugDraw {
namespace {

struct Segment {
    glm::vec3 a, b;
    std::uint32_t color;
    // Real time at which EndFrame may drop the segment.
    double until;
};

struct Layer {
    bool enabled = false;
    std::vector<Segment> segments;
    std::vector<std::function<void()>> sources;
};

Layer* Get() {
    auto* rt = Runtime::CurrentOrNull();
    return rt ? &rt->Service<Layer>() : nullptr;
}

void Add(glm::vec3 a, glm::vec3 b, Color c, float seconds) {
    Layer* l = Get();
    if (!l || !l->enabled) return;
    // Frames that are not drawn (the scripted player's) must not pile shapes up without end.
    constexpr std::size_t MaxSegments = 200000;
    // Drops the oldest 100000 at once, so the cost of shifting the vector is not paid on each
    // addition.
    if (l->segments.size() >= MaxSegments)
        l->segments.erase(l->segments.begin(), l->segments.begin() + MaxSegments / 2);
    l->segments.push_back({a, b, c.ToPremultipliedRGBA8(), Time::RealNow() + std::max(seconds, 0.0f)});
}

}  // namespace

void SetEnabled(bool on) {
    if (Layer* l = Get()) {
        l->enabled = on;
        if (!on) l->segments.clear();
    }
}

bool Enabled() {
    Layer* l = Get();
    return l && l->enabled;
}

void Line(glm::vec3 from, glm::vec3 to, Color color, float seconds) { Add(from, to, color, seconds); }

// The outline lies in the plane z = lo.z; hi.z plays no part.
void Rect(glm::vec3 lo, glm::vec3 hi, Color color, float seconds) {
    if (!Enabled()) return;
    glm::vec3 c[4] = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {lo.x, hi.y, lo.z}};
    for (int i = 0; i < 4; ++i) Add(c[i], c[(i + 1) % 4], color, seconds);
}

void Circle(glm::vec3 centre, float radius, Color color, float seconds) {
    if (!Enabled()) return;
    constexpr int Steps = 32;
    for (int i = 0; i < Steps; ++i) {
        float a0 = 6.2831853f * static_cast<float>(i) / Steps,
              a1 = 6.2831853f * static_cast<float>(i + 1) / Steps;
        Add(centre + glm::vec3(std::cos(a0), std::sin(a0), 0) * radius,
            centre + glm::vec3(std::cos(a1), std::sin(a1), 0) * radius, color, seconds);
    }
}

void AddSource(std::function<void()> source) {
    if (Layer* l = Get()) l->sources.push_back(std::move(source));
}

void Collect(DrawList& out, const Camera& camera) {
    Layer* l = Get();
    if (!l || !l->enabled) return;
    for (std::size_t i = 0; i < l->sources.size(); ++i) {
        try {
            // A source that throws is logged, and the remaining sources still run.
            l->sources[i]();
        } catch (const std::exception& e) {
            Log::Error("{} while outlining for the debug layer", e.what());
        }
    }
    // Above everything in the world.
    const SortKey key{1 << 30, 0, 0};
    for (const Segment& s : l->segments) {
        // The midpoint sets the width of the whole segment. Its distance is held at the near plane
        // or beyond, so a segment at the camera gets a finite width. At 50 pixels per unit, half
        // is 0.02 units, one pixel to each side.
        float ppu = camera.PixelsPerUnitAt(std::max(camera.DistanceTo((s.a + s.b) * 0.5f), camera.nearClip));
        float half = ppu > 0 ? 1.0f / ppu : 0.02f;  // about 2 pixels wide
        glm::vec2 d = glm::vec2(s.b - s.a);
        float len = glm::length(d);
        // The normal lies in the xy plane. A segment that runs along z has no direction there, so
        // it gets a horizontal one instead of a division by zero.
        glm::vec2 n = len > 1e-6f ? glm::vec2(-d.y, d.x) / len * half : glm::vec2(half, 0);
        const glm::vec3 c[4] = {s.a - glm::vec3(n, 0), s.b - glm::vec3(n, 0), s.b + glm::vec3(n, 0),
                                s.a + glm::vec3(n, 0)};
        out.AddQuad(key, nullptr, c, {0, 0, 1, 1}, s.color);
    }
    out.Sort();
}

void EndFrame() {
    Layer* l = Get();
    if (!l) return;
    double now = Time::RealNow();
    std::erase_if(l->segments, [now](const Segment& s) { return s.until <= now; });
}

int ShapeCount() {
    Layer* l = Get();
    return l ? static_cast<int>(l->segments.size()) : 0;
}

}  // namespace Engine::DebugDraw
