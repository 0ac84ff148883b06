#pragma once
// A closed outline of points, convex or not (it must not cross itself).

#include <vector>

#include "engine/physics/Collider2D.h"

namespace Engine {

class PolygonCollider2D : public Collider2D {
public:
    void Describe(Fields& fields) override;
    /// A convex outline of up to 8 points is one piece; any other is cut into triangles.
    void BuildShapes(ShapeSink& sink) const override;

    /// Local units, in order around the outline, either way round.
    const std::vector<glm::vec2>& Points() const { return points; }
    void SetPoints(std::vector<glm::vec2> newPoints);

private:
    std::vector<glm::vec2> points;
};

}  // namespace Engine
