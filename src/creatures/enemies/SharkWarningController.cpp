/*
 * Holds an arrow within the screen's margins, turned towards the object it follows, until a timer
 * releases it. ShowWarning supplies the camera and the target; before that call the late update
 * does nothing.
 */
#include "creatures/enemies/SharkWarningController.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"

namespace Kiro::Enemies {

REGISTER_COMPONENT(SharkWarningController, "Kiro.Enemies.SharkWarningController");

namespace {
// The arrow keeps inside this part of the screen.
constexpr float MinX = 0.1f, MaxX = 0.9f, MinY = 0.15f, MaxY = 0.85f;
constexpr float SamePlace = 0.00001f;
}  // namespace

void SharkWarningController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(arrowRot));
}

void SharkWarningController::ShowWarning(Engine::Ref<Engine::Object> follow, float warningTime) {
    mainCam = Engine::Ref<Engine::Camera>(Engine::Camera::Main());
    transToFollow = follow;
    StartRoutine(ReleaseAfter(warningTime));
    // Places the arrow at once instead of leaving it where it was created until the next late
    // update.
    OnLateUpdate();
}

Engine::Routine SharkWarningController::ReleaseAfter(float seconds) {
    co_await Engine::Wait{seconds};
    if (!object().IsBeingDestroyed()) Engine::Assets::Get().ReleaseInstance(object());
}

void SharkWarningController::OnLateUpdate() {
    if (!mainCam || !transToFollow) return;
    const glm::vec3 target = transToFollow->Position();
    glm::vec3 viewport = mainCam->WorldToViewportPoint(target);
    // A target at viewport (1.4, 0.5) puts the arrow at (0.9, 0.5). The depth is left alone, so
    // the way back to world space uses the target's own distance.
    viewport.x = std::clamp(viewport.x, MinX, MaxX);
    viewport.y = std::clamp(viewport.y, MinY, MaxY);
    const glm::vec3 at = mainCam->ViewportToWorldPoint(viewport);
    object().SetPosition({at.x, at.y, object().Position().z});
    if (!arrowRot) return;
    const glm::vec2 d = glm::vec2(target) - glm::vec2(at);
    // Inside the margins the arrow sits on the target and has no direction, so it gets 0; a target
    // straight above gives 90.
    arrowRot->SetRotation(glm::length(d) < SamePlace ? 0 : glm::degrees(std::atan2(d.y, d.x)));
}

}  // namespace Kiro::Enemies
