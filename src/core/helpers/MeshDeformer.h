#pragma once
// The base of the mesh deformers: works on a copy of its mesh, which a subclass reshapes each frame, and
// keeps an edge collider (a trigger) that the subclass lays along the shape.

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace Engine {
class EdgeCollider2D;
class MeshRenderer;
}  // namespace Engine

namespace Kiro {

class MeshDeformer : public Engine::Component {
public:
    Engine::Event<> MeshInitialized;

    void Describe(Engine::Fields& fields) override;

    /// Makes the working copy and the collider, then runs the per-frame hooks.
    void Initialize();
    /// Shows the original mesh again.
    void ResetMesh();
    bool IsInitialized() const { return isInitialized; }
    void SetIsInitialized(bool initialized) { isInitialized = initialized; }
    /// The working copy, or nullptr before it is made.
    Engine::Mesh* ClonedMesh() const;
    const std::vector<glm::vec3>& ModifiedVertices() const { return modifiedVertices; }
    const std::vector<glm::vec2>& ColliderPoints() const { return colliderpoints; }

    int colliderSegments = 30;
    Engine::Ref<Engine::Mesh> originalMesh;

protected:
    void OnStart() override;
    void OnUpdate() override;

    virtual void InitCollider();
    virtual void UpdateMesh() {}
    virtual void UpdateCollider() {}
    void MakeClone();
    /// The original mesh's width, taken when the copy is made.
    float SourceWidth() const { return sourceWidth; }

    std::vector<glm::vec3> modifiedVertices;
    Engine::Ref<Engine::EdgeCollider2D> edgeColl;
    std::vector<glm::vec2> colliderpoints;
    Engine::Ref<Engine::MeshRenderer> meshFilter;

private:
    bool hasClone = false;
    bool isInitialized = false;
    float sourceWidth = 0;
};

}  // namespace Kiro
