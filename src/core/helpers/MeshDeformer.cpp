/*
 * Gives a renderer its own copy of a mesh and sets up an edge collider, then calls the subclass
 * hooks every frame. Initialize makes the copy first, then the collider, and raises
 * MeshInitialized last, so listeners find both steps done. The hooks depend on isInitialized
 * alone, not on a copy being there.
 */
#include "core/helpers/MeshDeformer.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/render/MeshRenderer.h"

namespace Kiro {

REGISTER_COMPONENT(MeshDeformer, "Kiro.MeshDeformer");

void MeshDeformer::Describe(Engine::Fields& fields) {
    fields.Optional(FIELD(colliderSegments));
    fields.Required(FIELD(originalMesh));
    fields.State(FIELD(isInitialized));
    fields.State(FIELD(modifiedVertices));
    fields.State(FIELD(colliderpoints));
}

Engine::Mesh* MeshDeformer::ClonedMesh() const {
    // The flag matters because Writable() is reached only while a copy is in use; after ResetMesh
    // this returns nullptr, which subclasses must allow for.
    return hasClone && meshFilter ? &meshFilter->Writable() : nullptr;
}

void MeshDeformer::Initialize() {
    MakeClone();
    InitCollider();
    isInitialized = true;
    MeshInitialized.Invoke();
}

void MeshDeformer::MakeClone() {
    meshFilter = Engine::Ref<Engine::MeshRenderer>(GetComponent<Engine::MeshRenderer>());
    if (!meshFilter || !originalMesh) return;  // refused by the content check; nothing to deform here
    meshFilter->mesh = originalMesh;
    Engine::Mesh& clone = meshFilter->Writable();
    clone.vertices = originalMesh->vertices;
    clone.triangles = originalMesh->triangles;
    clone.uvs = originalMesh->uvs;
    clone.colors = originalMesh->colors;
    hasClone = true;
    modifiedVertices = clone.vertices;
    auto [lo, hi] = originalMesh->Bounds();
    // Taken from the untouched source, so later deforming does not change it: bounds from x -2 to
    // 3 give 5.
    sourceWidth = hi.x - lo.x;
}

void MeshDeformer::InitCollider() {
    // Runs until a collider is found; a later Initialize then keeps the points already laid.
    if (!edgeColl) {
        edgeColl = Engine::Ref<Engine::EdgeCollider2D>(GetComponent<Engine::EdgeCollider2D>());
        // A negative count would turn into a huge size, so it is raised to 0.
        colliderpoints.assign(static_cast<std::size_t>(std::max(colliderSegments, 0)), glm::vec2(0));
    }
    if (!edgeColl) return;
    edgeColl->SetTrigger(true);
    edgeColl->SetPoints(colliderpoints);
}

// Lets the hooks run even if nobody has called Initialize, in which case there is no copy yet.
void MeshDeformer::OnStart() { isInitialized = true; }

void MeshDeformer::OnUpdate() {
    if (!isInitialized) return;
    UpdateMesh();
    UpdateCollider();
}

void MeshDeformer::ResetMesh() {
    Engine::Mesh* clone = ClonedMesh();
    if (!isInitialized || !clone || !originalMesh) return;
    clone->vertices = originalMesh->vertices;
    clone->triangles = originalMesh->triangles;
    clone->uvs = originalMesh->uvs;
    clone->colors = originalMesh->colors;
    // Showing the shared mesh again drops the renderer's own copy.
    meshFilter->ResetMesh();
    // isInitialized stays true, so the hooks go on running without a copy until Initialize makes a
    // new one.
    hasClone = false;
    modifiedVertices = originalMesh->vertices;
}

}  // namespace Kiro
