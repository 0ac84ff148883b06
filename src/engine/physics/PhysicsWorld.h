#pragma once
// The physics world: one per runtime (Runtime::Service), made when the first body or collider comes into
// play. Used by the physics components and Physics2D only; game code talks to those.
//
// Box2D moves the solids and reports their contacts. Triggers are ours: after every step a pass over our
// own tree of every collider in play tests each trigger against what its sweep over the step touched,
// whatever moved it, whether or not either has a body, sleeping or not. All contacts are queued and
// delivered after the step, so that a callback may destroy or disable anything.
//
// Box2D's types are only named here; their headers stay inside the physics .cpp files.

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

class b2World;
class b2Body;
class b2Fixture;
class b2Shape;
class b2Joint;
class b2Contact;
class b2DynamicTree;
struct b2Vec2;
struct b2Transform;
struct b2AABB;

namespace Engine {

namespace PhysicsDetail {

/// A frame in the world: where it is and which way it points (radians), with the rotation's cosine and
/// sine kept so that shape tests need no trigonometry.
struct Pose {
    glm::vec2 p{0};
    float angle = 0;
    float c = 1;
    float s = 0;

    static Pose At(glm::vec2 p, float angle);
    friend bool operator==(const Pose& a, const Pose& b) { return a.p == b.p && a.angle == b.angle; }
};

struct Box {
    glm::vec2 lo{0};
    glm::vec2 hi{0};
};

/// From a collider's local units into the coordinates of the frame its shapes are kept in.
struct Affine {
    glm::mat2 m{1};
    glm::vec2 t{0};
    glm::vec2 operator*(glm::vec2 v) const { return m * v + t; }
};

/// A shape's corners in its frame, as Box2D places them while the frame has not turned, without the
/// rounding of its edges (`radius`): the box at an unturned pose is these moved, without the shape.
struct Extent {
    glm::vec2 lo{0};
    glm::vec2 hi{0};
    float radius = 0;
};

struct ShapeDelete {
    void operator()(b2Shape* shape) const;
};
using ShapePtr = std::unique_ptr<b2Shape, ShapeDelete>;

struct ColliderRecord {
    // What the trigger pass reads for every pair comes first, together.
    Collider2D* component = nullptr;  // nullptr: a free slot
    Object* object = nullptr;
    int body = -1;   // the body it moves with, or -1: it is its own frame
    int proxy = -1;  // leaf of the tree; -1 while out of play
    bool trigger = false;
    bool hasPrev = false;     // false until its first pass in play: nothing to sweep from
    bool fatChanged = false;  // the pass looks for new neighbours
    bool rebuilding = false;  // solid contacts lost now may come back in the next step
    Box fat;                  // what the tree holds for it: its sweep with room to move
    Box box;
    Box prevBox;
    Pose pose;                     // the frame now
    Pose prevPose;                 // the frame at the last trigger pass
    std::vector<ShapePtr> shapes;  // in the frame's coordinates
    std::vector<Extent> extents;   // one a shape
    glm::vec2 axisSeen{0};         // the matrix's x axis when the pose was last taken from it (no body)

    Object* parentSeen = nullptr;
    b2Body* ownBody = nullptr;         // the static body that holds a solid without a body of its own
    std::vector<b2Fixture*> fixtures;  // solids only
    Affine shapeXf;                    // how the shapes were made from the collider's local units
    std::uint64_t version = 0;         // the object's transform version when last looked at
    int nextFree = -1;
};

struct BodyRecord {
    Rigidbody2D* component = nullptr;  // nullptr: a free slot
    Object* object = nullptr;
    b2Body* body = nullptr;
    b2Joint* lock = nullptr;  // holds frozen axes where they were put
    glm::vec2 lockedAt{0};
    std::vector<int> colliders;
    std::uint64_t version = 0;       // the object's transform version as last written or followed
    std::uint64_t drawnVersion = 0;  // ... after it was set to the interpolated pose
    Pose before;                     // the last step's start and end
    Pose after;
    glm::vec2 moveTarget{0};
    glm::vec2 savedVelocity{0};
    int depth = 0;
    bool moving = false;  // MovePosition asked for the next step
    bool interpolating = false;
    bool drawn = false;
    int nextFree = -1;
};

struct SolidPair {
    std::uint64_t key;
    int touching;      // fixture contacts between the two colliders
    bool pendingExit;  // lost while one of them was rebuilt; an exit unless it comes back in a step
};

enum class EventKind : std::uint8_t { TriggerEnter, TriggerExit, CollisionEnter, CollisionExit };

struct QueuedEvent {
    EventKind kind;
    Ref<Collider2D> a;
    Ref<Collider2D> b;
    glm::vec2 point{0};
    glm::vec2 normal{0};            // from b toward a
    glm::vec2 relativeVelocity{0};  // b's, seen from a
};

class ContactRelay;

// Between our types and Box2D's (PhysicsWorld.cpp).
b2Vec2 V(glm::vec2 v);
glm::vec2 G(const b2Vec2& v);
b2Transform Xf(const Pose& pose);
b2AABB ToB2(const Box& box);
Pose BodyPose(const b2Body& body);
int SlotOf(const b2Fixture& fixture);
/// The world box around the collider's shapes at that pose.
Box ShapesBox(const ColliderRecord& rec, const Pose& pose);
inline Box Union(const Box& a, const Box& b) { return {glm::min(a.lo, b.lo), glm::max(a.hi, b.hi)}; }
inline bool Overlap(const Box& a, const Box& b) {
    return a.lo.x <= b.hi.x && b.lo.x <= a.hi.x && a.lo.y <= b.hi.y && b.lo.y <= a.hi.y;
}
inline bool Contains(const Box& outer, const Box& inner) {
    return outer.lo.x <= inner.lo.x && outer.lo.y <= inner.lo.y && inner.hi.x <= outer.hi.x &&
           inner.hi.y <= outer.hi.y;
}
/// Wakes the body and whatever rests on it: moving it by hand tells Box2D nothing.
void WakeAround(b2Body& body);

}  // namespace PhysicsDetail

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The current runtime's world, made on first use.
    static PhysicsWorld& Get();
    /// The current runtime's world if it has one.
    static PhysicsWorld* Find();

