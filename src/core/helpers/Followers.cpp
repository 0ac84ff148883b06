/*
 * Moves objects each frame to follow the rider, another object or a viewport position. Each
 * follower skips its move while what it follows is missing, so the object stays where it was.
 */
#include "core/helpers/Followers.h"

#include <cmath>

#include "core/game/IGame.h"
#include "core/services/ServiceLocator.h"
#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"
#include "rider/player/IPlayer.h"

namespace ZUB_Core::Utilities {

REGISTER_COMPONENT(FollowPlayer, "ZUB_Core.Utilities.FollowPlayer");
REGISTER_COMPONENT(FollowTransform, "ZUB_Core.Utilities.FollowTransform");
REGISTER_COMPONENT(AlignToScreenPoint, "ZUB_Core.Utilities.AlignToScreenPoint");

void FollowPlayer::Describe(Engine::Fields& fields) { fields.Optional(FIELD(offset)); }

void FollowPlayer::OnCreate() {
    auto* registry = ZUB::Common::ServiceLocator::ServiceLocator::Current();
    if (registry && registry->HasService<Kiro::Game::IGame>()) gameCtrl = registry->Get<Kiro::Game::IGame>();
}

void FollowPlayer::OnUpdate() {
    if (!gameCtrl) return;
    // Asked for anew each frame, so a change of rider is followed without any event.
    auto player = gameCtrl->CurrentPlayer();
    if (!player) return;
    glm::vec2 at = player->PlayerPos() + offset;
    // Keeps the object's own z, and with it its depth in the scene.
    object().SetPosition({at, object().Position().z});
}

void FollowTransform::Describe(Engine::Fields& fields) {
    fields.Required(FIELD(transToFollow));
    fields.Optional(FIELD(offset));
}

void FollowTransform::OnUpdate() {
    // Unlike FollowPlayer this takes over z as well, with the offset's z added.
    if (transToFollow) object().SetPosition(transToFollow->Position() + offset);
}

void AlignToScreenPoint::Describe(Engine::Fields& fields) { fields.Optional(FIELD(screenPointOffset)); }

void AlignToScreenPoint::OnEnable() { mainCam = Engine::Ref<Engine::Camera>(Engine::Camera::Main()); }

void AlignToScreenPoint::AlignToDeviceAspectRatio() {
    if (!mainCam) return;
    // The depth from the camera to the plane z = 0: a camera at z -10 gives 10. The viewport point
    // is converted at that depth, so x fits objects on that plane.
    float distance = std::abs(mainCam->object().Position().z);
    glm::vec3 world = mainCam->ViewportToWorldPoint({screenPointOffset, 0, distance});
    glm::vec3 p = object().Position();
    // Only x is taken; the 0 passed as viewport y has no effect on the object's height.
    object().SetPosition({world.x, p.y, p.z});
}

}  // namespace ZUB_Core::Utilities
