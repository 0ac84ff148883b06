/*
 * Draws a mesh by moving its vertices into world space on the CPU and adding them to the draw
 * list. Collect takes whatever Drawn returns, checks it, applies the texture's scale and offset
 * and the tint, and may then mark a rectangle as opaque so that hidden drawing behind it can be
 * cut. Writable switches the renderer to a private copy, which Drawn prefers until ResetMesh drops
 * it.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/device/Log.h"
#include "engine/render/Texture.h"

namespace Engine {

REGISTER_COMPONENT(MeshRenderer, "Engine.MeshRenderer");

// The private mesh is copied in depth, so deforming one renderer leaves the other alone. The
// scratch buffers and the cached property name are not copied; Collect builds them again.
MeshRenderer::MeshRenderer(const MeshRenderer& o)
    : Renderer(o),
      mesh(o.mesh),
      color(o.color),
      textureProperty(o.textureProperty),
      opaqueArea(o.opaqueArea),
      own(o.own ? std::make_unique<Mesh>(*o.own) : nullptr) {}

void MeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Optional(FIELD(mesh));
    fields.Optional(FIELD(color));
    fields.Optional(FIELD(textureProperty));
    fields.Optional(FIELD(opaqueArea));
}

Mesh& MeshRenderer::Writable() {
    // The copy is taken once: later changes to the shared mesh do not reach it.
    if (!own) own = mesh ? std::make_unique<Mesh>(*mesh) : std::make_unique<Mesh>();
    return *own;
}

const Mesh* MeshRenderer::Drawn() const { return own ? own.get() : mesh.Get(); }

void MeshRenderer::Collect(DrawList& list, const Camera&) {
    const Mesh* m = Drawn();
    if (!m || m->triangles.empty()) return;
    // Code writes meshes every frame: a bad index must not read past the vertices.
    std::string why;
    if (!m->Check(&why)) {
        Log::Error("{}: {}", DebugName(), why);
        return;
    }
    const glm::mat4& world = object().LocalToWorld();
    // The joined name is kept between frames, so the string is built again only when
    // textureProperty changes.
    if (scaleOffsetOf != textureProperty) {
        scaleOffsetOf = textureProperty;
        scaleOffsetProperty = textureProperty + "_ST";
    }
    glm::vec4 st(1, 1, 0, 0);
    if (properties.Has(scaleOffsetProperty))
        st = properties.GetVector(scaleOffsetProperty, st);
    else if (material && material->properties.Has(scaleOffsetProperty))
        st = material->properties.GetVector(scaleOffsetProperty, st);
    scratch.resize(m->vertices.size());
    for (std::size_t i = 0; i < m->vertices.size(); ++i) {
        Vertex& v = scratch[i];
        v.position = glm::vec3(world * glm::vec4(m->vertices[i], 1));
        glm::vec2 uv = m->uvs.empty() ? glm::vec2(0) : m->uvs[i];
        // With st (0.5, 0.5, 0.25, 0), the coordinate (1, 1) becomes (0.75, 0.5).
        v.uv = uv * glm::vec2(st.x, st.y) + glm::vec2(st.z, st.w);
        v.color = (m->colors.empty() ? color : m->colors[i] * color).ToPremultipliedRGBA8();
    }
    scratchIndices.resize(m->triangles.size());
    for (std::size_t i = 0; i < m->triangles.size(); ++i)
        scratchIndices[i] = static_cast<std::uint16_t>(m->triangles[i]);
    const Texture* texture = properties.GetTexture(textureProperty);
    if (!texture && material) texture = material->properties.GetTexture(textureProperty);
    list.Add(Key(), texture, scratch, scratchIndices, material.Get(), &properties);
    // The list puts the mark on its last command, so this must come after Add.
    if (opaqueArea.z > opaqueArea.x && opaqueArea.w > opaqueArea.y) MarkOpaque(list, *m, world, texture);
}

void MeshRenderer::MarkOpaque(DrawList& list, const Mesh& m, const glm::mat4& world,
                              const Texture* texture) const {
    // It hides only while it really draws opaque: its art there, the ordinary blend, an opaque colour,
    // not turned in its plane.
    if (!texture || texture->Width() <= 0 || texture->isRenderTarget || color.a < 1) return;
    if (material && (material->blend != BlendMode::Alpha || material->shader != "sprite")) return;
    // These two terms are zero for an unturned object, but also for a half turn or a mirrored one,
    // which is why the corners are sorted again below.
    if (world[0][1] != 0 || world[1][0] != 0) return;
    // Never more than the mesh covers as it stands (a deformed mesh before its first change).
    auto [meshLo, meshHi] = m.Bounds();
    // An area from x 0 to 4 on a mesh that ends at x 3 is cut to 3. If nothing is left, or the
    // mesh has depth in z, no mark is made.
    glm::vec2 a = glm::max(glm::vec2(opaqueArea.x, opaqueArea.y), glm::vec2(meshLo));
    glm::vec2 b = glm::min(glm::vec2(opaqueArea.z, opaqueArea.w), glm::vec2(meshHi));
    if (b.x <= a.x || b.y <= a.y || meshLo.z != meshHi.z) return;
    glm::vec3 lo(world * glm::vec4(a, meshLo.z, 1));
    glm::vec3 hi(world * glm::vec4(b, meshLo.z, 1));
    list.MarkOpaque({std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::max(lo.x, hi.x), std::max(lo.y, hi.y)},
                    lo.z);
}

std::pair<glm::vec3, glm::vec3> MeshRenderer::Bounds() const {
    const Mesh* m = Drawn();
    glm::vec3 p = object().Position();
    if (!m || m->vertices.empty()) return {p, p};
    auto [lo, hi] = m->Bounds();
    const glm::mat4& world = object().LocalToWorld();
    glm::vec3 a(1e30f), b(-1e30f);
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the corner: 5 is binary 101 and takes hi.x, lo.y, hi.z. All eight are
        // needed because a rotation can make any of them the outermost.
        glm::vec3 c{i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z};
        glm::vec3 w(world * glm::vec4(c, 1));
        a = glm::min(a, w);
        b = glm::max(b, w);
    }
    return {a, b};
}

}  // namespace Engine
