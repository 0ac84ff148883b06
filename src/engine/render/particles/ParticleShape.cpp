/*
 * Picks a random start point and direction for a particle. Sample works out both in the flat plane
 * by shape, then applies scale, rotation and position in that order.
 */
#include "engine/render/particles/ParticleShape.h"

#include <cmath>
#include <numbers>

#include "engine/time/Random.h"

namespace Engine {

void ParticleShape::Describe(Fields& fields) {
    fields.Optional("type", type);
    fields.Optional(FIELD(radius));
    fields.Optional(FIELD(angle));
    fields.Optional(FIELD(box));
    fields.Optional(FIELD(position));
    fields.Optional(FIELD(rotation));
    fields.Optional(FIELD(scale));
}

void ParticleShape::Sample(RandomSource& random, glm::vec3& point, glm::vec3& direction) const {
    // Up is the default direction, which Box and Edge leave as it is.
    glm::vec2 p(0), d(0, 1);
    switch (type) {
        case ParticleShapeType::Point: {
            float a = random.Range(0.0f, 2 * std::numbers::pi_v<float>);
            d = {std::cos(a), std::sin(a)};
            break;
        }
        case ParticleShapeType::Circle: {
            float a = random.Range(0.0f, 2 * std::numbers::pi_v<float>);
            // Without the root, points would crowd the centre: a random value of 0.25 gives half
            // the radius, which encloses a quarter of the area.
            float r = radius * std::sqrt(random.Value());  // even over the area
            d = {std::cos(a), std::sin(a)};
            p = d * r;
            break;
        }
        case ParticleShapeType::Box:
            p.x = (random.Value() - 0.5f) * box.x;
            p.y = (random.Value() - 0.5f) * box.y;
            break;
        case ParticleShapeType::Edge:
            p.x = random.Range(-1.0f, 1.0f) * radius;
            break;
        case ParticleShapeType::Cone: {
            // One number sets both place and lean. With radius 0.1 and angle 25, u = 0.5 starts at
            // x = 0.05 and leans 12.5 degrees.
            float u = random.Range(-1.0f, 1.0f);
            float a = glm::radians(angle) * u;
            p.x = u * radius;
            d = {std::sin(a), std::cos(a)};
            break;
        }
    }
    p *= glm::vec2(scale);
    // Stretching the direction changes its angle as well as its length, so it is normalised only
    // at the end. A scale that flattens it to nothing falls back to straight up.
    d *= glm::vec2(scale);
    float r = glm::radians(rotation), c = std::cos(r), s = std::sin(r);
    p = {c * p.x - s * p.y, s * p.x + c * p.y};
    d = {c * d.x - s * d.y, s * d.x + c * d.y};
    float len = glm::length(d);
    point = position + glm::vec3(p, 0);
    direction = len > 0 ? glm::vec3(d / len, 0) : glm::vec3(0, 1, 0);
}

}  // namespace Engine