    using ColliderRecord = PhysicsDetail::ColliderRecord;
    using BodyRecord = PhysicsDetail::BodyRecord;
    using Pose = PhysicsDetail::Pose;

    // Components coming into play and leaving it (PhysicsWorld.cpp).
    void AddBody(Rigidbody2D& rb);
    void RemoveBody(Rigidbody2D& rb);
    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);
    /// The collider's shape or role has changed.
    void RebuildCollider(Collider2D& collider, bool roleChanged);
    void SetSimulated(BodyRecord& rec, bool on);
    void ApplyBodyType(BodyRecord& rec);
    void ApplyMass(BodyRecord& rec);
    void ApplyLock(BodyRecord& rec);
    /// Puts a body where its transform is, as a jump (`swept` false: its colliders start afresh there).
    void Teleport(BodyRecord& rec, bool swept);
    /// The body, put first where its transform is if game code has moved that.
    BodyRecord& FollowedBody(const Rigidbody2D& rb);
    ColliderRecord& FollowedCollider(const Collider2D& collider);
    /// Follows every transform that game code has moved since the last look. `full` also takes up
    /// hierarchy depths (once a step).
    void SyncTransforms(bool full);

    // Settings.
    glm::vec2 Gravity() const { return gravity; }
    void SetGravity(glm::vec2 g);

    // Queries (Physics2D.cpp).
    bool ShapeContains(const ColliderRecord& rec, glm::vec2 point) const;

    b2DynamicTree& Tree() { return *tree; }
    std::vector<ColliderRecord>& Colliders() { return colliders; }
    std::vector<BodyRecord>& Bodies() { return bodies; }

    // Contacts (ContactEvents.cpp).
    void SolidBegan(b2Contact& contact);
    void SolidEnded(b2Contact& contact);
    /// A contact that begins against a one-way solid from below or the side passes through until it
    /// ends: true when it does (it is then left out of the solid pairs and its events).
    bool BeginsPassing(b2Contact& contact);
    bool IsPassing(const b2Contact& contact) const;
    /// Forgets a passing contact that has ended; false when it was not one.
    bool EndPassing(const b2Contact& contact);
    /// Delivers what is queued, unless a delivery or a step is under way (which then does it).
    void Deliver();

    /// Draws every collider in play on the debug layer (Outlines.cpp).
    void Outline();
    /// Where the body's object is drawn: between its last two steps while interpolated.
    Pose BodyDrawnPose(const BodyRecord& rec) const;

private:
    friend class PhysicsDetail::ContactRelay;

    // The frame.
    void FixedStep();
    void WriteBack();
    void Interpolate();
    void RestoreDrawn();

    // Shapes (PhysicsWorld.cpp).
    void Build(ColliderRecord& rec, int slot, int bodySlot);
    void Unbuild(ColliderRecord& rec, int slot);
    void Reattach(int slot);
    void AttachSubtree(Object& object);
    int ResolveBody(const Collider2D& collider) const;
    void SetColliderPose(ColliderRecord& rec, const Pose& pose);
    void EnterPlay(ColliderRecord& rec, int slot);
    void LeavePlay(ColliderRecord& rec, int slot);

    // Triggers (TriggerPass.cpp).
    void TriggerPass();
    void EndTriggerPairs(int slot);

    // Contacts (ContactEvents.cpp).
    void EndSolidPairs(int slot);
    void ResolvePendingExits();
    void Queue(PhysicsDetail::EventKind kind, const ColliderRecord& a, const ColliderRecord& b);

    std::unique_ptr<PhysicsDetail::ContactRelay> relay;
    std::vector<const b2Contact*> passing;  // contacts through one-way solids, until they end
    std::unique_ptr<b2World, void (*)(b2World*)> world;
    std::unique_ptr<b2DynamicTree, void (*)(b2DynamicTree*)> tree;
    b2Body* anchor = nullptr;  // a static body without shapes that frozen axes are held against
    std::vector<ColliderRecord> colliders;
    std::vector<BodyRecord> bodies;
    int freeCollider = -1;
    int freeBody = -1;
    std::vector<int> bodyOrder;  // parents before children, for writing transforms
    bool orderDirty = false;

    std::vector<std::uint64_t> candidates;    // pairs with a trigger whose fat boxes overlap; sorted
    std::vector<std::uint64_t> triggerPairs;  // touching; sorted
    std::vector<std::uint64_t> nextPairs;
    std::vector<std::uint64_t> passedPairs;  // met and left within one step
    std::vector<PhysicsDetail::SolidPair> solidPairs;
    std::vector<PhysicsDetail::QueuedEvent> events;
    std::vector<int> scratch;
    bool delivering = false;
    bool stepping = false;

    glm::vec2 gravity{0, -9.81f};
    std::uint64_t syncedEpoch = 0;
    int hooks[4] = {};
};

}  // namespace Engine
