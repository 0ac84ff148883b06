/*
 * Keeps a body's settings in the component and passes changes on to its Box2D body while it has a
 * slot in the physics world. Setters store the value first, so they also work without a body;
 * Velocity, Position and Rotation prefer the live body and otherwise fall back to the component or
 * its object.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/physics/PhysicsWorld.h"

namespace Engine {

using namespace PhysicsDetail;

namespace {

// Null while there is no slot or no world. The pointer goes into a vector that can grow, so fetch
// it anew for each use.
PhysicsWorld::BodyRecord* Rec(const PhysicsSlot& slot) {
    PhysicsWorld* w = slot.InWorld() ? PhysicsWorld::Find() : nullptr;
    return w ? &w->Bodies()[slot.index] : nullptr;
}

}  // namespace

void Rigidbody2D::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(bodyType));
    fields.Optional(FIELD(gravityScale));
    fields.Optional(FIELD(mass));
    fields.Optional(FIELD(linearDamping));
    fields.Optional(FIELD(angularDamping));
    fields.Optional(FIELD(constraints));
    fields.Optional(FIELD(simulated));
    fields.Optional(FIELD(interpolate));
    fields.Computed("velocity", [this] { return Velocity(); });
    fields.Computed("position", [this] { return Position(); });
}

void Rigidbody2D::OnEnable() { PhysicsWorld::Get().AddBody(*this); }

// Find, not Get: leaving play must not create a world.
void Rigidbody2D::OnDisable() {
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->RemoveBody(*this);
}

void Rigidbody2D::SetBodyType(BodyType type) {
    if (type == bodyType) return;
    bodyType = type;
    if (auto* r = Rec(slot)) PhysicsWorld::Get().ApplyBodyType(*r);
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale = scale;
    if (auto* r = Rec(slot)) {
        r->body->SetGravityScale(scale);
        // Box2D does not wake a body for a new gravity scale, so a sleeping one would stay put.
        r->body->SetAwake(true);
    }
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints newConstraints) {
    if (newConstraints == constraints) return;
    constraints = newConstraints;
    if (auto* r = Rec(slot)) {
        // The new constraints are already stored, and SetVelocity reads them: with y frozen, (3,
        // -2) becomes (3, 0). A zero velocity wakes nothing in Box2D, hence the explicit wake
        // below.
        PhysicsWorld::Get().ApplyLock(*r);
        SetVelocity(Velocity());  // without the frozen parts
        r->body->SetAwake(true);
    }
}

void Rigidbody2D::SetSimulated(bool on) {
    if (on == simulated) return;
    simulated = on;
    if (auto* r = Rec(slot)) PhysicsWorld::Get().SetSimulated(*r, on);
}

glm::vec2 Rigidbody2D::Velocity() const {
    if (auto* r = Rec(slot)) return G(r->body->GetLinearVelocity());
    return velocity;
}

void Rigidbody2D::SetVelocity(glm::vec2 v) {
    if (constraints.freezePositionX) v.x = 0;
    if (constraints.freezePositionY) v.y = 0;
    velocity = v;
    if (auto* r = Rec(slot)) r->body->SetLinearVelocity(V(v));
}

glm::vec2 Rigidbody2D::Position() const {
    // The body is asked because the transform may hold an interpolated pose; FollowedBody first
    // takes up any move made by game code.
    if (Rec(slot)) return G(PhysicsWorld::Get().FollowedBody(*this).body->GetPosition());
    glm::vec3 p = object().Position();
    return {p.x, p.y};
}

void Rigidbody2D::SetPosition(glm::vec2 p) {
    Object& o = object();
    // The transform must be written before Teleport, which puts the body where the transform is.
    // The object's z is kept.
    o.SetPosition({p.x, p.y, o.Position().z});
    if (auto* r = Rec(slot)) PhysicsWorld::Get().Teleport(*r, false);
}

float Rigidbody2D::Rotation() const {
    if (Rec(slot)) return glm::degrees(PhysicsWorld::Get().FollowedBody(*this).body->GetAngle());
    return object().Rotation();
}

void Rigidbody2D::MovePosition(glm::vec2 p) {
    auto* r = Rec(slot);
    // Without a body no step would carry out the move, so it happens at once. Otherwise the last
    // target set before the step wins.
    if (!r) return SetPosition(p);
    r->moveTarget = p;
    r->moving = true;
}

bool Rigidbody2D::IsSleeping() const {
    auto* r = Rec(slot);
    return r && !r->body->IsAwake();
}

// Before the colliders of the same object, which then join it at once.
REGISTER_COMPONENT(Rigidbody2D, "Engine.Rigidbody2D", -1000);

}  // namespace Engine
