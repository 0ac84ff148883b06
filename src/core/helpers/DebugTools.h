#pragma once
// Drawing and camera aids for the level editor. The game is never the editor, so none of them draws or
// moves anything while it runs; Draw() is there for the editor's debug view.

#include "engine/render/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class BoxCollider2D;
class Collider2D;
}  // namespace Engine

namespace ZUB::Utilities {

class DrawDebugCube : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Draw() const;
    bool useBoxCollider = false;
    glm::vec3 size{1};
    glm::vec3 offset{0};
    Engine::Color color = Engine::Color::White();
    Engine::Ref<Engine::BoxCollider2D> boxColl;
};

/// The same over a box whose depth counts; this world is flat, so it uses the 2D box.
class DrawDebugCube3D : public DrawDebugCube {};

class DrawCollider2DBounds : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Draw() const;
    Engine::Ref<Engine::Collider2D> coll;
};

class AlignMainCamToSceneView : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    bool matchMainCamToSceneView = false;

protected:
    void OnCreate() override { matchMainCamToSceneView = false; }
};

}  // namespace ZUB::Utilities
