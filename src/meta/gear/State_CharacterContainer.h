#pragma once
// The states of a character tile. Init decides: no character is coming soon; otherwise locked until it
// is bought, then selected or unlocked.

#include "core/fsm/FSM_GameState.h"
#include "engine/render/Color.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Button;
}
namespace ZUB_Core::FSM {
class FSM_StateManager;
}
namespace Kiro::Events {
class IEvent;
}
namespace Kiro::Game {
class IGame;
}
namespace Kiro::UI {
class IOverlayUI;
}

namespace Kiro::Meta {

class CharacterContainerController;
class CharacterData;
class ICurrencyManager;
class IMiniShop;

class State_CharacterContainer_Base : public ZUB_Core::FSM::FSM_GameState {
public:
    /// Takes the tile's character and binds the state's button.
    void OnActivate() override;
    /// Unbinds it and hides the state's look.
    void OnDeactivate() override;
    virtual void RegisterEvents() {}
    virtual void UnregisterEvents() {}

    Engine::Ref<CharacterData> Data;
    Engine::Ref<CharacterContainerController> Ctrl;
    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> Fsm;
    Engine::Ref<Game::IGame> GameCtrl;
    Engine::Ref<ICurrencyManager> CurrencyCtrl;
    Engine::Ref<UI::IOverlayUI> OverlayUICtrl;
    Engine::Ref<Events::IEvent> EventCtrl;
    Engine::Ref<IMiniShop> MiniShopCtrl;

protected:
    void OnCreate() override;
    /// The state's own look: its object and the tile's background.
    void ShowLook(bool showPortrait);
    void DescribeLook(Engine::Fields& fields);

    Engine::Ref<Engine::Object> stateObj;
    Engine::Color bgColor = Engine::Color::White();
};

class State_CharacterContainer_Init : public State_CharacterContainer_Base {
public:
    void OnActivate() override;
};

class State_CharacterContainer_ComingSoon : public State_CharacterContainer_Base {
public:
    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;
};

class State_CharacterContainer_Locked : public State_CharacterContainer_Base {
public:
    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

    Engine::Ref<Engine::Button> purchaseBtn;

private:
    /// Bought if the balance has the price, else the mini shop opens for the difference.
    void OnPurchase();
};

class State_CharacterContainer_Unlocked : public State_CharacterContainer_Base {
public:
    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

    Engine::Ref<Engine::Button> selectBtn;

private:
    /// This character is the one in use from now on.
    void OnSelect();
};

class State_CharacterContainer_Selected : public State_CharacterContainer_Base {
public:
    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;
};

}  // namespace Kiro::Meta
