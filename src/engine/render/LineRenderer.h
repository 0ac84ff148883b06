#pragma once
// A strip through points: a trail, a foam line, an aiming laser. The width at each point is
// widthMultiplier times widthCurve at that point's share of the length (0 at the first point, 1 at the
// last); an empty curve is 1 throughout. Points are world positions, or the object's own when
// useWorldSpace is off. A looped line closes back to its first point. The texture runs once along the
// whole line, or, with tileLength, repeats every that many world units (a repeating texture).

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/render/Draw.h"
#include "engine/tween/Curve.h"

namespace Engine {

class LineRenderer : public Renderer {
public:
    std::vector<glm::vec3> points;
    bool useWorldSpace = true;
    float widthMultiplier = 1;
    Curve widthCurve;
    Color color = Color::White();
    bool loop = false;
    std::string textureProperty = "_BaseMap";
    float tileLength = 0;  // world units per repeat of the texture; 0 stretches it over the line

    void Describe(Fields& fields) override;
    void Collect(DrawList& list, const Camera& camera) override;
    std::pair<glm::vec3, glm::vec3> Bounds() const override;

    int PositionCount() const { return static_cast<int>(points.size()); }
    void SetPositionCount(int count) { points.resize(static_cast<std::size_t>(std::max(count, 0))); }
    void SetPosition(int index, glm::vec3 p);
    glm::vec3 GetPosition(int index) const;
    /// A straight taper from `start` to `end` (widthMultiplier becomes 1).
    void SetWidths(float start, float end);
    /// The width at a share of the length (0..1).
    float WidthAt(float t) const;

private:
    glm::vec3 WorldPoint(std::size_t i) const;
    std::vector<Vertex> scratch;
    std::vector<std::uint16_t> scratchIndices;
    std::vector<float> lengths;
};

}  // namespace Engine
