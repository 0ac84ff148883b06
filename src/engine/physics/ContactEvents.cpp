// Contacts become queued events, delivered after the step (or at once when a collider leaves play
// outside one) to every enabled component on each collider's object, and on its body's object when that
// is another. Solid contacts count Box2D's fixture contacts per pair of colliders, so that a collider of
// several pieces enters and leaves once.

#include <algorithm>

#include <box2d/box2d.h>

#include "engine/device/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

using namespace PhysicsDetail;

namespace {

// One key for a pair in either order: (5, 2) and (2, 5) both give 2 in the high half and 5 in the
// low half. EndSolidPairs and ResolvePendingExits take the slots back out.
std::uint64_t Key(int a, int b) {
    if (a > b) std::swap(a, b);
    return (static_cast<std::uint64_t>(a) << 32) | static_cast<std::uint32_t>(b);
}

// Asked just before each call, because an earlier callback may have switched this component or its
// object off.
bool Listening(const Component& c) { return c.IsActiveAndEnabled() && c.object().ActiveInHierarchy(); }

template <class F>
void SendToObject(Object& o, const char* what, F&& call) {
    // By index: a callback may add components.
    for (std::size_t i = 0; i < o.Components().size(); ++i) {
        Component& c = *o.Components()[i];
        if (!Listening(c)) continue;
        // A std::exception from one component is logged here, so the others still get the event.
        try {
            call(c);
        } catch (const std::exception& e) {
            Log::Error("{} in {} of {}", e.what(), what, c.DebugName());
        }
    }
}

/// To the collider's object and to its body's object when that is another.
template <class F>
void Send(Collider2D& own, const char* what, F&& call) {
    Ref<Object> first = &own.object();
    Rigidbody2D* rb = own.AttachedRigidbody();
    // Chosen before the first callbacks run, so a callback that changes the collider's body does
    // not change who hears of this event.
    Ref<Object> second = rb && &rb->object() != &own.object() ? &rb->object() : nullptr;
    SendToObject(*first, what, call);
    if (second) SendToObject(*second, what, call);
}

}  // namespace

// Stores the colliders and not their slots, so delivery does not depend on who holds a slot by
// then.
void PhysicsWorld::Queue(EventKind kind, const ColliderRecord& a, const ColliderRecord& b) {
    events.push_back({kind, a.component, b.component});
}

void PhysicsWorld::SolidBegan(b2Contact& contact) {
    int a = SlotOf(*contact.GetFixtureA()), b = SlotOf(*contact.GetFixtureB());
    std::uint64_t key = Key(a, b);
    auto it = std::find_if(solidPairs.begin(), solidPairs.end(), [key](auto& p) { return p.key == key; });
    if (it == solidPairs.end()) {
        solidPairs.push_back({key, 0, false});
        it = solidPairs.end() - 1;
    }
    // Only the first touching piece goes on. If a capsule's rectangle and one end circle both meet
    // the floor, the count reaches 2 but one enter is queued.
    if (++it->touching > 1) return;
    if (it->pendingExit) {
        it->pendingExit = false;  // rebuilt and touching again: nothing happened
        return;
    }
    b2WorldManifold wm;
    contact.GetWorldManifold(&wm);
    b2Body& ba = *contact.GetFixtureA()->GetBody();
    b2Body& bb = *contact.GetFixtureB()->GetBody();
    // Without a manifold point, the position of the first body stands in.
    glm::vec2 point = contact.GetManifold()->pointCount > 0 ? G(wm.points[0]) : G(ba.GetPosition());
    glm::vec2 va = G(ba.GetLinearVelocityFromWorldPoint(V(point)));
    glm::vec2 vb = G(bb.GetLinearVelocityFromWorldPoint(V(point)));
    // Box2D's normal points from A to B; ours from the other collider toward the own one.
    events.push_back({EventKind::CollisionEnter, colliders[a].component, colliders[b].component, point,
                      -G(wm.normal), vb - va});
}

// Decides once, when the contact begins, whether a one-way solid lets the other through. A passing
// contact stays so until EndPassing, however the bodies move meanwhile.
bool PhysicsWorld::BeginsPassing(b2Contact& contact) {
    const ColliderRecord& a = colliders[SlotOf(*contact.GetFixtureA())];
    const ColliderRecord& b = colliders[SlotOf(*contact.GetFixtureB())];
    bool aOneWay = a.component && a.component->OneWay(), bOneWay = b.component && b.component->OneWay();
    if (!aOneWay && !bOneWay) return false;
    b2WorldManifold wm;
    contact.GetWorldManifold(&wm);
    glm::vec2 aToB = G(wm.normal);
    // Only what lies above the solid's top, within 60 degrees of its up, lands on it.
    auto fromAbove = [](const ColliderRecord& solid, glm::vec2 towardOther) {
        glm::vec3 up = solid.object->Up();
        glm::vec2 up2 = glm::length(glm::vec2(up)) > 0 ? glm::normalize(glm::vec2(up)) : glm::vec2(0, 1);
        // 0.5 is the cosine of 60 degrees, and both vectors have unit length.
        return glm::dot(towardOther, up2) > 0.5f;
    };
    // Each one-way side must be landed on from its own top. Two with the same up can never both
    // agree, since the normal is reversed for the second, so they pass through each other.
    bool lands = (!aOneWay || fromAbove(a, aToB)) && (!bOneWay || fromAbove(b, -aToB));
    if (lands) return false;
    // The contact is known by its address alone, so EndPassing must remove it before Box2D
    // destroys it: a later contact may get the same address.
    passing.push_back(&contact);
    return true;
}

