#include "rider/player/State_Kiroer_Base.h"

#include "rider/player/PlayerCollider.h"
#include "rider/player/PlayerController.h"
#include "rider/player/PlayerData.h"
#include "rider/player/PlayerHit.h"

namespace Kiro::Player {

void State_Kiroer_Base::OnCreate() {}
void State_Kiroer_Base::OnActivate() {}
void State_Kiroer_Base::OnDeactivate() {}
void State_Kiroer_Base::OnFixedUpdate() {}
void State_Kiroer_Base::UpdateVelocity() {}
void State_Kiroer_Base::UpdateRunningState() {}
void State_Kiroer_Base::RegisterEvents() {}
void State_Kiroer_Base::UnregisterEvents() {}

}  // namespace Kiro::Player
