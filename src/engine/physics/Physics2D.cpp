/*
 * Answers ray and point queries from the physics world's own tree of collider boxes rather than
 * from Box2D's fixtures, which is why triggers are found along with solids. A query first brings
 * the colliders up to date with their objects; the tree then offers candidates to a collector,
 * which tests the exact shapes and writes hits into the caller's span. A full span shortens or
 * ends the search.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "engine/physics/PhysicsWorld.h"

namespace Engine {

using namespace PhysicsDetail;

namespace {

constexpr float LongestRay = 1e6f;  // world units; an endless ray stops here

// The cast makes -1 a mask with all 32 bits set and keeps the shift unsigned. Mask 5 (binary 101)
// lets layers 0 and 2 through.
bool InMask(int layerMask, const ColliderRecord& rec) {
    return (static_cast<std::uint32_t>(layerMask) >> (rec.object->Layer() & 31)) & 1u;
}

int SlotOfProxy(b2DynamicTree& tree, int proxy) {
    return static_cast<int>(reinterpret_cast<std::intptr_t>(tree.GetUserData(proxy)));
}

/// Where along the ray (units from its origin) it leaves the box; negative when it misses it.
float ExitDistance(const b2AABB& box, glm::vec2 origin, glm::vec2 dir) {
    // The ray has left the box once it passes the first of the far sides. From (0, 0.5) along (1,
    // 0), a box of x 2 to 4 and y 0 to 1 gives 4: y is parallel and inside, so it sets no limit.
    float far = LongestRay;
    for (int axis = 0; axis < 2; ++axis) {
        float lo = axis ? box.lowerBound.y : box.lowerBound.x;
        float hi = axis ? box.upperBound.y : box.upperBound.x;
        float o = origin[axis], d = dir[axis];
        if (d == 0) {
            if (o < lo || o > hi) return -1;
            continue;
        }
        float t = ((d > 0 ? hi : lo) - o) / d;
        far = std::min(far, t);
    }
    return far;
}

/// Collects the hits along a ray, nearest first, each collider once; keeps the nearest `capacity`.
struct RayCollector {
    PhysicsWorld& w;
    glm::vec2 origin;
    glm::vec2 dir;  // unit
    float length;   // world units
    int layerMask;
    std::span<RaycastHit> out;
    int count = 0;

    float RayCastCallback(const b2RayCastInput& input, int proxy) {
        int slot = SlotOfProxy(w.Tree(), proxy);
        const ColliderRecord& rec = w.Colliders()[slot];
        if (!InMask(layerMask, rec)) return input.maxFraction;
        // The tree passes the current maxFraction, so reach shrinks as earlier hits clip the ray.
        float reach = input.maxFraction * length;
        // A short ray against this collider alone keeps the hit precise however long the ray is.
        float exit = ExitDistance(w.Tree().GetFatAABB(proxy), origin, dir);
        if (exit < 0) return input.maxFraction;
        // One unit past the box is enough to cross whatever lies in it, and the fraction Box2D
        // returns then spans a short ray instead of up to a million units.
        float span = std::min(reach, exit + 1);
        b2Transform xf = Xf(rec.pose);
        bool found = false;
        RaycastHit hit;
        for (auto& s : rec.shapes) {
            // Starting inside gives distance 0, which no other shape can beat, so the loop stops.
            // Edges hold no points and never count here.
            if (s->TestPoint(xf, V(origin))) {
                hit = {rec.component, origin, -dir, 0, 0};
                found = true;
                break;
            }
            b2RayCastInput local{V(origin), V(origin + dir * span), 1};
            b2RayCastOutput o;
            if (!s->RayCast(&o, local, xf, 0)) continue;
            // Fraction of the short ray back to world units: 0.4 of a span of 5 is a distance of
            // 2.
            float d = o.fraction * span;
            if (found && d >= hit.distance) continue;
            hit = {rec.component, origin + dir * d, G(o.normal), d, 0};
            found = true;
        }
        if (!found || hit.distance > reach) return input.maxFraction;
        hit.fraction = hit.distance / length;
        Insert(hit);
        // Once the buffer is full nothing beyond its farthest hit matters (0 ends the cast).
        if (count == static_cast<int>(out.size())) return out[count - 1].distance / length;
        return input.maxFraction;
    }

    // With room for 3 and distances 1, 3, 5 held, a hit at 2 goes to index 1, 3 moves to index 2
    // and 5 drops out.
    void Insert(const RaycastHit& hit) {
        int size = static_cast<int>(out.size());
        // After every hit at the same distance: the order stays that of discovery.
        int at = count;
        while (at > 0 && out[at - 1].distance > hit.distance) --at;
        if (at >= size) return;
        int last = std::min(count, size - 1);
        for (int i = last; i > at; --i) out[i] = out[i - 1];
        out[at] = hit;
        count = std::min(count + 1, size);
    }
};

int Cast(glm::vec2 origin, glm::vec2 direction, float distance, std::span<RaycastHit> hits, int layerMask) {
    PhysicsWorld* w = PhysicsWorld::Find();
    float len = glm::length(direction);
    // The negated comparisons also turn away NaN, which a plain <= 0 would let through to the
    // division and the tree.
    if (!w || hits.empty() || !(len > 0) || !(distance > 0)) return 0;
    w->SyncTransforms(false);
    glm::vec2 dir = direction / len;
    float length = std::min(distance, LongestRay);
    RayCollector c{*w, origin, dir, length, layerMask, hits};
    b2RayCastInput input{V(origin), V(origin + dir * length), 1};
    w->Tree().RayCast(&c, input);
    if (std::isinf(distance))
        for (int i = 0; i < c.count; ++i) hits[i].fraction = 0;
    return c.count;
}

/// Collects the colliders whose shapes hold a point.
struct PointCollector {
    PhysicsWorld& w;
    b2Vec2 point;
    int layerMask;
    std::span<Ref<Collider2D>> out;
    int count = 0;

    // Returning false ends the tree's query. The write below has no bounds check of its own: it
    // relies on OverlapPoint refusing an empty span and on stopping here as soon as the span is
    // full.
    bool QueryCallback(int proxy) {
        const ColliderRecord& rec = w.Colliders()[SlotOfProxy(w.Tree(), proxy)];
        if (!InMask(layerMask, rec)) return true;
        b2Transform rx = Xf(rec.pose);
        for (auto& s : rec.shapes) {
            if (!s->TestPoint(rx, point)) continue;
            out[count++] = rec.component;
            break;
        }
        return count < static_cast<int>(out.size());
    }
};

}  // namespace

namespace Physics2D {

glm::vec2 Gravity() {
    PhysicsWorld* w = PhysicsWorld::Find();
    return w ? w->Gravity() : glm::vec2(0, -9.81f);
}

void SetGravity(glm::vec2 gravity) { PhysicsWorld::Get().SetGravity(gravity); }

// A buffer of one is full after the first hit, so each hit clips the ray to itself and only
// something nearer can replace it.
RaycastHit Raycast(glm::vec2 origin, glm::vec2 direction, float distance, int layerMask) {
    RaycastHit hit;
    Cast(origin, direction, distance, {&hit, 1}, layerMask);
    return hit;
}

int RaycastAll(glm::vec2 origin, glm::vec2 direction, float distance, std::span<RaycastHit> hits,
               int layerMask) {
    return Cast(origin, direction, distance, hits, layerMask);
}

int OverlapPoint(glm::vec2 point, std::span<Ref<Collider2D>> results, int layerMask) {
    PhysicsWorld* w = PhysicsWorld::Find();
    if (!w || results.empty()) return 0;
    w->SyncTransforms(false);
    b2AABB box;
    // A box without size still overlaps the tree's widened boxes; TestPoint then settles which
    // colliders really hold the point.
    box.lowerBound = box.upperBound = V(point);
    PointCollector c{*w, V(point), layerMask, results};
    w->Tree().Query(&c, box);
    return c.count;
}

}  // namespace Physics2D
}  // namespace Engine
