#pragma once
// A line through points, which meets things on both sides and encloses nothing.

#include <vector>

#include "engine/physics/Collider2D.h"

namespace Engine {

class EdgeCollider2D : public Collider2D {
public:
    void Describe(Fields& fields) override;
    void BuildShapes(ShapeSink& sink) const override;

    /// Local units, in order.
    const std::vector<glm::vec2>& Points() const { return points; }
    void SetPoints(std::vector<glm::vec2> newPoints);

private:
    std::vector<glm::vec2> points{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace Engine
