#pragma once
// Where a particle starts and which way it sets off, in the emitter's own space (y up).
//   Point   at the centre, in any direction
//   Circle  anywhere inside `radius`, outwards
//   Box     anywhere inside `box`, upwards
//   Edge    along x from -radius to radius, upwards
//   Cone    along x from -radius to radius, upwards spread up to `angle` degrees to either side (the
//           farther out it starts, the more it leans out)
// then moved by `position`, turned by `rotation` (degrees) and stretched by `scale`.

#include <glm/glm.hpp>

#include "engine/assets/Fields.h"

namespace Engine {

class RandomSource;

enum class ParticleShapeType { Point, Circle, Box, Edge, Cone };
REFLECT_ENUM(ParticleShapeType, Point, Circle, Box, Edge, Cone)

struct ParticleShape {
    ParticleShapeType type = ParticleShapeType::Cone;
    float radius = 0.1f;  // units: circle, edge and cone
    float angle = 25;     // cone: degrees either side of up
    glm::vec2 box{1, 1};  // units: box
    glm::vec3 position{0};
    float rotation = 0;
    glm::vec3 scale{1};

    void Describe(Fields& fields);
    /// A start point and a unit direction.
    void Sample(RandomSource& random, glm::vec3& point, glm::vec3& direction) const;
};

}  // namespace Engine
