/*
 * Writes each contact down as text in the order it is heard, so a test can compare the whole
 * history; entering and hitting then run the test's optional hook.
 */
#include "engine/physics/PhysicsFixture.h"

namespace PhysicsTest {

using namespace Engine;

void ContactLog::OnTriggerEnter(Collider2D& other) {
    // Logged before the hook runs, because a hook may destroy the other object or this one.
    events.push_back("enter " + other.object().Name());
    if (onEnter) onEnter(*this, other);
}

void ContactLog::OnTriggerExit(Collider2D& other) { events.push_back("exit " + other.object().Name()); }

void ContactLog::OnCollisionEnter(const Collision& collision) {
    events.push_back("hit " + collision.collider->object().Name());
    lastHit = collision;
    if (onHit) onHit(*this, collision);
}

void ContactLog::OnCollisionExit(const Collision& collision) {
    events.push_back("left " + collision.collider->object().Name());
}

REGISTER_COMPONENT(ContactLog, "Test.ContactLog");

}  // namespace PhysicsTest
