/*
 * Waits for the chest reward screen to report that it has closed, then hands the flow to
 * State_Meta_Main; the subscription lasts as long as the state is active.
 */
#include "meta/flow/State_Meta_ChestReward.h"

#include "core/fsm/FSM_StateManager.h"
#include "meta/chests/ChestRewardScreenController.h"
#include "meta/flow/IMetaUI.h"
#include "meta/flow/State_Meta_Main.h"

namespace Kiro::Meta {

REGISTER_COMPONENT(State_Meta_ChestReward, "Kiro.Meta.State_Meta_ChestReward");

void State_Meta_ChestReward::RegisterEvents() {
    if (auto screen =
            MetaUICtrl ? MetaUICtrl->ChestRewardScreenCtrl() : Engine::Ref<ChestRewardScreenController>{})
        screen->ChestRewardScreenClosed.Subscribe(this, &State_Meta_ChestReward::OnChestRewardScreenClosed);
}

// Looks the screen up again instead of keeping it from RegisterEvents, so a hub or screen that is
// null by now is simply skipped.
void State_Meta_ChestReward::UnregisterEvents() {
    if (auto screen =
            MetaUICtrl ? MetaUICtrl->ChestRewardScreenCtrl() : Engine::Ref<ChestRewardScreenController>{})
        screen->ChestRewardScreenClosed.Unsubscribe(this, &State_Meta_ChestReward::OnChestRewardScreenClosed);
}

void State_Meta_ChestReward::OnChestRewardScreenClosed() {
    if (Fsm) Fsm->ChangeState<State_Meta_Main>();
}

}  // namespace Kiro::Meta
