/*
 * Holds the mesh data's loading, its extent and its consistency test. OnLoaded runs Check and
 * turns a failure into a content error; code that changes a mesh afterwards has to have it checked
 * again before its indices are used.
 */
#include "engine/render/Mesh.h"

#include <fmt/format.h>

#include "engine/assets/DataNode.h"

namespace Engine {

REGISTER_DATA(Mesh, "Engine.Mesh");

void Mesh::Describe(Fields& fields) {
    fields.Optional(FIELD(vertices));
    fields.Optional(FIELD(uvs));
    fields.Optional(FIELD(colors));
    fields.Optional(FIELD(triangles));
}

void Mesh::OnLoaded() {
    std::string why;
    if (!Check(&why)) throw ContentError("assets/data/" + AssetPath() + ".yaml", 0, "triangles", why);
}

// A mesh without vertices gives a zero box at the origin, not an inverted one.
std::pair<glm::vec3, glm::vec3> Mesh::Bounds() const {
    if (vertices.empty()) return {glm::vec3(0), glm::vec3(0)};
    glm::vec3 lo = vertices[0], hi = vertices[0];
    for (auto& v : vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    return {lo, hi};
}

bool Mesh::Check(std::string* why) const {
    auto fail = [&](std::string text) {
        if (why) *why = std::move(text);
        return false;
    };
    if (triangles.size() % 3) return fail("the number of triangle indices is not a multiple of 3");
    if (!uvs.empty() && uvs.size() != vertices.size()) return fail("uvs and vertices differ in number");
    if (!colors.empty() && colors.size() != vertices.size())
        return fail("colors and vertices differ in number");
    // With 65536 vertices the highest index is 65535, the largest that 16 bits hold, so a mesh
    // that passes can have its indices narrowed.
    if (vertices.size() > 65536) return fail("more than 65536 vertices");
    for (int i : triangles)
        if (i < 0 || static_cast<std::size_t>(i) >= vertices.size())
            return fail(fmt::format("triangle index {} is not a vertex", i));
    return true;
}

}  // namespace Engine
