#pragma once
// The meta hub as far as an opened or bought chest needs it: the way to the reward screen.

#include "engine/scene/Component.h"
#include "meta/chests/ChestRewardScreenController.h"
#include "meta/flow/IMetaUI.h"

namespace Kiro::MetaTest {

class RewardScreenHub : public Engine::Component, public Meta::IMetaUI {
public:
    Engine::Ref<Meta::ChestRewardScreenController> screen;
    Engine::Ref<Meta::ChestRewardScreenController> ChestRewardScreenCtrl() const override { return screen; }
    void ActivateBlockerObj(bool, bool) override {}
    Engine::Routine AnimateCurrencies(Engine::Ref<Engine::Object>, Engine::Ref<Engine::Object>, float,
                                      Meta::CurrencyType, int) override {
        co_return;
    }
    void SettleCountUps() override {}
};

}  // namespace Kiro::MetaTest
