/*
 * When enabled, turns the viewport point into a world position through the main camera, then
 * starts a scale punch and a move together. The move's completion releases the instance, so a
 * duration below PunchTime cuts the swell short. Without a main camera neither tween starts and
 * nothing is released.
 */
#include "screens/overlay/AnimateToScreenPoint.h"

#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"

namespace Kiro::UI {

REGISTER_COMPONENT(AnimateToScreenPoint, "Kiro.UI.AnimateToScreenPoint");

void AnimateToScreenPoint::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(floatToScreenPoint));
    fields.Optional(FIELD(duration));
}

void AnimateToScreenPoint::OnEnable() {
    auto* camera = Engine::Camera::Main();
    if (!camera) return;
    // Depth is the camera's distance from the plane z = 0: a camera at z = -10 gives 10.
    const float depth = std::abs(camera->transform().Position().z);
    const glm::vec3 target = camera->ViewportToWorldPoint({floatToScreenPoint, depth});
    Engine::Tween::PunchScale(object(), glm::vec3(2), PunchTime, 0, 0);
    Engine::Ref<Engine::Object> self(&object());
    Engine::Tween::Move(object(), target, duration).Eased(Engine::Ease::InBack).OnComplete(*this, [self] {
        if (self) Engine::Assets::Get().ReleaseInstance(*self);
    });
}

}  // namespace Kiro::UI
