#pragma once
// A capsule: a box with round ends, fitted into `size` along its direction.

#include "engine/assets/Fields.h"
#include "engine/physics/Collider2D.h"

namespace Engine {

enum class CapsuleDirection { Vertical, Horizontal };
REFLECT_ENUM(CapsuleDirection, Vertical, Horizontal)

class CapsuleCollider2D : public Collider2D {
public:
    void Describe(Fields& fields) override;
    void BuildShapes(ShapeSink& sink) const override;

    /// Local units: the whole width and height, round ends included.
    glm::vec2 Size() const { return size; }
    void SetSize(glm::vec2 newSize);

private:
    glm::vec2 size{0.5f, 1};
    CapsuleDirection direction = CapsuleDirection::Vertical;
};

}  // namespace Engine
