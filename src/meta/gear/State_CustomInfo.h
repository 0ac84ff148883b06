#pragma once
// The gear info panel's states. Init decides, from the item's flags and how it is unlocked, which of the
// others shows it: worn, ready to wear, for sale, collecting shards, or sold in the shop.

#include "core/fsm/FSM_GameState.h"
#include "engine/scene/Ref.h"

namespace ZUB_Core::FSM {
class FSM_StateManager;
}
namespace Kiro::Analytics {
class IFirebaseAnalytics;
}
namespace Kiro::Audio {
class ISfx;
}
namespace Kiro::Events {
class IEvent;
}
namespace Kiro::Game {
class IDebug;
class IGame;
}  // namespace Kiro::Game
namespace Kiro::Meta::Customization {
class CustomizationInfoScreen;
}

namespace Kiro::Meta {

class CustomizationData;
class ICurrencyManager;
class IMiniShop;

class State_CustomInfo_Base : public ZUB_Core::FSM::FSM_GameState {
public:
    /// Takes the panel's item and binds the state's buttons.
    void OnActivate() override;
    void OnDeactivate() override;
    virtual void RegisterEvents() {}
    virtual void UnregisterEvents() {}

    Engine::Ref<Customization::CustomizationInfoScreen> Ctrl;
    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> Fsm;
    Engine::Ref<CustomizationData> Data;
    Engine::Ref<Events::IEvent> EventCtrl;
    Engine::Ref<IMiniShop> MiniShopCtrl;
    Engine::Ref<ICurrencyManager> CurrencyCtrl;
    Engine::Ref<Analytics::IFirebaseAnalytics> AnalyticsCtrl;
    Engine::Ref<Game::IDebug> DebugCtrl;
    Engine::Ref<Audio::ISfx> SfxCtrl;
    Engine::Ref<Game::IGame> GameCtrl;

protected:
    void OnCreate() override;
    /// The coin balance, which the gear reports carry whatever the price currency.
    int Coins() const;
};

/// Decides at once; an item that cannot be obtained leaves the panel here, as it was.
class State_CustomInfo_Init : public State_CustomInfo_Base {
public:
    void OnActivate() override;
};

class State_CustomInfo_Equipped : public State_CustomInfo_Base {
public:
    void OnActivate() override;
};

class State_CustomInfo_Equippable : public State_CustomInfo_Base {
public:
    void OnActivate() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

private:
    /// Worn from now on: the item's own category is cleared first, the model cheers.
    void OnEquip();
};

class State_CustomInfo_Purchaseable : public State_CustomInfo_Base {
public:
    void OnActivate() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

private:
    void OnPurchase();
    void OnPurchaseYes();
    void OnPurchaseNo();
    /// The mini shop for what the balance lacks of the price.
    void OpenMiniShop();
};

class State_CustomInfo_Sharded : public State_CustomInfo_Base {
public:
    void OnActivate() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

private:
    void OnUpdate() override;
    void OnDebugButton();
    /// The meter follows the shards; complete, the item is owned and the panel decides again.
    void UpdateShards();
};

class State_CustomInfo_AvailableInShop : public State_CustomInfo_Base {
public:
    void OnActivate() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

private:
    void OnGoToShop();
};

}  // namespace Kiro::Meta
