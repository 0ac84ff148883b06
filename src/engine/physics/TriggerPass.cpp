// Our own trigger pass. After each step every trigger in play is tested against what its sweep over the
// step may have touched, in our tree of every collider in play: trigger against trigger and trigger
// against solid, whatever moved them (Box2D, a transform, nothing), with or without bodies, sleeping or
// not. A pair that touched during the step but is apart at its end has met and left within it.

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

#include <box2d/b2_time_of_impact.h>
#include <box2d/box2d.h>

#include "engine/physics/PhysicsWorld.h"

namespace Engine {

using namespace PhysicsDetail;

namespace {

std::uint64_t Key(int a, int b) {
    if (a > b) std::swap(a, b);
    return (static_cast<std::uint64_t>(a) << 32) | static_cast<std::uint32_t>(b);
}
int First(std::uint64_t key) { return static_cast<int>(key >> 32); }
int Second(std::uint64_t key) { return static_cast<int>(key & 0xffffffffu); }

// Farther inside a shape than rounding can blur (world units): a point that deep settles the overlap
// as the full test would.
constexpr float DeepInside = 0.01f;

/// A point that belongs to the shape, in the world.
b2Vec2 PointOf(const b2Shape& shape, const b2Transform& xf) {
    switch (shape.GetType()) {
        case b2Shape::e_circle:
            return b2Mul(xf, static_cast<const b2CircleShape&>(shape).m_p);
        case b2Shape::e_polygon:
            return b2Mul(xf, static_cast<const b2PolygonShape&>(shape).m_centroid);
        case b2Shape::e_edge:
            return b2Mul(xf, static_cast<const b2EdgeShape&>(shape).m_vertex1);
        default:
            return b2Mul(xf, b2Vec2(0, 0));
    }
}

/// Whether the point lies inside the shape, at least DeepInside from its edge.
bool DeeplyInside(const b2Shape& shape, const b2Transform& xf, b2Vec2 point) {
    b2Vec2 p = b2MulT(xf, point);
    switch (shape.GetType()) {
        case b2Shape::e_circle: {
            const auto& circle = static_cast<const b2CircleShape&>(shape);
            float reach = circle.m_radius - DeepInside;
            return reach > 0 && b2DistanceSquared(p, circle.m_p) < reach * reach;
        }
        case b2Shape::e_polygon: {
            // Inside the core, without its rounded skin.
            const auto& polygon = static_cast<const b2PolygonShape&>(shape);
            for (int i = 0; i < polygon.m_count; ++i)
                if (b2Dot(polygon.m_normals[i], p - polygon.m_vertices[i]) > -DeepInside) return false;
            return true;
        }
        default:
            return false;  // an edge has no inside
    }
}

bool ShapesOverlap(const ColliderRecord& a, const ColliderRecord& b) {
    b2Transform xa = Xf(a.pose), xb = Xf(b.pose);
    for (auto& sa : a.shapes)
        for (auto& sb : b.shapes) {
            // Most pairs that touch are a shape well within another (what a segment's own zone holds):
            // a point of one deep inside the other answers without the distance search.
            if (DeeplyInside(*sa, xa, PointOf(*sb, xb)) || DeeplyInside(*sb, xb, PointOf(*sa, xa)) ||
                b2TestOverlap(sa.get(), 0, sb.get(), 0, xa, xb))
                return true;
        }
    return false;
}

b2Sweep Sweep(const Pose& from, const Pose& to) {
    b2Sweep s;
    s.localCenter.SetZero();
    s.c0 = V(from.p);
    s.c = V(to.p);
    s.a0 = from.angle;
    // The short way round: a frame's angle may wrap between two looks.
    float turn = std::remainder(to.angle - from.angle, 2 * std::numbers::pi_v<float>);
    s.a = from.angle + turn;
    s.alpha0 = 0;
    return s;
}

// Room kept round a pair's boxes before their motion alone rules out a meeting (world units): more than
// the time of impact's own tolerance and than the rounding of positions anywhere on the course.
constexpr float ApartMargin = 0.05f;

/// Whether two colliders that only slid, neither turning, stayed apart over the step: seen from a, b moved
/// by the difference of their motions, so what b's box swept is tested against a's where it stands. This
/// settles the pairs that scroll together (a segment's zone and what lies near it) without the sweep.
bool SlidApart(const ColliderRecord& a, const ColliderRecord& b) {
    if (a.pose.angle != a.prevPose.angle || b.pose.angle != b.prevPose.angle) return false;
    glm::vec2 d = (b.pose.p - b.prevPose.p) - (a.pose.p - a.prevPose.p);
    Box swept = Union(b.box, {b.box.lo - d, b.box.hi - d});
    return !Overlap({a.box.lo - ApartMargin, a.box.hi + ApartMargin}, swept);
}

/// Whether the two touched at some moment of their motion from the last pass to now.
bool ShapesMet(const ColliderRecord& a, const ColliderRecord& b) {
    b2TOIInput input;
    input.sweepA = Sweep(a.prevPose, a.pose);
    input.sweepB = Sweep(b.prevPose, b.pose);
    input.tMax = 1;
    for (auto& sa : a.shapes)
        for (auto& sb : b.shapes) {
            input.proxyA.Set(sa.get(), 0);
            input.proxyB.Set(sb.get(), 0);
            b2TOIOutput out;
            b2TimeOfImpact(&out, &input);
            if (out.state != b2TOIOutput::e_separated) return true;
        }
    return false;
}

bool Moved(const ColliderRecord& r) { return !r.hasPrev || !(r.pose == r.prevPose); }

}  // namespace

void PhysicsWorld::TriggerPass() {
    // New neighbours: those whose fat boxes have begun to overlap. A pair's boxes can only begin to
    // overlap when one of them changes, so only those that changed look.
    struct Finder {
        PhysicsWorld& w;
        int self;
        const ColliderRecord* rec;
        bool QueryCallback(int proxy) {
            int other = static_cast<int>(reinterpret_cast<std::intptr_t>(w.tree->GetUserData(proxy)));
            const ColliderRecord& o = w.colliders[other];
            // Both changed: the lower slot finds the pair.
            if (other == self || (o.fatChanged && other < self)) return true;
            if ((rec->trigger || o.trigger) && Overlap(rec->fat, o.fat))
                w.nextPairs.push_back(Key(self, other));
            return true;
        }
    };
    nextPairs.clear();
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        const ColliderRecord& rec = colliders[i];
        if (!rec.fatChanged || rec.proxy < 0) continue;
        Finder f{*this, static_cast<int>(i), &rec};
        tree->Query(&f, ToB2(rec.fat));
    }
    if (!nextPairs.empty()) {
        std::sort(nextPairs.begin(), nextPairs.end());
        passedPairs.clear();
        std::merge(candidates.begin(), candidates.end(), nextPairs.begin(), nextPairs.end(),
                   std::back_inserter(passedPairs));
        passedPairs.erase(std::unique(passedPairs.begin(), passedPairs.end()), passedPairs.end());
        std::swap(candidates, passedPairs);
    }

