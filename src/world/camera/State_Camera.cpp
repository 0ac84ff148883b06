#include "world/camera/State_Camera.h"

#include "core/fsm/FSM_StateManager.h"
#include "engine/assets/Fields.h"
#include "rider/player/IPlayer.h"
#include "rider/player/PlayerHitType.h"
#include "world/camera/MainCameraController.h"

namespace Kiro::CameraControl {

REGISTER_COMPONENT(State_Camera_Init, "Kiro.CameraControl.State_Camera_Init");
REGISTER_COMPONENT(State_Camera_FollowBoat, "Kiro.CameraControl.State_Camera_FollowBoat");
REGISTER_COMPONENT(State_Camera_FollowPlayer, "Kiro.CameraControl.State_Camera_FollowPlayer");
REGISTER_COMPONENT(State_Camera_Idle, "Kiro.CameraControl.State_Camera_Idle");
REGISTER_COMPONENT(State_Camera_Debug, "Kiro.CameraControl.State_Camera_Debug");
REGISTER_COMPONENT(State_Camera_CenterOnPlayer, "Kiro.CameraControl.State_Camera_CenterOnPlayer");

void State_Camera_Base::OnCreate() {}
void State_Camera_Init::OnActivate() {}
void State_Camera_FollowBoat::Describe(Engine::Fields& fields) { State_Camera_Base::Describe(fields); }
void State_Camera_FollowBoat::OnActivate() {}
void State_Camera_FollowBoat::RegisterEvents() {}
void State_Camera_FollowBoat::UnregisterEvents() {}
void State_Camera_FollowBoat::OnUpdate() {}
void State_Camera_FollowPlayer::Describe(Engine::Fields& fields) { State_Camera_Base::Describe(fields); }
void State_Camera_FollowPlayer::RegisterEvents() {}
void State_Camera_FollowPlayer::UnregisterEvents() {}
void State_Camera_FollowPlayer::OnFixedUpdate() {}
glm::vec2 State_Camera_FollowPlayer::TargetFor(Player::IPlayer&) const { return {}; }
float State_Camera_FollowPlayer::SmoothTimeFor(Player::IPlayer&) const { return 0; }
void State_Camera_CenterOnPlayer::Describe(Engine::Fields& fields) { State_Camera_Base::Describe(fields); }
void State_Camera_CenterOnPlayer::RegisterEvents() {}
void State_Camera_CenterOnPlayer::UnregisterEvents() {}
void State_Camera_CenterOnPlayer::OnFixedUpdate() {}

}  // namespace Kiro::CameraControl
