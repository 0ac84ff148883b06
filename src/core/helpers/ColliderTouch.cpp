#include "core/helpers/ColliderTouch.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"

namespace ZUB_Core::Utilities {

REGISTER_COMPONENT(ColliderTouch, "ZUB_Core.Utilities.ColliderTouch");

void ColliderTouch::OnCreate() { coll = Engine::Ref<Engine::Collider2D>(GetComponent<Engine::Collider2D>()); }

void ColliderTouch::OnStart() { cam = Engine::Ref<Engine::Camera>(Engine::Camera::Main()); }

void ColliderTouch::OnUpdate() {
    if (!cam || !coll || !Engine::Input::GetMouseButtonDown(0)) return;
    // The world is flat: the camera's ray through the pointer meets it at the point under the pointer.
    Engine::Ray ray = cam->ScreenPointToRay(Engine::Input::MousePosition());
    hit = Engine::Physics2D::Raycast(glm::vec2(ray.origin), {0, -1}, 0.0f);
    if (hit && hit.collider == coll) Touched.Invoke();
}

}  // namespace ZUB_Core::Utilities
