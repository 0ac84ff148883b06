/*
 * Keeps a Box2D world and a separate tree of collider boxes in step with the scene's objects.
 * Components take slots in two record arrays; Build turns a collider's pieces into shapes, with
 * fixtures for solids and a tree proxy while in play. FixedStep follows moved objects, steps
 * Box2D, writes the results back and then runs the trigger pass. Between steps Interpolate shows
 * blended poses and RestoreDrawn puts the true ones back; transform versions tell the world's own
 * writes from those of game code.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>

#include <box2d/box2d.h>

#include "engine/Runtime.h"
#include "engine/device/Log.h"
#include "engine/render/DebugDraw.h"
#include "engine/time/Time.h"

namespace Engine {

using namespace PhysicsDetail;

namespace {

PhysicsWorld* instance = nullptr;

constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;
constexpr float Friction = 0.4f;
// Box2D moves a body at most 2 units a step; faster bodies take the step in parts.
constexpr float MaxStepTravel = 1.9f;
// Four parts cover 4 * 1.9 = 7.6 units in a fixed step; beyond that Box2D's own limit on travel
// holds a body back.
constexpr int MaxSubsteps = 4;

b2BodyType ToB2(BodyType type) {
    switch (type) {
        case BodyType::Dynamic:
            return b2_dynamicBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
    }
    // Reached only by a value outside the enum, since each named one returns above.
    return b2_dynamicBody;
}

/// The convex hull of the points, without repeated or collinear ones, counter-clockwise; 0 when it has
/// no area to speak of. Box2D would turn such a polygon into a unit box.
int ConvexHull(std::span<const glm::vec2> points, b2Vec2 (&out)[b2_maxPolygonVertices]) {
    // The arrays are sized for b2_maxPolygonVertices points and nothing here checks the count: the
    // caller must, as Polygon does.
    glm::vec2 p[b2_maxPolygonVertices];
    int n = 0;
    // Half the slop is the distance under which b2PolygonShape::Set merges points itself, so
    // merging here first keeps the count it sees equal to the one returned.
    const float weld = 0.5f * b2_linearSlop;
    for (glm::vec2 q : points) {
        bool unique = std::isfinite(q.x) && std::isfinite(q.y);
        for (int i = 0; i < n && unique; ++i) unique = glm::distance(p[i], q) >= weld;
        if (unique) p[n++] = q;
    }
    if (n < 3) return 0;
    // The chains below need the points from left to right, and from bottom to top where x is
    // equal.
    std::sort(p, p + n, [](glm::vec2 a, glm::vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    auto cross = [](glm::vec2 o, glm::vec2 a, glm::vec2 b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    glm::vec2 h[2 * b2_maxPolygonVertices];
    // Each chain drops its last point while the next one would make it turn right or go straight.
    // For a unit square the lower chain is (0,0), (1,0), (1,1), with (0,1) dropped on the way; the
    // upper one adds (0,1) and then (0,0) again.
    int k = 0;
    for (int i = 0; i < n; ++i) {  // lower chain
        while (k >= 2 && cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
        h[k++] = p[i];
    }
    for (int i = n - 2, lower = k + 1; i >= 0; --i) {  // upper chain
        while (k >= lower && cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
        h[k++] = p[i];
    }
    // The upper chain ends on the starting point, which must not be counted twice.
    int count = k - 1;
    if (count < 3) return 0;
    float area = 0;
    // A fan of triangles from h[0], each term twice a triangle's area: a unit square sums to 2,
    // hence the half below.
    for (int i = 0; i < count; ++i) area += cross(h[0], h[i], h[(i + 1) % count]);
    if (area * 0.5f < 1e-6f) return 0;
    for (int i = 0; i < count; ++i) out[i] = b2Vec2(h[i].x, h[i].y);
    return count;
}

// The tree's boxes: a collider's sweep with room around it and ahead of it, so that it is moved in the
// tree only every few steps.
constexpr float FatMargin = 0.05f;
constexpr float FatAhead = 8;   // steps of motion
constexpr float MostAhead = 8;  // units
constexpr float FatSlack = 1;   // units of room beyond what is needed before the box is shrunk
// Units in one step (500 units/s): the fastest things in the game move at 150 units/s.
constexpr float MaxSweep = 10;

// Room is added ahead only, on the side the motion points to. Moving 0.5 to the right in a step
// pushes the right side out by 0.5 * 8 = 4; moving 2 would give 16 and is held to 8.
Box Fatten(const Box& swept, glm::vec2 moved) {
    Box f{swept.lo - FatMargin, swept.hi + FatMargin};
    glm::vec2 ahead = glm::clamp(moved * FatAhead, glm::vec2(-MostAhead), glm::vec2(MostAhead));
    (ahead.x < 0 ? f.lo.x : f.hi.x) += ahead.x;
    (ahead.y < 0 ? f.lo.y : f.hi.y) += ahead.y;
    return f;
}

/// Much larger than a fresh one would be (after a jump, or once a fast mover has slowed down).
bool Oversized(const Box& fat, const Box& fresh) {
    // Compares sizes, not places. With a slack of 1 on each side, a box 6 wide is kept while a
    // fresh one would be at least 4 wide.
    glm::vec2 have = fat.hi - fat.lo, want = fresh.hi - fresh.lo;
    return have.x > want.x + 2 * FatSlack || have.y > want.y + 2 * FatSlack;
}

int Depth(const Object& o) {
    int d = 0;
    for (const Object* p = o.Parent(); p; p = p->Parent()) ++d;
    return d;
}

/// A body's frame: its object's position and rotation.
Pose TransformPose(const Object& o) {
    glm::vec3 p = o.Position();
    return Pose::At({p.x, p.y}, glm::radians(o.Rotation()));
}

/// The frame of a collider without a body: it follows the object's matrix, mirrored or not.
Pose FramePose(const glm::mat4& m) {
    // The angle is that of the matrix's x axis, so a mirror in x reads as half a turn, and ShapeXf
    // is left with a mirror in y. An x axis scaled to nothing has no direction and gets angle 0.
    float x = m[0][0], y = m[0][1];
    return Pose::At({m[3][0], m[3][1]}, (x == 0 && y == 0) ? 0.0f : std::atan2(y, x));
}

// Bits rather than ==, because 0 and -0 compare equal yet atan2 gives opposite half turns for them
// when x is negative.
bool SameBits(glm::vec2 a, glm::vec2 b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

/// FramePose, with the rotation not worked out again while the matrix has not turned since the collider's
/// pose was taken from it.
Pose FollowFrame(const glm::mat4& m, ColliderRecord& rec) {
    glm::vec2 axis{m[0][0], m[0][1]};
    // Reusing the angle, cosine and sine saves the trigonometry for colliders that only move. It
    // holds because rec.pose was last set from a matrix with this same axis.
    if (SameBits(axis, rec.axisSeen)) return {{m[3][0], m[3][1]}, rec.pose.angle, rec.pose.c, rec.pose.s};
    rec.axisSeen = axis;
    return FramePose(m);
}

/// A point of a shape where Box2D puts it in a frame at the origin that has not turned (c 1, s 0), to the
/// bit: the world box of an unturned pose is then these points moved, as ComputeAABB makes it.
glm::vec2 Unturned(const b2Vec2& v) { return {v.x - 0.0f * v.y, 0.0f * v.x + v.y}; }

Extent ExtentOf(const b2Shape& shape) {
    Extent e;
    auto take = [&e](const b2Vec2* points, int count) {
        // Starts from the first point, so the count must be at least 1.
        e.lo = e.hi = Unturned(points[0]);
        for (int i = 1; i < count; ++i) {
            glm::vec2 v = Unturned(points[i]);
            // As b2Min and b2Max fold them.
            e.lo = {e.lo.x < v.x ? e.lo.x : v.x, e.lo.y < v.y ? e.lo.y : v.y};
            e.hi = {e.hi.x > v.x ? e.hi.x : v.x, e.hi.y > v.y ? e.hi.y : v.y};
        }
    };
    // Kept apart from the corners so that ShapesBox can add position and radius in the same order
    // as Box2D, which affects rounding.
    e.radius = shape.m_radius;
    switch (shape.GetType()) {
        case b2Shape::e_circle:
            take(&static_cast<const b2CircleShape&>(shape).m_p, 1);
            break;
        case b2Shape::e_polygon: {
            const auto& polygon = static_cast<const b2PolygonShape&>(shape);
            take(polygon.m_vertices, polygon.m_count);
            break;
        }
        case b2Shape::e_edge: {
            const auto& edge = static_cast<const b2EdgeShape&>(shape);
            b2Vec2 ends[2] = {edge.m_vertex1, edge.m_vertex2};
            take(ends, 2);
            break;
        }
        default:
            break;
    }
    return e;
}

Affine ShapeXf(const glm::mat4& m, const Pose& frame) {
    // The inverse of the frame's rotation. A collider at (5, 3) on a body at (4, 3) turned by 90
    // degrees is offset by (1, 0) in the world and by (0, -1) in the body's frame. What remains in
    // the matrix is scale, mirroring and any turn against the frame.
    glm::mat2 toFrame{frame.c, -frame.s, frame.s, frame.c};
    glm::mat2 linear{m[0][0], m[0][1], m[1][0], m[1][1]};
    return {toFrame * linear, toFrame * (glm::vec2(m[3][0], m[3][1]) - frame.p)};
}

// The tolerance grows with the value: 1e-4 near 0, 3e-4 at 2. Without it, rounding in the matrices
// would have shapes rebuilt while an object merely moves or turns.
bool Near(float a, float b) { return std::abs(a - b) <= 1e-4f * (1 + std::abs(a)); }

bool Near(const Affine& a, const Affine& b) {
    return Near(a.m[0][0], b.m[0][0]) && Near(a.m[0][1], b.m[0][1]) && Near(a.m[1][0], b.m[1][0]) &&
           Near(a.m[1][1], b.m[1][1]) && Near(a.t.x, b.t.x) && Near(a.t.y, b.t.y);
}

/// Turns a collider's pieces into Box2D shapes in its frame's coordinates.
class ShapeBuilder final : public ShapeSink {
public:
    ShapeBuilder(const Affine& xf, std::vector<ShapePtr>& out, const Collider2D& owner)
        : xf(xf), out(out), owner(owner) {
        // Box2D has no ellipses, so a circle takes the larger of the two axis scales: radius 0.5
        // under a scale of (2, 3) becomes 1.5.
        scale = std::max(glm::length(xf.m[0]), glm::length(xf.m[1]));
    }

    void Circle(glm::vec2 center, float radius) override {
        float r = radius * scale;
        if (!(r > b2_linearSlop)) return Skip("a circle too small to meet anything");
        auto* s = new b2CircleShape;
        s->m_p = V(xf * center);
        s->m_radius = r;
        out.emplace_back(s);
    }

    void Polygon(std::span<const glm::vec2> points, float radius) override {
        if (points.size() > b2_maxPolygonVertices) return Skip("a polygon piece of more than 8 points");
        glm::vec2 moved[b2_maxPolygonVertices];
        for (std::size_t i = 0; i < points.size(); ++i) moved[i] = xf * points[i];
        b2Vec2 hull[b2_maxPolygonVertices];
        // Taking the hull after the transform also restores the counter-clockwise order that a
        // mirrored object reverses.
        int n = ConvexHull({moved, points.size()}, hull);
        if (n < 3) return Skip("a polygon without area");
        auto* s = new b2PolygonShape;
        s->Set(hull, n);
        if (radius > 0) s->m_radius = radius * scale;
        out.emplace_back(s);
    }

    void Edge(glm::vec2 a, glm::vec2 b) override {
        glm::vec2 wa = xf * a, wb = xf * b;
        if (!(glm::distance(wa, wb) > b2_linearSlop)) return;  // repeated points are harmless
        auto* s = new b2EdgeShape;
        s->SetTwoSided(V(wa), V(wb));
        out.emplace_back(s);
    }

private:
    void Skip(const char* what) {
        Log::Warning("{} has {}; that piece is left out", owner.DebugName(), what);
    }

    Affine xf;
    std::vector<ShapePtr>& out;
    const Collider2D& owner;
    float scale = 1;
};

}  // namespace

// Cosine and sine are stored with the angle, so that using a pose costs no trigonometry.
Pose Pose::At(glm::vec2 p, float angle) { return {p, angle, std::cos(angle), std::sin(angle)}; }

void ShapeDelete::operator()(b2Shape* shape) const { delete shape; }

b2Vec2 PhysicsDetail::V(glm::vec2 v) { return {v.x, v.y}; }
glm::vec2 PhysicsDetail::G(const b2Vec2& v) { return {v.x, v.y}; }

b2Transform PhysicsDetail::Xf(const Pose& pose) {
    b2Transform xf;
    xf.p.Set(pose.p.x, pose.p.y);
    xf.q.s = pose.s;
    xf.q.c = pose.c;
    return xf;
}

b2AABB PhysicsDetail::ToB2(const Box& box) {
    b2AABB aabb;
    aabb.lowerBound.Set(box.lo.x, box.lo.y);
    aabb.upperBound.Set(box.hi.x, box.hi.y);
    return aabb;
}

Pose PhysicsDetail::BodyPose(const b2Body& body) {
    const b2Transform& xf = body.GetTransform();
    return {G(xf.p), body.GetAngle(), xf.q.c, xf.q.s};
}

int PhysicsDetail::SlotOf(const b2Fixture& fixture) {
    return static_cast<int>(const_cast<b2Fixture&>(fixture).GetUserData().pointer);
}

Box PhysicsDetail::ShapesBox(const ColliderRecord& rec, const Pose& pose) {
    // Without shapes the loops would leave an inside-out infinite box; a single point keeps the
    // tree's box finite.
    if (rec.shapes.empty()) return {pose.p, pose.p};
    Box box{glm::vec2(INFINITY), glm::vec2(-INFINITY)};
    // The shortcut needs s to be exactly +0, as Unturned assumed when the extents were taken. An
    // extent of -0.5 to 0.5 with radius 0.01 at x 10 gives 9.49 to 10.51.
    if (pose.c == 1 && std::bit_cast<std::uint32_t>(pose.s) == 0) {
        // Unturned (most of what scrolls): the corners moved, each sum rounded as ComputeAABB rounds it.
        for (const Extent& e : rec.extents) {
            box.lo =
                glm::min(box.lo, glm::vec2((e.lo.x + pose.p.x) - e.radius, (e.lo.y + pose.p.y) - e.radius));
            box.hi =
                glm::max(box.hi, glm::vec2((e.hi.x + pose.p.x) + e.radius, (e.hi.y + pose.p.y) + e.radius));
        }
        return box;
    }
    b2Transform xf = Xf(pose);
    for (auto& s : rec.shapes) {
        b2AABB aabb;
        s->ComputeAABB(&aabb, xf, 0);
        box.lo = glm::min(box.lo, G(aabb.lowerBound));
        box.hi = glm::max(box.hi, G(aabb.upperBound));
    }
    return box;
}

// Moving a body by hand does not wake what touches it: a crate asleep on a platform would hang in
// the air once the platform was moved away.
void PhysicsDetail::WakeAround(b2Body& body) {
    body.SetAwake(true);
    for (b2ContactEdge* e = body.GetContactList(); e; e = e->next) e->other->SetAwake(true);
}

/// Box2D's callbacks, which only queue: nothing may change the world while it steps.
class PhysicsDetail::ContactRelay final : public b2ContactListener, public b2ContactFilter {
public:
    explicit ContactRelay(PhysicsWorld& w) : w(w) {}

    // Takes the place of Box2D's category and mask test. Colliders on the same object never meet;
    // fixtures on one body are already kept apart by Box2D.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        auto& list = w.Colliders();
        const ColliderRecord& ra = list[SlotOf(*a)];
        const ColliderRecord& rb = list[SlotOf(*b)];
        return ra.object != rb.object;
    }
    void BeginContact(b2Contact* contact) override {
        if (!w.BeginsPassing(*contact)) w.SolidBegan(*contact);
    }
    void EndContact(b2Contact* contact) override {
        if (!w.EndPassing(*contact)) w.SolidEnded(*contact);
    }
    // Box2D enables a contact again at each update, so it has to be switched off in every step for
    // as long as it is passing.
    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        if (w.IsPassing(*contact)) contact->SetEnabled(false);
    }

private:
    PhysicsWorld& w;
};

PhysicsWorld::PhysicsWorld()
    : relay(std::make_unique<ContactRelay>(*this)),
      world(new b2World(b2Vec2(0, -9.81f)), [](b2World* w) { delete w; }),
      tree(new b2DynamicTree, [](b2DynamicTree* t) { delete t; }) {
    world->SetContactListener(relay.get());
    world->SetContactFilter(relay.get());
    b2BodyDef def;
    // A default definition gives a static body at the origin, which serves as the fixed end of the
    // joints that ApplyLock makes.
    anchor = world->CreateBody(&def);
    Runtime& runtime = Runtime::Current();
    hooks[0] = runtime.AddHook(Stage::Input, [this] { RestoreDrawn(); });
    hooks[1] = runtime.AddHook(Stage::FixedIntegrate, [this] { FixedStep(); });
    hooks[2] = runtime.AddHook(Stage::FixedContacts, [this] { Deliver(); });
    // Before the cameras, which follow what is drawn.
    hooks[3] = runtime.AddHook(Stage::LateAnimate, [this] { Interpolate(); }, -100);
    // The debug layer lives as long as the runtime, like this world; found again, not held.
    DebugDraw::AddSource([] {
        if (PhysicsWorld* w = Find()) w->Outline();
    });
    instance = this;
}

PhysicsWorld::~PhysicsWorld() {
    // The check keeps a world that goes away late from clearing the pointer to its successor.
    if (instance == this) instance = nullptr;
    if (Runtime* runtime = Runtime::CurrentOrNull())
        for (int h : hooks) runtime->RemoveHook(h);
    // Whatever is still in play leaves with the world (its bodies and fixtures go with it).
    for (auto& rec : colliders)
        if (rec.component) rec.component->slot.index = -1;
    for (auto& rec : bodies)
        if (rec.component) rec.component->slot.index = -1;
    world->SetContactListener(nullptr);
    colliders.clear();
    world.reset();
}

PhysicsWorld& PhysicsWorld::Get() {
    if (instance) return *instance;
    return Runtime::Current().Service<PhysicsWorld>();
}

PhysicsWorld* PhysicsWorld::Find() { return instance; }

// ---- Bodies ----

void PhysicsWorld::AddBody(Rigidbody2D& rb) {
    if (rb.slot.InWorld()) return;
    // Freed slots form a list through nextFree and are used before the array grows. A slot's index
    // stays valid for its whole life, while references into the array do not survive growth.
    int slot = freeBody;
    if (slot >= 0) {
        freeBody = bodies[slot].nextFree;
    } else {
        slot = static_cast<int>(bodies.size());
        bodies.emplace_back();
    }
    BodyRecord& rec = bodies[slot];
    rec = BodyRecord{};
    rec.component = &rb;
    rec.object = &rb.object();
    rb.slot.index = slot;

    Pose pose = TransformPose(*rec.object);
    // A frozen axis starts without speed, so the lock has nothing to fight in the first step.
    glm::vec2 v = rb.velocity;
    if (rb.constraints.freezePositionX) v.x = 0;
    if (rb.constraints.freezePositionY) v.y = 0;
    b2BodyDef def;
    def.type = ToB2(rb.bodyType);
    def.position = V(pose.p);
    def.angle = pose.angle;
    def.linearVelocity = V(v);
    def.linearDamping = rb.linearDamping;
    def.angularDamping = rb.angularDamping;
    def.gravityScale = rb.gravityScale;
    def.fixedRotation = rb.constraints.freezeRotation;
    def.enabled = rb.simulated;
    def.userData.pointer = static_cast<std::uintptr_t>(slot);
    rec.body = world->CreateBody(&def);
    // Marks the present transform as seen; otherwise the next sync would take it for a move and
    // teleport the new body.
    rec.version = rec.object->TransformVersion();
    rec.depth = Depth(*rec.object);
    rec.before = rec.after = BodyPose(*rec.body);
    ApplyMass(rec);
    ApplyLock(rec);
    orderDirty = true;
    // Colliders already in play on this object or below it now move with it.
    AttachSubtree(*rec.object);
}

void PhysicsWorld::RemoveBody(Rigidbody2D& rb) {
    int slot = rb.slot.index;
    if (slot < 0) return;
    // Cleared before anything is reattached, so that ResolveBody passes over this body and finds
    // one further up or none.
    rb.slot.index = -1;
    if (bodies[slot].drawn && bodies[slot].object->TransformVersion() == bodies[slot].drawnVersion) {
        // Left where it truly is, not where it was last drawn.
        Pose p = bodies[slot].after;
        Object& o = *bodies[slot].object;
        o.SetPosition({p.p.x, p.p.y, o.Position().z});
        o.SetRotation(glm::degrees(p.angle));
    }
    // Moved out because Reattach and Unbuild erase from the body's own list, which would upset a
    // loop over it.
    std::vector<int> attached = std::move(bodies[slot].colliders);
    for (int cs : attached) {
        ColliderRecord& cr = colliders[cs];
        if (!cr.component || cr.body != slot) continue;
        if (cr.object->ActiveInHierarchy() && cr.component->IsActiveAndEnabled()) {
            Reattach(cs);  // to a body further up, or to itself
        } else {
            // Leaving with the body (its own OnDisable follows and finds it gone).
            Collider2D& c = *cr.component;
            // Trigger pairs end first, while the record is whole. Unbuild then destroys fixtures,
            // and Box2D reports the ended contacts at once through a lookup by slot, so the record
            // may be cleared only after that.
            EndTriggerPairs(cs);
            Unbuild(cr, cs);
            EndSolidPairs(cs);
            colliders[cs] = ColliderRecord{};
            colliders[cs].nextFree = freeCollider;
            freeCollider = cs;
            c.slot.index = -1;
        }
    }
    BodyRecord& rec = bodies[slot];
    world->DestroyBody(rec.body);  // and its lock
    rec = BodyRecord{};
    rec.nextFree = freeBody;
    freeBody = slot;
    orderDirty = true;
    Deliver();
}

void PhysicsWorld::ApplyMass(BodyRecord& rec) {
    b2Body& b = *rec.body;
    if (b.GetType() != b2_dynamicBody) return;
    b.ResetMassData();  // spread as the shapes are, at density 1
    b2MassData md;
    b.GetMassData(&md);
    float m = std::max(rec.component->mass, 1e-4f);
    if (md.mass > 0) {
        // Box2D gives the inertia about the body's origin: the part due to the centre's offset is
        // taken off, the rest scaled, and the offset put back for the new mass. From mass 2, I 2.5
        // and a centre 1 away, mass 6 gives (2.5 - 2) * 3 + 6 = 7.5.
        float k = m / md.mass;
        float cc = b2Dot(md.center, md.center);
        md.I = (md.I - md.mass * cc) * k + m * cc;
    } else {
        // No shapes with mass, for instance a body with triggers only: the mass sits at the
        // origin, and with no inertia the body does not respond to torque.
        md.center.SetZero();
        md.I = 0;
    }
    md.mass = m;
    b.SetMassData(&md);
}

void PhysicsWorld::ApplyLock(BodyRecord& rec) {
    b2Body& b = *rec.body;
    if (rec.lock) {
        world->DestroyJoint(rec.lock);
        rec.lock = nullptr;
    }
    const RigidbodyConstraints& c = rec.component->constraints;
    // SetFixedRotation makes Box2D work the mass out again from density, so the component's mass
    // has to be put back.
    if (b.IsFixedRotation() != c.freezeRotation) {
        b.SetFixedRotation(c.freezeRotation);
        ApplyMass(rec);
    }
    if (b.GetType() != b2_dynamicBody || (!c.freezePositionX && !c.freezePositionY)) return;
    b2Vec2 at = b.GetPosition();
    // WriteBack snaps the frozen coordinates to this point, since the joint alone lets them drift
    // slightly.
    rec.lockedAt = G(at);
    if (c.freezePositionX && c.freezePositionY) {
        b2RevoluteJointDef def;
        def.Initialize(anchor, &b, at);
        rec.lock = world->CreateJoint(&def);
    } else {
        // A line the body may slide along, turning freely (a wheel joint without its spring).
        b2WheelJointDef def;
        // The axis is the direction left free: freezing x leaves (0, 1), so the body slides up and
        // down.
        def.Initialize(anchor, &b, at, c.freezePositionX ? b2Vec2(0, 1) : b2Vec2(1, 0));
        def.stiffness = 0;
        def.damping = 0;
        rec.lock = world->CreateJoint(&def);
    }
}

void PhysicsWorld::ApplyBodyType(BodyRecord& rec) {
    // SetType also resets the mass, and only dynamic bodies carry a set mass or a lock, so both
    // are applied again.
    rec.body->SetType(ToB2(rec.component->bodyType));
    ApplyMass(rec);
    ApplyLock(rec);
}

void PhysicsWorld::SetSimulated(BodyRecord& rec, bool on) {
    if (rec.body->IsEnabled() == on) return;
    rec.body->SetEnabled(on);  // ends its solid contacts when off
    // Found by pointer distance, so rec must be an element of bodies and never a copy.
    int slot = static_cast<int>(&rec - bodies.data());
    for (int cs : bodies[slot].colliders) {
        if (on)
            EnterPlay(colliders[cs], cs);
        else
            LeavePlay(colliders[cs], cs);
    }
    Deliver();
}

void PhysicsWorld::Teleport(BodyRecord& rec, bool swept) {
    Pose pose = TransformPose(*rec.object);
    b2Body& b = *rec.body;
    b.SetTransform(V(pose.p), pose.angle);
    rec.version = rec.object->TransformVersion();
    // Equal poses leave nothing to blend, so the jump is not drawn as a glide. Reading the pose
    // back from the body lets WriteBack find an unmoved body exactly equal.
    rec.before = rec.after = BodyPose(b);
    rec.interpolating = false;
    rec.drawn = false;
    // The joint is fixed to a point in the world and would pull the body back to where it was
    // locked before.
    if (rec.lock) ApplyLock(rec);
    WakeAround(b);
    for (int cs : rec.colliders) {
        ColliderRecord& cr = colliders[cs];
        // When not swept, the earlier pose is forgotten and the collider's box covers only the new
        // place, not the way to it.
        if (!swept) cr.hasPrev = false;
        SetColliderPose(cr, rec.after);
    }
}

PhysicsWorld::BodyRecord& PhysicsWorld::FollowedBody(const Rigidbody2D& rb) {
    BodyRecord& rec = bodies[rb.slot.index];
    std::uint64_t v = rec.object->TransformVersion();
    // A version equal to drawnVersion is the write Interpolate made, not a move by the game. If
    // the step left version 10 and drawing made it 12, then 12 is ignored while 13 teleports the
    // body.
    if (v != rec.version && !(rec.drawn && v == rec.drawnVersion)) Teleport(rec, true);
    return rec;
}

// ---- Colliders ----

void PhysicsWorld::AddCollider(Collider2D& collider) {
    if (collider.slot.InWorld()) return;
    int slot = freeCollider;
    if (slot >= 0) {
        freeCollider = colliders[slot].nextFree;
    } else {
        slot = static_cast<int>(colliders.size());
        colliders.emplace_back();
    }
    ColliderRecord& rec = colliders[slot];
    rec = ColliderRecord{};
    rec.component = &collider;
    rec.object = &collider.object();
    rec.parentSeen = rec.object->Parent();
    collider.slot.index = slot;
    Build(rec, slot, ResolveBody(collider));
}

void PhysicsWorld::RemoveCollider(Collider2D& collider) {
    int slot = collider.slot.index;
    if (slot < 0) return;
    EndTriggerPairs(slot);
    Unbuild(colliders[slot], slot);  // its solid contacts end here
    EndSolidPairs(slot);
    colliders[slot] = ColliderRecord{};
    colliders[slot].nextFree = freeCollider;
    freeCollider = slot;
    collider.slot.index = -1;
    Deliver();
}

void PhysicsWorld::RebuildCollider(Collider2D& collider, bool roleChanged) {
    int slot = collider.slot.index;
    if (slot < 0) return;
    ColliderRecord& rec = colliders[slot];
    // A change of role ends the collider's pairs on both counts. Otherwise rebuilding stays set
    // while the fixtures are replaced, marking contacts that end and begin meanwhile as due to the
    // new shapes.
    if (roleChanged) EndTriggerPairs(slot);
    rec.rebuilding = !roleChanged;
    // Saved because Unbuild resets rec.body to -1.
    int body = rec.body;
    Unbuild(rec, slot);
    Build(rec, slot, body);
    rec.rebuilding = false;
    if (roleChanged) EndSolidPairs(slot);
    Deliver();
}

PhysicsWorld::ColliderRecord& PhysicsWorld::FollowedCollider(const Collider2D& collider) {
    // Brings poses up to date before handing out the record. The collider must be in the world:
    // its slot is used as an index unchecked.
    SyncTransforms(false);
    return colliders[collider.slot.index];
}

int PhysicsWorld::ResolveBody(const Collider2D& collider) const {
    // The nearest body wins, starting with the collider's own object. Bodies that have no slot are
    // passed over, so a collider below one may belong to a body higher up.
    for (const Object* o = &collider.object(); o; o = o->Parent())
        for (auto& c : o->Components())
            if (auto* rb = dynamic_cast<const Rigidbody2D*>(c.get()); rb && rb->slot.InWorld())
                return rb->slot.index;
    return -1;
}

void PhysicsWorld::AttachSubtree(Object& object) {
    for (auto& c : object.Components())
        if (auto* collider = dynamic_cast<Collider2D*>(c.get()); collider && collider->slot.InWorld())
            Reattach(collider->slot.index);
    for (auto& child : object.Children())
        if (child->ActiveInHierarchy()) AttachSubtree(*child);
}

void PhysicsWorld::Reattach(int slot) {
    ColliderRecord& rec = colliders[slot];
    int body = ResolveBody(*rec.component);
    // Colliders that already have the right body are untouched, so those under a nested body stay
    // with it when AttachSubtree walks past.
    if (body == rec.body) return;
    rec.rebuilding = true;
    Unbuild(rec, slot);
    Build(rec, slot, body);
    rec.rebuilding = false;
}

void PhysicsWorld::Build(ColliderRecord& rec, int slot, int bodySlot) {
    Collider2D& c = *rec.component;
    rec.body = bodySlot;
    rec.trigger = c.isTrigger;
    const glm::mat4& m = rec.object->LocalToWorld();
    // Shapes are built in the frame of whatever carries them, so that later a change of pose is
    // enough to move them.
    Pose frame = bodySlot >= 0 ? TransformPose(*bodies[bodySlot].object) : FramePose(m);
    rec.shapeXf = ShapeXf(m, frame);
    rec.shapes.clear();
    ShapeBuilder builder(rec.shapeXf, rec.shapes, c);
    c.BuildShapes(builder);
    rec.extents.clear();
    for (auto& shape : rec.shapes) rec.extents.push_back(ExtentOf(*shape));
    rec.axisSeen = {m[0][0], m[0][1]};

    b2Body* holder = nullptr;
    if (bodySlot >= 0) {
        bodies[bodySlot].colliders.push_back(slot);
        holder = bodies[bodySlot].body;
        rec.pose = BodyPose(*holder);
    } else {
        rec.pose = frame;
        // A solid without a body gets one of its own, static by default, to hold its fixtures.
        // Triggers get no fixtures at all and are met through the tree.
        if (!rec.trigger && !rec.shapes.empty()) {
            b2BodyDef def;
            def.position = V(frame.p);
            def.angle = frame.angle;
            rec.ownBody = world->CreateBody(&def);
            holder = rec.ownBody;
        }
    }
    if (!rec.trigger && holder) {
        for (auto& shape : rec.shapes) {
            b2FixtureDef def;
            // CreateFixture clones the shape, so the record keeps its own copy for queries, boxes
            // and outlines.
            def.shape = shape.get();
            def.density = 1;
            def.friction = Friction;
            def.userData.pointer = static_cast<std::uintptr_t>(slot);
            rec.fixtures.push_back(holder->CreateFixture(&def));
        }
        // Adding a fixture with density makes Box2D recompute the body's mass, which would lose
        // the component's value. The same goes for removing one in Unbuild.
        if (bodySlot >= 0) ApplyMass(bodies[bodySlot]);
    }
    rec.version = rec.object->TransformVersion();
    rec.box = ShapesBox(rec, rec.pose);
    // On a body that is not simulated the collider is built but stays out of the tree until
    // SetSimulated calls EnterPlay.
    if (bodySlot < 0 || bodies[bodySlot].body->IsEnabled()) EnterPlay(rec, slot);
}

void PhysicsWorld::Unbuild(ColliderRecord& rec, int slot) {
    // Settled before rec.body and ownBody are reset. Fixtures must go before their own body does,
    // since destroying the body would free them and leave these pointers dangling.
    b2Body* holder = rec.body >= 0 ? bodies[rec.body].body : rec.ownBody;
    for (b2Fixture* f : rec.fixtures) holder->DestroyFixture(f);  // ends its contacts
    bool hadFixtures = !rec.fixtures.empty();
    rec.fixtures.clear();
    if (rec.ownBody) {
        world->DestroyBody(rec.ownBody);
        rec.ownBody = nullptr;
    }
    if (rec.body >= 0) {
        std::erase(bodies[rec.body].colliders, slot);
        if (hadFixtures) ApplyMass(bodies[rec.body]);
    }
    if (rec.proxy >= 0) {
        tree->DestroyProxy(rec.proxy);
        rec.proxy = -1;
    }
    rec.shapes.clear();
    rec.extents.clear();
    rec.body = -1;
}

void PhysicsWorld::EnterPlay(ColliderRecord& rec, int slot) {
    if (rec.proxy >= 0) return;
    rec.box = ShapesBox(rec, rec.pose);
    // A collider that enters play has not travelled: without this its first sweep would start from
    // wherever it was last in play.
    rec.hasPrev = false;
    rec.fat = Fatten(rec.box, {0, 0});
    rec.fatChanged = true;
    rec.proxy = tree->CreateProxy(ToB2(rec.fat), reinterpret_cast<void*>(static_cast<std::intptr_t>(slot)));
}

void PhysicsWorld::LeavePlay(ColliderRecord& rec, int slot) {
    if (rec.proxy < 0) return;
    EndTriggerPairs(slot);
    tree->DestroyProxy(rec.proxy);
    rec.proxy = -1;
}

void PhysicsWorld::SetColliderPose(ColliderRecord& rec, const Pose& pose) {
    rec.pose = pose;
    // The pose is stored even out of play, so that EnterPlay later puts the collider in the right
    // place.
    if (rec.proxy < 0) return;
    rec.box = ShapesBox(rec, pose);
    // Farther than anything moves in a step is a jump, not a motion: nothing on the way is met.
    if (rec.hasPrev && glm::distance(pose.p, rec.prevPose.p) > MaxSweep) rec.hasPrev = false;
    Box swept = rec.hasPrev ? Union(rec.prevBox, rec.box) : rec.box;
    glm::vec2 d = rec.hasPrev ? pose.p - rec.prevPose.p : glm::vec2(0);
    // The tree is left alone while the widened box still holds the sweep and is not far too large;
    // this is what spares it most small motions.
    if (Contains(rec.fat, swept) && !Oversized(rec.fat, Fatten(swept, d))) return;
    rec.fat = Fatten(swept, d);
    rec.fatChanged = true;
    // The tree's own box for it always holds ours (it adds a margin, or keeps a larger one).
    tree->MoveProxy(rec.proxy, ToB2(rec.fat), b2Vec2(0, 0));
}

bool PhysicsWorld::ShapeContains(const ColliderRecord& rec, glm::vec2 point) const {
    b2Transform xf = Xf(rec.pose);
    for (auto& s : rec.shapes)
        if (s->TestPoint(xf, V(point))) return true;
    return false;
}

// ---- Following transforms ----

void PhysicsWorld::SyncTransforms(bool full) {
    // The epoch changes with the transforms, so an equal one means there is nothing to follow and
    // repeated queries cost almost nothing. A full sync looks regardless, since it also checks the
    // depths.
    if (!full && syncedEpoch == Object::TransformEpoch()) return;
    // Bodies come before colliders: a teleport passes the new pose to its colliders, and the loop
    // below then only has to look at their shapes.
    for (auto& rec : bodies) {
        if (!rec.component) continue;
        std::uint64_t v = rec.object->TransformVersion();
        if (v != rec.version && !(rec.drawn && v == rec.drawnVersion)) Teleport(rec, true);
        if (full) {
            int d = Depth(*rec.object);
            if (d != rec.depth) {
                rec.depth = d;
                orderDirty = true;
            }
        }
    }
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        ColliderRecord& rec = colliders[i];
        if (!rec.component) continue;
        int slot = static_cast<int>(i);
        std::uint64_t v = rec.object->TransformVersion();
        if (v == rec.version) continue;
        rec.version = v;
        if (rec.object->Parent() != rec.parentSeen) {
            rec.parentSeen = rec.object->Parent();
            // A new parent matters only when it leads to another body; otherwise the collider is
            // followed like one that moved.
            if (ResolveBody(*rec.component) != rec.body) {
                Reattach(slot);
                continue;
            }
        }
        const glm::mat4& m = rec.object->LocalToWorld();
        Pose frame = rec.body >= 0 ? TransformPose(*bodies[rec.body].object) : FollowFrame(m, rec);
        if (!Near(ShapeXf(m, frame), rec.shapeXf)) {
            // Scaled, or moved against its body: new shapes, met afresh where they are.
            int body = rec.body;
            rec.rebuilding = true;
            Unbuild(rec, slot);
            Build(rec, slot, body);
            rec.rebuilding = false;
            continue;
        }
        if (rec.body >= 0) continue;  // it moves with its body
        if (rec.ownBody) {
            rec.ownBody->SetTransform(V(frame.p), frame.angle);
            WakeAround(*rec.ownBody);
        }
        SetColliderPose(rec, frame);
    }
    syncedEpoch = Object::TransformEpoch();
}

// ---- The step ----

void PhysicsWorld::FixedStep() {
    SyncTransforms(true);
    if (orderDirty) {
        bodyOrder.clear();
        for (std::size_t i = 0; i < bodies.size(); ++i)
            if (bodies[i].component) bodyOrder.push_back(static_cast<int>(i));
        // Parents before children, so that writing a parent's transform never shifts a child that
        // has already been written. Equal depths go by slot, which keeps the order fixed.
        std::sort(bodyOrder.begin(), bodyOrder.end(), [this](int a, int b) {
            return bodies[a].depth != bodies[b].depth ? bodies[a].depth < bodies[b].depth : a < b;
        });
        orderDirty = false;
    }
    const float dt = Time::FixedStep;
    float fastest = 0;
    for (int i : bodyOrder) {
        BodyRecord& rec = bodies[i];
        b2Body& b = *rec.body;
        rec.before = rec.after;
        // A requested move becomes the velocity that covers the distance in exactly one fixed
        // step, so the body meets things on the way. Its own velocity is set aside and restored
        // after the step.
        if (rec.moving) {
            rec.savedVelocity = G(b.GetLinearVelocity());
            b.SetLinearVelocity(V((rec.moveTarget - rec.after.p) / dt));
            b.SetAwake(true);
        }
        if (b.IsAwake()) fastest = std::max(fastest, b.GetLinearVelocity().Length());
    }
    // With a step of 0.02 s, 150 units/s is 3 units; 3 / 1.9 rounds up to 2 parts.
    int parts = std::clamp(static_cast<int>(std::ceil(fastest * dt / MaxStepTravel)), 1, MaxSubsteps);
    stepping = true;
    for (int i = 0; i < parts; ++i)
        world->Step(dt / static_cast<float>(parts), VelocityIterations, PositionIterations);
    stepping = false;
    for (int i : bodyOrder) {
        BodyRecord& rec = bodies[i];
        if (!rec.moving) continue;
        rec.moving = false;
        b2Body& b = *rec.body;
        // A kinematic body gets there even when faster than a step allows.
        if (b.GetType() == b2_kinematicBody && G(b.GetPosition()) != rec.moveTarget)
            b.SetTransform(V(rec.moveTarget), b.GetAngle());
        b.SetLinearVelocity(V(rec.savedVelocity));
    }
    // Write-back comes first because it gives the colliders their new poses and boxes, which the
    // trigger pass depends on.
    WriteBack();
    ResolvePendingExits();
    TriggerPass();
}

void PhysicsWorld::WriteBack() {
    // The writes below raise the epoch. If all was followed before them, it still is afterwards
    // and the epoch is taken over; if not, it is left behind so that the next sync looks for the
    // game's changes.
    bool clean = syncedEpoch == Object::TransformEpoch();
    for (int i : bodyOrder) {
        BodyRecord& rec = bodies[i];
        b2Body& b = *rec.body;
        rec.interpolating = false;
        if (b.GetType() == b2_staticBody || !b.IsEnabled()) continue;
        Pose pose = BodyPose(b);
        const RigidbodyConstraints& c = rec.component->constraints;
        if ((c.freezePositionX && pose.p.x != rec.lockedAt.x) ||
            (c.freezePositionY && pose.p.y != rec.lockedAt.y)) {
            // The lock holds to within a hair; the transform gets the exact value.
            if (c.freezePositionX) pose.p.x = rec.lockedAt.x;
            if (c.freezePositionY) pose.p.y = rec.lockedAt.y;
            b.SetTransform(V(pose.p), pose.angle);
            pose = BodyPose(b);
        }
        // A body at rest writes nothing, so its object's version stays as it is and nothing has to
        // be followed.
        if (pose == rec.after) continue;
        Object& o = *rec.object;
        // Physics knows x and y only; z is carried over from the object.
        o.SetPosition({pose.p.x, pose.p.y, o.Position().z});
        if (pose.angle != rec.after.angle) o.SetRotation(glm::degrees(pose.angle));
        rec.version = o.TransformVersion();
        rec.after = pose;
        rec.interpolating = rec.component->interpolate && !(rec.before == rec.after);
        for (int cs : rec.colliders) SetColliderPose(colliders[cs], pose);
    }
    if (clean) syncedEpoch = Object::TransformEpoch();
}

// ---- Drawing between steps ----

void PhysicsWorld::Interpolate() {
    float t = Time::FixedInterpolation();
    // At 1 or more the blend would be the stepped pose itself, which the objects already have.
    if (t >= 1) return;
    bool clean = syncedEpoch == Object::TransformEpoch();
    for (int i : bodyOrder) {
        BodyRecord& rec = bodies[i];
        if (!rec.interpolating || rec.drawn) continue;
        Object& o = *rec.object;
        if (o.TransformVersion() != rec.version) {
            rec.interpolating = false;  // game code has moved it since the step: it leads
            continue;
        }
        // At t 0.25, x 2 before and 4 after is drawn at 2.5. Collider poses stay at the true
        // place.
        glm::vec2 p = rec.before.p + (rec.after.p - rec.before.p) * t;
        o.SetPosition({p.x, p.y, o.Position().z});
        if (rec.before.angle != rec.after.angle)
            o.SetRotation(glm::degrees(rec.before.angle + (rec.after.angle - rec.before.angle) * t));
        // Remembered so that syncs and RestoreDrawn can recognise this write and not take it for a
        // move.
        rec.drawnVersion = o.TransformVersion();
        rec.drawn = true;
    }
    if (clean) syncedEpoch = Object::TransformEpoch();
}

void PhysicsWorld::RestoreDrawn() {
    bool clean = syncedEpoch == Object::TransformEpoch();
    for (int i : bodyOrder) {
        BodyRecord& rec = bodies[i];
        if (!rec.drawn) continue;
        // Cleared even when the object has moved since. Its version then matches neither of the
        // known ones, so the next sync teleports the body to it.
        rec.drawn = false;
        Object& o = *rec.object;
        if (o.TransformVersion() != rec.drawnVersion) continue;  // moved since: followed before the step
        o.SetPosition({rec.after.p.x, rec.after.p.y, o.Position().z});
        o.SetRotation(glm::degrees(rec.after.angle));
        // Putting the true pose back counts as seen; otherwise it would cause a teleport, which
        // drops the interpolation and wakes the body.
        rec.version = o.TransformVersion();
    }
    if (clean) syncedEpoch = Object::TransformEpoch();
}

Pose PhysicsWorld::BodyDrawnPose(const BodyRecord& rec) const {
    // While a blended pose is on show the object itself holds it; at other times the last stepped
    // pose is the drawn one.
    return rec.drawn ? TransformPose(*rec.object) : rec.after;
}

// ---- Settings ----

void PhysicsWorld::SetGravity(glm::vec2 g) {
    gravity = g;
    world->SetGravity(V(g));
    // Gravity does not act on sleeping bodies: without this, a crate at rest on the floor would
    // stay there after gravity was turned upward.
    for (auto& rec : bodies)
        if (rec.component) rec.body->SetAwake(true);
}

}  // namespace Engine
