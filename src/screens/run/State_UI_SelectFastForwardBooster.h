#pragma once
// The run-start booster offer: cards for the fast forward and the shield, bought with coins, and a
// continue button that starts the ride, through the boost when it was bought. The first offer after the
// stronger boost is unlocked, the guide explains it while the game stands still. A new player, who has
// not ridden the wave's tutorial yet, gets no offer.

#include <vector>

#include "engine/scene/Routine.h"
#include "screens/run/State_UI_Base.h"
#include "world/mechanics/SequenceElement.h"

namespace Kiro::UI {

class State_UI_SelectFastForwardBooster : public State_UI_Base {
public:
    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;
    void OnDeactivate() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

    std::vector<Tutorial::SequenceElement> fastForwardTutorialSequence;

private:
    void OnBoosterContinuePressed();
    void OnFastforwardEntered();
    Engine::Routine WaitForPlayerAndCreateBoosters(std::vector<Meta::BoosterType> allBoosterTypes);
    /// Puts back what the tutorial froze and hid; also when the state is left in its middle.
    void EndTutorial();
    void StartModifierBanner();

    bool isTutorialRunning = false;
};

}  // namespace Kiro::UI
