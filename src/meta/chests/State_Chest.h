#pragma once
// The states of one chest slot. Each is entered from its record (Init decides) and answers the slot's
// select button in its own way.

#include "core/fsm/FSM_GameState.h"
#include "engine/animation/AnimationRef.h"
#include "engine/render/Color.h"
#include "engine/scene/Ref.h"
#include "engine/time/Time.h"

namespace Engine {
class Button;
}
namespace ZUB_Core::FSM {
class FSM_StateManager;
}
namespace Kiro::Audio {
class ISfx;
}
namespace Kiro::Game {
class IDebug;
class IGame;
}  // namespace Kiro::Game
namespace Kiro::UI {
class IOverlayUI;
}

namespace Kiro::Meta {

class ChestSlotView;
class ChestData;
class ICurrencyManager;
class IMetaUI;
struct ChestSlotSaveData;

class State_Chest_Base : public ZUB_Core::FSM::FSM_GameState {
public:
    void OnActivate() override;
    void OnDeactivate() override;
    virtual void RegisterEvents();
    virtual void UnregisterEvents();
    /// Lifts the chest and opens the selected-chest popup for it.
    virtual void OnSelectButtonPressed();

    Engine::Ref<ChestSlotView> Ctrl;
    /// The slot's record, looked up each time.
    ChestSlotSaveData* SlotSaveData() const;
    Engine::Ref<ChestData> Data;
    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> Fsm;
    Engine::Ref<Game::IGame> GameCtrl;
    Engine::Ref<ICurrencyManager> CurrencyCtrl;
    Engine::Ref<UI::IOverlayUI> OverlayUICtrl;
    Engine::Ref<IMetaUI> MetaUICtrl;
    Engine::Ref<Game::IDebug> DebugCtrl;
    Engine::Ref<Audio::ISfx> SfxCtrl;

protected:
    void OnCreate() override;
};

class State_Chest_Init : public State_Chest_Base {
public:
    void OnActivate() override;
};

class State_Chest_Empty : public State_Chest_Base {
public:
    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;
    void OnDeactivate() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

    /// Puts a random chest into the slot; shown only with the debug buttons.
    Engine::Ref<Engine::Button> debugBtn;

private:
    void OnUpdate() override;
    void OnDebugButtonAddChestPressed();
};

class State_Chest_AdLocked : public State_Chest_Base {
public:
    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;
    void OnDeactivate() override;

    Engine::Color bgColor{0.6f, 0.6f, 0.6f, 1};
};

class State_Chest_Countdown : public State_Chest_Base {
public:
    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;
    void OnDeactivate() override;

    Engine::AnimationRef despawnAnim;
    Engine::AnimationRef cookingAnim;
    Engine::DateTime unlockStartTime;

private:
    void OnUpdate() override;
    /// Recomputes the fraction and the time left from the device clock; true once it is over.
    bool Tick();
};

class State_Chest_WaitForOpen : public State_Chest_Base {
public:
    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;
    void OnDeactivate() override;
    /// Opens the chest behind a clear blocker; the reward screen lifts it.
    void OnSelectButtonPressed() override;

    Engine::AnimationRef waitForOpenAnim;
    int animTrack = 0;
};

class State_Chest_WaitForUnlock : public State_Chest_Base {
public:
    void OnActivate() override;
    void OnDeactivate() override;
};

}  // namespace Kiro::Meta
