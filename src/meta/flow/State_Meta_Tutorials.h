#pragma once
// The meta tutorials, told by the guide from the step lists of the meta root: the start tutorial of a
// first visit, which ends by starting the first run, and the chest tutorial after the first run that
// brought a chest home, which has the player open it for gems and then points at the gear button.

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "meta/flow/State_Meta_Base.h"

namespace Engine {
class Object;
}
namespace Kiro::Tutorial {
struct SequenceElement;
}

namespace Kiro::Meta {

class ChestSlotView;
class CollectedLevelRewardsController;
class MetaUIController;

/// Which tutorial analytics reports.
enum class MetaTutorialId { Kiro = 1, Chests = 3 };

class State_Meta_TutorialKiro : public State_Meta_Base {
public:
    void OnActivate() override;
    void OnDeactivate() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

    bool isKiroButtonPressed = false;
    int currentSequenceIndex = 0;

private:
    MetaUIController* Hub() const;
    void OnKiroButtonPressed() { isKiroButtonPressed = true; }
    Engine::Routine Sequence();
};

class State_Meta_TutorialChests : public State_Meta_Base {
public:
    void OnActivate() override;
    void OnDeactivate() override;

    int currentSequenceIndex = 0;
    Engine::Ref<ChestSlotView> chestCtrl;
    bool isChestSelected = false;
    bool isChestSellNowPressed = false;
    Engine::Ref<CollectedLevelRewardsController> rewardCtrl;

private:
    MetaUIController* Hub() const;
    void OnChestPressed() { isChestSelected = true; }
    void OnSellNowPressed() { isChestSellNowPressed = true; }
    void OnRewardScreenShown() { rewardScreenShown = true; }
    void OnRewardScreenClosed() { rewardScreenClosed = true; }
    void AnchorsToFront();
    Engine::Routine Sequence();
    Engine::Routine GearHint();

    bool rewardScreenShown = false;
    bool rewardScreenClosed = false;
};

}  // namespace Kiro::Meta
