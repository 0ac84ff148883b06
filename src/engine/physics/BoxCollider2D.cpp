/*
 * Describes a box collider to the physics world as a single four-cornered polygon.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/assets/Fields.h"

namespace Engine {

void BoxCollider2D::Describe(Fields& fields) {
    Collider2D::Describe(fields);
    fields.Optional(FIELD(size));
    fields.Optional(FIELD(edgeRadius));
}

void BoxCollider2D::BuildShapes(ShapeSink& sink) const {
    // abs lets a negative size give the same box. Size (2, -1) at offset (1, 0) has corners from
    // (0, -0.5) to (2, 0.5).
    glm::vec2 h = glm::abs(size) * 0.5f, o = Offset();
    glm::vec2 corners[4] = {o + glm::vec2(-h.x, -h.y), o + glm::vec2(h.x, -h.y), o + h,
                            o + glm::vec2(-h.x, h.y)};
    sink.Polygon(corners, edgeRadius);
}

void BoxCollider2D::SetSize(glm::vec2 newSize) {
    size = newSize;
    ShapeChanged();
}

REGISTER_COMPONENT(BoxCollider2D, "Engine.BoxCollider2D");

}  // namespace Engine