bool PhysicsWorld::IsPassing(const b2Contact& contact) const {
    return std::find(passing.begin(), passing.end(), &contact) != passing.end();
}

bool PhysicsWorld::EndPassing(const b2Contact& contact) {
    auto it = std::find(passing.begin(), passing.end(), &contact);
    if (it == passing.end()) return false;
    passing.erase(it);
    return true;
}

void PhysicsWorld::SolidEnded(b2Contact& contact) {
    int a = SlotOf(*contact.GetFixtureA()), b = SlotOf(*contact.GetFixtureB());
    std::uint64_t key = Key(a, b);
    auto it = std::find_if(solidPairs.begin(), solidPairs.end(), [key](auto& p) { return p.key == key; });
    // With two pieces touching, the first end leaves the count at 1 and the pair goes on.
    if (it == solidPairs.end() || --it->touching > 0) return;
    // A rebuild ends contacts that may begin again at once. The exit is held back: SolidBegan
    // cancels it, or ResolvePendingExits queues it.
    if (colliders[a].rebuilding || colliders[b].rebuilding) {
        it->pendingExit = true;
        return;
    }
    Queue(EventKind::CollisionExit, colliders[a], colliders[b]);
    solidPairs.erase(it);
}

void PhysicsWorld::EndSolidPairs(int slot) {
    std::erase_if(solidPairs, [&](const SolidPair& p) {
        int a = static_cast<int>(p.key >> 32), b = static_cast<int>(p.key & 0xffffffffu);
        if (a != slot && b != slot) return false;
        // A pair with a count of 0 is still listed only because a rebuild held its exit back, so
        // that exit is queued before the pair goes.
        if (p.touching == 0) Queue(EventKind::CollisionExit, colliders[a], colliders[b]);
        return true;
    });
}

// Call once rebuilt colliders have had the chance to touch again; pairs that did not are then
// truly apart.
void PhysicsWorld::ResolvePendingExits() {
    std::erase_if(solidPairs, [&](const SolidPair& p) {
        if (!p.pendingExit || p.touching > 0) return false;
        Queue(EventKind::CollisionExit, colliders[p.key >> 32], colliders[p.key & 0xffffffffu]);
        return true;
    });
}

void PhysicsWorld::Deliver() {
    // A call from inside a callback returns here and leaves its events to the running loop. During
    // a step they wait for a later call.
    if (delivering || stepping || events.empty()) return;
    delivering = true;
    // By index and by copy: callbacks may queue more, which are delivered in this same loop.
    for (std::size_t i = 0; i < events.size(); ++i) {
        QueuedEvent e = events[i];
        for (int side = 0; side < 2; ++side) {
            Collider2D* own = (side == 0 ? e.a : e.b).Get();
            Collider2D* other = (side == 0 ? e.b : e.a).Get();
            // Looked up afresh for each side, because callbacks for the first may have removed a
            // collider; the rest of the event is then dropped.
            if (!own || !other) break;
            switch (e.kind) {
                case EventKind::TriggerEnter:
                    Send(*own, "OnTriggerEnter",
                         [&](Component& c) { ComponentAccess::TriggerEnter(c, *other); });
                    break;
                case EventKind::TriggerExit:
                    Send(*own, "OnTriggerExit",
                         [&](Component& c) { ComponentAccess::TriggerExit(c, *other); });
                    break;
                case EventKind::CollisionEnter:
                case EventKind::CollisionExit: {
                    Collision k;
                    k.collider = other;
                    k.ownCollider = own;
                    k.rigidbody = other->AttachedRigidbody();
                    k.point = e.point;
                    // The event is stored as the first collider sees it, so the second gets both
                    // vectors reversed. If the first falls at (0, -3) onto a resting one, it is
                    // told (0, 3) and the other (0, -3).
                    k.normal = side == 0 ? e.normal : -e.normal;
                    k.relativeVelocity = side == 0 ? e.relativeVelocity : -e.relativeVelocity;
                    if (e.kind == EventKind::CollisionEnter)
                        Send(*own, "OnCollisionEnter",
                             [&](Component& c) { ComponentAccess::CollisionEnter(c, k); });
                    else
                        Send(*own, "OnCollisionExit",
                             [&](Component& c) { ComponentAccess::CollisionExit(c, k); });
                    break;
                }
            }
        }
    }
    events.clear();
    delivering = false;
}

}  // namespace Engine
