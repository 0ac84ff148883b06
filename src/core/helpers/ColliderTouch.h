#pragma once
// Tells when a click lands first on this object's collider.

#include "engine/physics/Physics2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace Engine {
class Camera;
class Collider2D;
}  // namespace Engine

namespace ZUB_Core::Utilities {

class ColliderTouch : public Engine::Component {
public:
    Engine::Event<> Touched;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void OnUpdate() override;
    Engine::Ref<Engine::Collider2D> coll;
    Engine::RaycastHit hit;
    Engine::Ref<Engine::Camera> cam;
};

}  // namespace ZUB_Core::Utilities
