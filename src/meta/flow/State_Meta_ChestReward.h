#pragma once
// While the chest opening screen is up; its closing brings the flow back to the main screen.

#include "meta/flow/State_Meta_Base.h"

namespace Kiro::Meta {

class State_Meta_ChestReward : public State_Meta_Base {
public:
    void RegisterEvents() override;
    void UnregisterEvents() override;

private:
    void OnChestRewardScreenClosed();
};

}  // namespace Kiro::Meta
