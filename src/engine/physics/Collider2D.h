#pragma once
// The shape of an object for contacts, triggers and queries. A collider moves with the nearest enabled
// Rigidbody2D on its object or above it; without one it is a static shape that follows its transform.
// Its layer is its object's layer (0..31).

#include <span>

#include <glm/glm.hpp>

#include "engine/physics/PhysicsSlot.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {

class Rigidbody2D;

/// An axis-aligned box in world units.
struct Bounds2D {
    glm::vec2 min{0};
    glm::vec2 max{0};

    glm::vec2 Center() const { return (min + max) * 0.5f; }
    glm::vec2 Size() const { return max - min; }
    glm::vec2 Extents() const { return (max - min) * 0.5f; }
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y; }
};

/// What a collider is made of, in its object's local units (offset included). The physics world turns
/// these pieces into its own shapes, scaled, rotated and mirrored like the object.
class ShapeSink {
public:
    virtual void Circle(glm::vec2 center, float radius) = 0;
    /// Convex, in either winding, at most 8 points; `radius` rounds it off on every side.
    virtual void Polygon(std::span<const glm::vec2> points, float radius) = 0;
    /// A segment that meets things on both sides.
    virtual void Edge(glm::vec2 a, glm::vec2 b) = 0;

protected:
    ~ShapeSink() = default;
};

/// A contact between two solid colliders, as one of them sees it.
struct Collision {
    Ref<Collider2D> collider;       // the collider met
    Ref<Collider2D> ownCollider;    // the receiver's own collider
    Ref<Rigidbody2D> rigidbody;     // the body of the collider met, if it has one
    glm::vec2 point{0};             // world units, where they first touched (zero on exit)
    glm::vec2 normal{0};            // unit, pointing from the collider met toward the own one
    glm::vec2 relativeVelocity{0};  // units/s, the collider met's velocity as seen from the own one
};

class Collider2D : public Component {
public:
    void Describe(Fields& fields) override;

    /// A trigger reports what enters and leaves it and stops nothing.
    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool trigger);
    /// A one-way solid stops only what comes down onto its top (its object's up): what meets it from below
    /// or from the side passes through, and that contact is not reported. Read when a contact begins.
    bool OneWay() const { return oneWay; }
    void SetOneWay(bool value) { oneWay = value; }
    /// Local units from the object's origin to the shape's.
    glm::vec2 Offset() const { return offset; }
    void SetOffset(glm::vec2 newOffset);

    /// The world box around the shape where its transform is now, moved or not since the last step.
    Bounds2D Bounds() const;
    /// Whether the point (world units) lies inside; always false while the collider is not in play.
    bool OverlapPoint(glm::vec2 point) const;
    /// The body it moves with (on its object or a parent), or nullptr when it stands alone.
    Rigidbody2D* AttachedRigidbody() const;
    int Layer() const;

    /// The pieces of the shape, in local units.
    virtual void BuildShapes(ShapeSink& sink) const = 0;

protected:
    /// A field of the shape has changed: the world rebuilds it.
    void ShapeChanged();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    bool isTrigger = false;
    bool oneWay = false;
    glm::vec2 offset{0};
    PhysicsSlot slot;
};

}  // namespace Engine
