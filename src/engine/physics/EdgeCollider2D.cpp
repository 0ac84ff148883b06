/*
 * Hands its n points to the sink as n - 1 separate edges, each end shifted by Offset(), and
 * reports ShapeChanged whenever SetPoints replaces the list.
 */
#include "engine/physics/EdgeCollider2D.h"

#include "engine/assets/Fields.h"

namespace Engine {

void EdgeCollider2D::Describe(Fields& fields) {
    Collider2D::Describe(fields);
    fields.Optional(FIELD(points));
}

void EdgeCollider2D::BuildShapes(ShapeSink& sink) const {
    // Starting at 1 means an empty list or a single point makes no edge.
    for (std::size_t i = 1; i < points.size(); ++i) sink.Edge(points[i - 1] + Offset(), points[i] + Offset());
}

void EdgeCollider2D::SetPoints(std::vector<glm::vec2> newPoints) {
    points = std::move(newPoints);
    ShapeChanged();
}

REGISTER_COMPONENT(EdgeCollider2D, "Engine.EdgeCollider2D");

}  // namespace Engine
