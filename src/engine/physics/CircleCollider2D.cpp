/*
 * Describes a circle collider as one circle in local units; a new radius reaches the physics world
 * through ShapeChanged, so code that changes the field must call it.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/assets/Fields.h"

namespace Engine {

void CircleCollider2D::Describe(Fields& fields) {
    Collider2D::Describe(fields);
    fields.Optional(FIELD(radius));
}

void CircleCollider2D::BuildShapes(ShapeSink& sink) const { sink.Circle(Offset(), radius); }

void CircleCollider2D::SetRadius(float newRadius) {
    radius = newRadius;
    ShapeChanged();
}

REGISTER_COMPONENT(CircleCollider2D, "Engine.CircleCollider2D");

}  // namespace Engine
