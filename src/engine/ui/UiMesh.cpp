/*
 * Appends quads, rectangles and fans to shared vertex and index arrays, cut into runs by texture.
 * Each shape gets a run from RunFor, pushes its vertices and indices, then raises the run's
 * counts. Runs lie end to end in the arrays, so only the last can grow, and a texture that comes
 * back after another starts a new run.
 */
#include "engine/ui/UiMesh.h"

namespace Engine {

UiMesh::Run& UiMesh::RunFor(const Texture* texture, std::size_t count) {
    // 16-bit indices: a run holds at most 65536 vertices.
    if (runs.empty() || runs.back().texture != texture || runs.back().vertexCount + count > 65536)
        runs.push_back({texture, static_cast<std::uint32_t>(vertices.size()), 0,
                        static_cast<std::uint32_t>(indices.size()), 0});
    return runs.back();
}

void UiMesh::AddQuad(const Texture* texture, const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4],
                     std::uint32_t color) {
    Run& run = RunFor(texture, 4);
    // Read before the count is raised: with 4 vertices already in the run, the quad's indices are
    // 4, 5, 6, 4, 6, 7. In the fullest case base is 65532 and the last index, 65535, still fits.
    auto base = static_cast<std::uint16_t>(run.vertexCount);
    for (int i = 0; i < 4; ++i) vertices.push_back({{corners[i], 0}, uvs[i], color});
    for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<std::uint16_t>(base + k));
    run.vertexCount += 4;
    run.indexCount += 6;
}

void UiMesh::AddRect(const Texture* texture, glm::vec2 lo, glm::vec2 hi, glm::vec4 uv, std::uint32_t color) {
    glm::vec2 corners[4] = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
    glm::vec2 uvs[4] = {{uv.x, uv.w}, {uv.z, uv.w}, {uv.z, uv.y}, {uv.x, uv.y}};
    AddQuad(texture, corners, uvs, color);
}

void UiMesh::AddFan(const Texture* texture, const std::vector<glm::vec2>& points,
                    const std::vector<glm::vec2>& uvs, std::uint32_t color) {
    // Fewer than three points make no triangle. Five points give (0,1,2), (0,2,3) and (0,3,4),
    // each offset by base. `uvs` needs an entry for every point.
    if (points.size() < 3) return;
    Run& run = RunFor(texture, points.size());
    auto base = static_cast<std::uint16_t>(run.vertexCount);
    for (std::size_t i = 0; i < points.size(); ++i) vertices.push_back({{points[i], 0}, uvs[i], color});
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        indices.push_back(base);
        indices.push_back(static_cast<std::uint16_t>(base + i));
        indices.push_back(static_cast<std::uint16_t>(base + i + 1));
        run.indexCount += 3;
    }
    run.vertexCount += static_cast<std::uint32_t>(points.size());
}

void UiMesh::Clear() {
    vertices.clear();
    indices.clear();
    runs.clear();
}

}  // namespace Engine
