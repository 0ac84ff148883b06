#pragma once
// A box, optionally rounded off by an edge radius.

#include "engine/physics/Collider2D.h"

namespace Engine {

class BoxCollider2D : public Collider2D {
public:
    void Describe(Fields& fields) override;
    void BuildShapes(ShapeSink& sink) const override;

    /// Local units, before the edge radius.
    glm::vec2 Size() const { return size; }
    void SetSize(glm::vec2 newSize);
    /// Local units added on every side, with rounded corners.

private:
    glm::vec2 size{1, 1};
    float edgeRadius = 0;
};

}  // namespace Engine
