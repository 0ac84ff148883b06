#pragma once
// Draws a mesh at its object, with the texture named by a material property (`_BaseMap` unless told).
// A vector property of the same name followed by "_ST" (scale x, y, offset x, y) maps the mesh's texture
// coordinates onto part of the texture: a sprite's rectangle of its atlas page.
// Deforming code takes the renderer's own copy and changes it as it likes:
//
//     Mesh& m = meshRenderer->Writable();
//     m.vertices[i].y = wave.HeightAt(x);

#include <memory>

#include "engine/assets/Fields.h"
#include "engine/render/Draw.h"
#include "engine/render/Mesh.h"

namespace Engine {

class MeshRenderer : public Renderer {
public:
    Ref<Mesh> mesh;
    Color color = Color::White();
    std::string textureProperty = "_BaseMap";
    /// Where the mesh is opaque, in its own units (min x, min y, max x, max y); none when empty. Whatever
    /// is drawn before it is not drawn where this covers it.
    glm::vec4 opaqueArea{0};

    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer& other);

    void Describe(Fields& fields) override;
    void Collect(DrawList& list, const Camera& camera) override;
    std::pair<glm::vec3, glm::vec3> Bounds() const override;

    /// This renderer's own copy of `mesh` (an empty mesh when there is none), made on first use.
    Mesh& Writable();
    /// What is drawn: the own copy when there is one, else the shared mesh; nullptr when neither.
    const Mesh* Drawn() const;
    /// Drops the own copy: the shared mesh shows again.
    void ResetMesh() { own.reset(); }

private:
    void MarkOpaque(DrawList& list, const Mesh& m, const glm::mat4& world, const Texture* texture) const;
    std::unique_ptr<Mesh> own;
    std::vector<Vertex> scratch;  // reused every frame
    std::vector<std::uint16_t> scratchIndices;
    std::string scaleOffsetProperty;  // textureProperty + "_ST", made when textureProperty changes
    std::string scaleOffsetOf;
};

}  // namespace Engine
