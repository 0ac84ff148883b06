/*
 * Starts a tween that carries the camera's object to the world position of another object, and
 * does nothing when no camera is bound. The position is read at the call, so a target that moves
 * afterwards isn't followed.
 */
#include "meta/flow/MetaCameraController.h"

#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"

namespace Kiro::Meta {

REGISTER_COMPONENT(MetaCameraController, "Kiro.Meta.MetaCameraController");

void MetaCameraController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(cam));
    fields.Optional(FIELD(idlePos));
    fields.Optional(FIELD(gearsPos));
}

void MetaCameraController::TransitionTo(const Engine::Object& targetPos, float duration) {
    if (!cam) return;
    Engine::Tween::Move(cam->object(), targetPos.Position(), duration);
}

}  // namespace Kiro::Meta
