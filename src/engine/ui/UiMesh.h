#pragma once
// The triangles of one interface graphic, in its own space, in runs that share a texture. A canvas maps
// them into canvas units and hands them to the drawing. A uv rectangle is (min u, min v, max u, max v)
// with v = 0 at the top of the picture (the textures' rows run from the top), as a sprite's UvRect is.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Draw.h"

namespace Engine {

class Texture;

class UiMesh {
public:
    /// Triangles with one texture; indices count from the run's first vertex.
    struct Run {
        const Texture* texture = nullptr;  // nullptr: white
        std::uint32_t firstVertex = 0, vertexCount = 0;
        std::uint32_t firstIndex = 0, indexCount = 0;
    };

    /// A quad from its corners (lower left, lower right, upper right, upper left) and their uvs.
    void AddQuad(const Texture* texture, const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4],
                 std::uint32_t color);
    /// An axis-aligned quad showing a uv rectangle: the lower corners take max v.
    void AddRect(const Texture* texture, glm::vec2 lo, glm::vec2 hi, glm::vec4 uv, std::uint32_t color);
    /// A fan of triangles around the first point (the radial fill's pie).
    void AddFan(const Texture* texture, const std::vector<glm::vec2>& points,
                const std::vector<glm::vec2>& uvs, std::uint32_t color);
    void Clear();
    bool Empty() const { return indices.empty(); }

    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
    std::vector<Run> runs;

private:
    /// The run to add `count` vertices to: the last one if it has this texture and room.
    Run& RunFor(const Texture* texture, std::size_t count);
};

}  // namespace Engine
