/*
 * Builds a capsule from a rectangle and two end circles, or from one circle when it is too short
 * for a straight part.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include <algorithm>

#include "engine/assets/Fields.h"

namespace Engine {

void CapsuleCollider2D::Describe(Fields& fields) {
    Collider2D::Describe(fields);
    fields.Optional(FIELD(size));
    fields.Optional(FIELD(direction));
}

void CapsuleCollider2D::BuildShapes(ShapeSink& sink) const {
    glm::vec2 s = glm::abs(size), o = Offset();
    bool vertical = direction == CapsuleDirection::Vertical;
    glm::vec2 along = vertical ? glm::vec2(0, 1) : glm::vec2(1, 0);
    glm::vec2 across = vertical ? glm::vec2(1, 0) : glm::vec2(0, 1);
    float r = std::min(s.x, s.y) * 0.5f;
    // The default size (0.5, 1), vertical, gives r = 0.25 and half = 0.25. Size (2, 1), also
    // vertical, gives r = 0.5 and half = 0: one circle as wide as the shorter side.
    float half = (vertical ? s.y : s.x) * 0.5f - r;  // from the centre to each end's centre
    if (half <= 0) {
        sink.Circle(o, r);
        return;
    }
    glm::vec2 body[4] = {o - along * half - across * r, o + along * half - across * r,
                         o + along * half + across * r, o - along * half + across * r};
    sink.Polygon(body, 0);
    sink.Circle(o + along * half, r);
    sink.Circle(o - along * half, r);
}

void CapsuleCollider2D::SetSize(glm::vec2 newSize) {
    size = newSize;
    ShapeChanged();
}

REGISTER_COMPONENT(CapsuleCollider2D, "Engine.CapsuleCollider2D");

}  // namespace Engine
