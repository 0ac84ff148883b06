#include "core/helpers/Followers.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"

namespace ZUB_Core::Utilities {

REGISTER_COMPONENT(FollowTransform, "ZUB_Core.Utilities.FollowTransform");
REGISTER_COMPONENT(AlignToScreenPoint, "ZUB_Core.Utilities.AlignToScreenPoint");

void FollowTransform::Describe(Engine::Fields& fields) {
    fields.Required(FIELD(transToFollow));
    fields.Optional(FIELD(offset));
}

void FollowTransform::OnUpdate() {
    if (transToFollow) object().SetPosition(transToFollow->Position() + offset);
}

void AlignToScreenPoint::Describe(Engine::Fields& fields) { fields.Optional(FIELD(screenPointOffset)); }

void AlignToScreenPoint::OnEnable() { mainCam = Engine::Ref<Engine::Camera>(Engine::Camera::Main()); }

void AlignToScreenPoint::AlignToDeviceAspectRatio() {
    if (!mainCam) return;
    float distance = std::abs(mainCam->object().Position().z);
    glm::vec3 world = mainCam->ViewportToWorldPoint({screenPointOffset, 0, distance});
    glm::vec3 p = object().Position();
    object().SetPosition({world.x, p.y, p.z});
}

}  // namespace ZUB_Core::Utilities
