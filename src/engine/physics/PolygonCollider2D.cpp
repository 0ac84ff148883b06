/*
 * Turns a list of points into convex pieces for the shape sink. BuildShapes adds the offset, makes
 * the points run counter-clockwise, then hands over either the whole outline or triangles cut from
 * it corner by corner. The convexity test and the ear clipping read signs that mean something only
 * after that reordering.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/device/Log.h"

namespace Engine {

namespace {

// Twice the signed area of the triangle o, a, b: positive for a left turn at a, zero when the
// three are in line.
float Cross(glm::vec2 o, glm::vec2 a, glm::vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Needs a, b, c counter-clockwise; a point on an edge counts as inside.
bool InTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

}  // namespace

void PolygonCollider2D::Describe(Fields& fields) {
    Collider2D::Describe(fields);
    fields.Optional(FIELD(points));
}

void PolygonCollider2D::BuildShapes(ShapeSink& sink) const {
    std::vector<glm::vec2> outline;
    outline.reserve(points.size());
    for (glm::vec2 p : points)
        if (outline.empty() || p != outline.back()) outline.push_back(p + Offset());
    while (outline.size() > 1 && outline.front() == outline.back()) outline.pop_back();
    // An empty list stays silent, and nothing reaches the sink in either case.
    if (outline.size() < 3) {
        if (!points.empty()) Log::Warning("{} needs at least three points", DebugName());
        return;
    }
    // Twice the enclosed area: the unit square gives 2 counter-clockwise and -2 clockwise.
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i)
        area += Cross({0, 0}, outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0) std::reverse(outline.begin(), outline.end());  // counter-clockwise from here on

    std::size_t n = outline.size();
    bool convex = true;
    for (std::size_t i = 0; i < n && convex; ++i)
        convex = Cross(outline[i], outline[(i + 1) % n], outline[(i + 2) % n]) >= 0;
    if (convex && n <= 8) {
        sink.Polygon(outline, 0);
        return;
    }

    // Ear clipping: cut off a corner that holds no other point, until a triangle is left.
    std::vector<glm::vec2> rest = outline;
    while (rest.size() > 3) {
        std::size_t m = rest.size();
        bool cut = false;
        for (std::size_t i = 0; i < m && !cut; ++i) {
            glm::vec2 a = rest[(i + m - 1) % m], b = rest[i], c = rest[(i + 1) % m];
            float turn = Cross(a, b, c);
            if (turn < 0) continue;  // a reflex corner
            if (turn == 0) {         // no corner at all: drop the point
                rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
                cut = true;
                break;
            }
            bool empty = true;
            // In the L (0,0) (2,0) (2,1) (1,1) (1,2) (0,2), the corner at (0,0) turns left but is
            // refused, as (1,1) lies on the cut from (0,2) to (2,0).
            for (std::size_t j = 0; j < m && empty; ++j) {
                // The ear's own corners would count as inside and block every cut.
                if (j == i || j == (i + m - 1) % m || j == (i + 1) % m) continue;
                empty = !InTriangle(rest[j], a, b, c);
            }
            if (!empty) continue;
            glm::vec2 ear[3] = {a, b, c};
            sink.Polygon(ear, 0);
            rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
            cut = true;
        }
        // Triangles already handed to the sink are not taken back.
        if (!cut) {
            Log::Warning("{} has an outline that crosses itself; part of it is left out", DebugName());
            return;
        }
    }
    sink.Polygon(rest, 0);
}

void PolygonCollider2D::SetPoints(std::vector<glm::vec2> newPoints) {
    points = std::move(newPoints);
    ShapeChanged();
}

REGISTER_COMPONENT(PolygonCollider2D, "Engine.PolygonCollider2D");

}  // namespace Engine
