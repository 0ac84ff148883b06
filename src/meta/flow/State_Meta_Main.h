#pragma once
// The main meta screen: the counters slide in, the chests cook, an opened chest leads to its reward
// screen, and the start button begins a run.

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "meta/flow/State_Meta_Base.h"

namespace Engine {
class Button;
}

namespace Kiro::Meta {

class MetaUIController;

class State_Meta_Main : public State_Meta_Base {
public:
    void OnActivate() override;
    void OnDeactivate() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

private:
    MetaUIController* Hub() const;
    /// The gear button on the character display.
    Engine::Ref<Engine::Button> GearsButton() const;
    /// The run starts: the rider's cheer, the music stops, the sections are set, black fades in and the
    /// game flow is told.
    void OnKiroButtonPressed();
    /// The rider on the home screen goes just before the screen does, behind the black.
    Engine::Routine ClearCharacterDisplayLate();
    void OnChestsFullInfoCancel();
    void OnChestRewardScreenShown();
    /// Debug keys, in every build: L plays the collection of a made-up run, C the chest tutorial again.
    void OnUpdate() override;
    void OnOptionButtonPressed();
    void OnCustomizationIconButtonPressed();
    void OnCustomizationCharacterButtonPressed();
    void OnCustomizationButtonPressed();
    void OnShopButtonPressed();
};

}  // namespace Kiro::Meta