    // Every neighbour pair: touching now, met and left within the step, or apart. A pair is kept while
    // both are in play, one is a trigger and their fat boxes overlap; whatever else it was is stale.
    nextPairs.clear();
    passedPairs.clear();
    std::size_t kept = 0;
    auto last = triggerPairs.begin();  // the pairs of the last pass, walked beside the candidates
    for (std::uint64_t key : candidates) {
        while (last != triggerPairs.end() && *last < key) ++last;
        const ColliderRecord& a = colliders[First(key)];
        const ColliderRecord& b = colliders[Second(key)];
        if (!a.component || !b.component || a.proxy < 0 || b.proxy < 0 || !(a.trigger || b.trigger) ||
            !Overlap(a.fat, b.fat))
            continue;
        candidates[kept++] = key;
        if (a.object == b.object || (a.body >= 0 && a.body == b.body)) continue;
        if (!Moved(a) && !Moved(b)) {
            // Neither has moved since the last pass: as they were.
            if (last != triggerPairs.end() && *last == key) nextPairs.push_back(key);
            continue;
        }
        if (Overlap(a.box, b.box) && ShapesOverlap(a, b)) {
            nextPairs.push_back(key);
        } else if (a.hasPrev && b.hasPrev && Overlap(Union(a.prevBox, a.box), Union(b.prevBox, b.box)) &&
                   !SlidApart(a, b) && ShapesMet(a, b)) {
            passedPairs.push_back(key);
        }
    }
    candidates.resize(kept);
    // Both lists follow the candidates' order, which is sorted.

    // Compare with the pairs of the last pass: what is new has entered, what is gone has left.
    auto old = triggerPairs.begin(), now = nextPairs.begin(), passed = passedPairs.begin();
    while (old != triggerPairs.end() || now != nextPairs.end() || passed != passedPairs.end()) {
        std::uint64_t key = ~0ull;
        if (old != triggerPairs.end()) key = std::min(key, *old);
        if (now != nextPairs.end()) key = std::min(key, *now);
        if (passed != passedPairs.end()) key = std::min(key, *passed);
        bool wasIn = old != triggerPairs.end() && *old == key;
        bool isIn = now != nextPairs.end() && *now == key;
        bool met = passed != passedPairs.end() && *passed == key;
        const ColliderRecord& a = colliders[First(key)];
        const ColliderRecord& b = colliders[Second(key)];
        if (!wasIn && isIn) Queue(EventKind::TriggerEnter, a, b);
        if (wasIn && !isIn) Queue(EventKind::TriggerExit, a, b);
        if (!wasIn && !isIn && met) {
            Queue(EventKind::TriggerEnter, a, b);
            Queue(EventKind::TriggerExit, a, b);
        }
        if (wasIn) ++old;
        if (isIn) ++now;
        if (met) ++passed;
    }
    std::swap(triggerPairs, nextPairs);

    for (auto& rec : colliders) {
        rec.fatChanged = false;
        if (!rec.component || rec.proxy < 0) continue;
        rec.prevPose = rec.pose;
        rec.prevBox = rec.box;
        rec.hasPrev = true;
    }
}

void PhysicsWorld::EndTriggerPairs(int slot) {
    // Both sides hear of it, the vanishing one too while it can still listen.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < triggerPairs.size(); ++i) {
        std::uint64_t key = triggerPairs[i];
        if (First(key) == slot || Second(key) == slot)
            Queue(EventKind::TriggerExit, colliders[First(key)], colliders[Second(key)]);
        else
            triggerPairs[kept++] = key;
    }
    triggerPairs.resize(kept);
}

}  // namespace Engine
