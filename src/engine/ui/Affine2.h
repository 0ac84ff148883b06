#pragma once
// A 2D affine map (rotation, scale, shear and a move): how an interface element's own space lies in its
// canvas. Cheaper than a 4 x 4 matrix for the few thousand points a canvas maps each frame.

#include <glm/glm.hpp>

namespace Engine {

struct Affine2 {
    glm::vec2 x{1, 0};  // where the element's x axis goes
    glm::vec2 y{0, 1};
    glm::vec2 origin{0};

    glm::vec2 operator()(glm::vec2 p) const { return x * p.x + y * p.y + origin; }
    Affine2 operator*(const Affine2& b) const { return {Linear(b.x), Linear(b.y), (*this)(b.origin)}; }
    glm::vec2 Linear(glm::vec2 v) const { return x * v.x + y * v.y; }

    static Affine2 Translation(glm::vec2 t) { return {{1, 0}, {0, 1}, t}; }
    /// Translate, then rotate (degrees, counter-clockwise), then scale: the order of an object's transform.
    static Affine2 FromTransform(glm::vec2 position, float degrees, glm::vec2 scale) {
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
        float r = glm::radians(degrees);
        float c = glm::cos(r), s = glm::sin(r);
        return {glm::vec2(c, s) * scale.x, glm::vec2(-s, c) * scale.y, position};
    }
    /// The inverse map; a collapsed map (a zero scale) gives a map that sends every point far away.
    Affine2 Inverse() const {
        float det = x.x * y.y - y.x * x.y;
        if (det == 0) return {{0, 0}, {0, 0}, glm::vec2(1e30f)};
        glm::vec2 ix = glm::vec2(y.y, -x.y) / det;
        glm::vec2 iy = glm::vec2(-y.x, x.x) / det;
        Affine2 inv{ix, iy, glm::vec2(0)};
        inv.origin = -inv.Linear(origin);
        return inv;
    }
};

}  // namespace Engine
