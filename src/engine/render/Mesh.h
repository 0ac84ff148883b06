#pragma once
// Triangles to draw: positions (object units), texture coordinates, colours and triangle indices. A mesh
// in content is a data asset (assets/data/meshes/...); a renderer that deforms one takes its own copy
// with MeshRenderer::Writable and may change it every frame.
//
//     type: Mesh
//     vertices: [[0, 0, 0], [1, 0, 0], [1, 1, 0]]
//     uvs: [[0, 1], [1, 1], [1, 0]]
//     triangles: [0, 1, 2]

#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/DataAsset.h"
#include "engine/assets/Fields.h"
#include "engine/render/Color.h"

namespace Engine {

class Mesh : public DataAsset {
public:
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec2> uvs;  // one per vertex, or none (all 0)
    std::vector<Color> colors;   // one per vertex, or none (white)
    std::vector<int> triangles;  // three vertex indices each

    void Describe(Fields& fields) override;
    void OnLoaded() override;
    /// Min and max of the vertices, in object units.
    std::pair<glm::vec3, glm::vec3> Bounds() const;
    /// False (with the reason) when an index points past the vertices or the lists disagree.
    bool Check(std::string* why = nullptr) const;
};

}  // namespace Engine
