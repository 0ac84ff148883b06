#pragma once
// A circle; a non-uniform scale makes it as wide as the larger of the two.

#include "engine/physics/Collider2D.h"

namespace Engine {

class CircleCollider2D : public Collider2D {
public:
    void Describe(Fields& fields) override;
    void BuildShapes(ShapeSink& sink) const override;

    /// Local units.
    float Radius() const { return radius; }
    void SetRadius(float newRadius);

private:
    float radius = 0.5f;
};

}  // namespace Engine
