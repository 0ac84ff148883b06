#pragma once
// A body that the physics world moves: its object's transform and the body follow each other. Game code
// may move the transform (the body is put there before the next step) or drive the body (velocity,
// MovePosition); after each step the transform is set from the body, and between steps it is
// drawn interpolated. The colliders on this object and below it move with it.

#include <glm/glm.hpp>

#include "engine/assets/Fields.h"
#include "engine/physics/PhysicsSlot.h"
#include "engine/scene/Component.h"

namespace Engine {

enum class BodyType { Dynamic, Kinematic, Static };
REFLECT_ENUM(BodyType, Dynamic, Kinematic, Static)

/// Axes that the simulation may not change: game code can still set them.
struct RigidbodyConstraints {
    bool freezePositionX = false;
    bool freezePositionY = false;
    bool freezeRotation = false;

    void Describe(Fields& fields) {
        fields.Optional(FIELD(freezePositionX));
        fields.Optional(FIELD(freezePositionY));
        fields.Optional(FIELD(freezeRotation));
    }
    friend bool operator==(const RigidbodyConstraints&, const RigidbodyConstraints&) = default;
};

class Rigidbody2D : public Component {
public:
    void Describe(Fields& fields) override;

    /// Dynamic bodies fall and are pushed; kinematic ones move only as told; static ones stay.
    BodyType GetBodyType() const { return bodyType; }
    void SetBodyType(BodyType type);
    float GravityScale() const { return gravityScale; }
    void SetGravityScale(float scale);
    RigidbodyConstraints Constraints() const { return constraints; }
    void SetConstraints(RigidbodyConstraints newConstraints);
    /// A body that is not simulated neither moves nor meets anything; its colliders leave play.
    bool Simulated() const { return simulated; }
    void SetSimulated(bool on);
    /// Whether the transform is drawn between the last two steps rather than at the last one.
    bool Interpolated() const { return interpolate; }
    void SetInterpolated(bool on) { interpolate = on; }

    /// Units per second.
    glm::vec2 Velocity() const;
    void SetVelocity(glm::vec2 v);

    /// Where the body is (world units), which between steps may differ from where it is drawn.
    glm::vec2 Position() const;
    /// Puts the body there at once, as a jump: nothing is swept or drawn on the way.
    void SetPosition(glm::vec2 p);
    /// Degrees, counter-clockwise.
    float Rotation() const;
    /// Moves the body there during the next step, meeting what lies on the way.
    void MovePosition(glm::vec2 p);
    bool IsSleeping() const;

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;

    BodyType bodyType = BodyType::Dynamic;
    float gravityScale = 1;
    float mass = 1;           // mass units; the shapes only spread it out
    float linearDamping = 0;  // per second: how fast motion dies away without contact
    float angularDamping = 0;
    RigidbodyConstraints constraints;
    bool simulated = true;
    bool interpolate = true;
    // What the body starts with, and what it is told while out of the world.
    glm::vec2 velocity{0};
    PhysicsSlot slot;
};

}  // namespace Engine
