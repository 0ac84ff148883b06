/*
 * Drives the gear info panel: what it offers for the shown item and what its buttons do. Init
 * reads the item's flags and moves on to the state that fits. That state switches on its own
 * container and binds its buttons until it is left. Actions write their result into the shared
 * item data first and then either re-initialize the panel or change state directly, so the flags
 * are the single source for the next decision. Purchases, equipping and the way to the shop are
 * also reported to analytics.
 */
#include "meta/gear/State_CustomInfo.h"

#include <vector>

#include "core/audio/ISfx.h"
#include "core/audio/SfxData.h"
#include "core/debug/IDebug.h"
#include "core/events/IEvent.h"
#include "core/fsm/FSM_StateManager.h"
#include "core/game/IGame.h"
#include "core/services/ServiceLocator.h"
#include "engine/time/Random.h"
#include "engine/ui/Button.h"
#include "meta/economy/CurrencyData.h"
#include "meta/economy/ICurrencyManager.h"
#include "meta/economy/MetaData.h"
#include "meta/flow/IMeta.h"
#include "meta/flow/State_Meta_Shop.h"
#include "meta/gear/CharacterData.h"
#include "meta/gear/CustomizationData.h"
#include "meta/gear/CustomizationInfoScreen.h"
#include "meta/gear/CustomizationScreenController.h"
#include "meta/shop/IMiniShop.h"
#include "online/analytics/IFirebaseAnalytics.h"

namespace Kiro::Meta {

REGISTER_COMPONENT(State_CustomInfo_Init, "Kiro.Meta.State_CustomInfo_Init");
REGISTER_COMPONENT(State_CustomInfo_Equipped, "Kiro.Meta.State_CustomInfo_Equipped");
REGISTER_COMPONENT(State_CustomInfo_Equippable, "Kiro.Meta.State_CustomInfo_Equippable");
REGISTER_COMPONENT(State_CustomInfo_Purchaseable, "Kiro.Meta.State_CustomInfo_Purchaseable");
REGISTER_COMPONENT(State_CustomInfo_Sharded, "Kiro.Meta.State_CustomInfo_Sharded");
REGISTER_COMPONENT(State_CustomInfo_AvailableInShop, "Kiro.Meta.State_CustomInfo_AvailableInShop");

using Analytics::AnalyticGearUnlockType;
using ZUB::Common::ServiceLocator::ServiceLocator;

namespace {
// An item without currency data is priced in coins.
CurrencyType PriceCurrency(const CustomizationData& item) {
    return item.currencyData ? item.currencyData->currencyType : CurrencyType::Coin;
}
}  // namespace

// The base.

void State_CustomInfo_Base::OnCreate() {
    DebugCtrl = ServiceLocator::Find<Game::IDebug>();
    EventCtrl = ServiceLocator::Find<Events::IEvent>();
    MiniShopCtrl = ServiceLocator::Find<IMiniShop>();
    CurrencyCtrl = ServiceLocator::Find<ICurrencyManager>();
    SfxCtrl = ServiceLocator::Find<Audio::ISfx>();
    GameCtrl = ServiceLocator::Find<Game::IGame>();
    AnalyticsCtrl = ServiceLocator::Find<Analytics::IFirebaseAnalytics>();
    Ctrl = object().GetComponentInParent<Customization::CustomizationInfoScreen>();
    // Without a panel above this object both Ctrl and Fsm stay null, and the states then do
    // nothing visible.
    if (Ctrl) Fsm = Ctrl->Fsm();
}

void State_CustomInfo_Base::OnActivate() {
    // Refreshed at each activation and ahead of RegisterEvents, so handlers act on the item now
    // shown. Overrides of OnActivate call this base first for the same reason.
    Data = Ctrl ? Ctrl->Data : nullptr;
    // The mini shop is filed at start-up; a panel made before it finds it now.
    if (!MiniShopCtrl) MiniShopCtrl = ServiceLocator::Find<IMiniShop>();
    RegisterEvents();
}

void State_CustomInfo_Base::OnDeactivate() { UnregisterEvents(); }

int State_CustomInfo_Base::Coins() const {
    return CurrencyCtrl ? CurrencyCtrl->GetAvailableAmount(CurrencyType::Coin) : 0;
}

// Init: the decision.

void State_CustomInfo_Init::OnActivate() {
    State_CustomInfo_Base::OnActivate();
    if (!Ctrl || !Fsm || !Data) return;
    Ctrl->UpdateHeader();
    const auto& item = *Data;
    // Reaching the need exactly is enough: 50 of 50 is complete, 49 of 50 is not. An item that
    // needs 0 shards counts as complete from the start.
    const bool shardsComplete = item.collectedShards >= item.neededShards;
    // The order matters. A worn item shows as worn however it is obtained, and a default item can
    // be equipped without any purchase or shard check; only the rest are sorted by purchase type.
    if (item.isEquipped) return Fsm->ChangeState<State_CustomInfo_Equipped>();
    if (item.isEquippedDefault) return Fsm->ChangeState<State_CustomInfo_Equippable>();
    switch (item.purchaseType) {
        case ItemPurchaseType::Currency:
            if (item.isPurchased) return Fsm->ChangeState<State_CustomInfo_Equippable>();
            return Fsm->ChangeState<State_CustomInfo_Purchaseable>();
        // Rewarded items go by the shard count alone; isPurchased is not consulted.
        case ItemPurchaseType::Rewarded:
            if (!shardsComplete) return Fsm->ChangeState<State_CustomInfo_Sharded>();
            return Fsm->ChangeState<State_CustomInfo_Equippable>();
        case ItemPurchaseType::Shop:
            if (item.isPurchased) return Fsm->ChangeState<State_CustomInfo_Equippable>();
            return Fsm->ChangeState<State_CustomInfo_AvailableInShop>();
        case ItemPurchaseType::None:
            return;
    }
}

// Worn.

void State_CustomInfo_Equipped::OnActivate() {
    State_CustomInfo_Base::OnActivate();
    // The five flags are, in order: for sale, collecting shards, worn, ready to wear, sold in the
    // shop. Each state passes true for its own and false for the rest.
    if (Ctrl) Ctrl->ActivateContainers(false, false, true, false, false);
}

// Ready to wear.

void State_CustomInfo_Equippable::OnActivate() {
    State_CustomInfo_Base::OnActivate();
    if (Ctrl) Ctrl->ActivateContainers(false, false, false, true, false);
}

void State_CustomInfo_Equippable::RegisterEvents() {
    if (Ctrl && Ctrl->EquipButton())
        Ctrl->EquipButton()->onClick.Subscribe(this, &State_CustomInfo_Equippable::OnEquip);
}

void State_CustomInfo_Equippable::UnregisterEvents() {
    if (Ctrl && Ctrl->EquipButton()) Ctrl->EquipButton()->onClick.Clear();
}

void State_CustomInfo_Equippable::OnEquip() {
    if (!Data || !Ctrl) return;
    // Screen and meta data are both optional here. Without meta data no other item is cleared and
    // the category is just the screen's tab, or Head if there is no screen.
    auto screen = Ctrl->ScreenCtrl;
    auto meta = GameCtrl ? GameCtrl->MetaData() : nullptr;
    // The list the item is in: equipping clears that category, whichever tab is on.
    CustomizationCategory category = screen ? screen->SelectedCategory : CustomizationCategory::Head;
    // All four lists are searched for this very item, compared by reference. With the Head tab
    // open and a board shown, the match in the board list turns the category into Board, and the
    // report and the clearing below both use it.
    if (meta)
        for (auto each : {CustomizationCategory::Head, CustomizationCategory::UpperBody,
                          CustomizationCategory::LowerBody, CustomizationCategory::Board})
            for (auto& item : meta->GearList(each))
                if (item == Data) category = each;
    if (AnalyticsCtrl)
        AnalyticsCtrl->SendGearEquippedAnalyticEvent(Data->itemName, Analytics::NameOf(category));

    Ctrl->ShowPopEffect();
    if (SfxCtrl && SfxCtrl->Data()) {
        auto& sfx = *SfxCtrl->Data();
        SfxCtrl->Play(&sfx.sfxGearsEquip, false, true);
        auto character = meta ? meta->GetSelectedCharacter() : nullptr;
        // With no selected character the male cheers are used.
        const bool female = character && character->sex == CharacterSex::Female;
        auto& cheers = female ? sfx.sfxGearsEquipCheersFemale : sfx.sfxGearsEquipCheersMale;
        // An empty list has no valid index to draw, so the cheer is skipped and only the equip
        // sound plays.
        if (!cheers.empty())
            SfxCtrl->Play(
                &cheers[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(cheers.size())))],
                false, true);
    }

    // Clearing comes before setting, because the item is itself in this list and would otherwise
    // lose the flag it was just given. This keeps at most one item worn per category.
    if (meta)
        for (auto& item : meta->GearList(category))
            if (item) item->isEquipped = false;
    Data->isEquipped = true;
    if (screen) screen->Refresh();
    if (EventCtrl) {
        EventCtrl->InvokeCharacterCustomizationChanged();
        EventCtrl->InvokeCharacterCustomizationPreviewChanged(CustomizationCategory::Head);
    }
    // Goes straight to the worn state instead of back through Init, which would choose the same
    // one from the flag set above.
    if (Fsm) Fsm->ChangeState<State_CustomInfo_Equipped>();
}

// For sale.

void State_CustomInfo_Purchaseable::OnActivate() {
    State_CustomInfo_Base::OnActivate();
    if (!Ctrl) return;
    Ctrl->ActivateContainers(true, false, false, false, false);
    // The first flag shows the buy button, the second the yes and no confirmation. Each activation
    // starts at the buy button, even if the panel was left in the middle of a confirmation.
    Ctrl->ActivatePurchaseContainer(true, false);
    Ctrl->UpdatePriceText();
}

void State_CustomInfo_Purchaseable::RegisterEvents() {
    if (!Ctrl) return;
    if (auto b = Ctrl->PurchaseButton())
        b->onClick.Subscribe(this, &State_CustomInfo_Purchaseable::OnPurchase);
    if (auto b = Ctrl->PurchaseYesButton())
        b->onClick.Subscribe(this, &State_CustomInfo_Purchaseable::OnPurchaseYes);
    if (auto b = Ctrl->PurchaseNoButton())
        b->onClick.Subscribe(this, &State_CustomInfo_Purchaseable::OnPurchaseNo);
}

void State_CustomInfo_Purchaseable::UnregisterEvents() {
    if (!Ctrl) return;
    for (auto b : {Ctrl->PurchaseButton(), Ctrl->PurchaseYesButton(), Ctrl->PurchaseNoButton()})
        if (b) b->onClick.Clear();
}

void State_CustomInfo_Purchaseable::OpenMiniShop() {
    if (!Data || !MiniShopCtrl) return;
    const CurrencyType type = PriceCurrency(*Data);
    // Without a currency service the balance counts as 0 and the whole price is asked for.
    // Otherwise it is the difference: price 300 and balance 120 give 180.
    const int balance = CurrencyCtrl ? CurrencyCtrl->GetAvailableAmount(type) : 0;
    MiniShopCtrl->Show(type, Data->price - balance);
}

// Only opens the confirmation or the mini shop; nothing is charged until the yes button.
void State_CustomInfo_Purchaseable::OnPurchase() {
    if (!Data || !Ctrl) return;
    // Sent before the balance check, so attempts the player cannot afford are reported too.
    if (AnalyticsCtrl)
        AnalyticsCtrl->SendGearPurchaseStartedAnalyticEvent(Data->itemName, AnalyticGearUnlockType::Coins,
                                                            Data->price, Coins());
    if (CurrencyCtrl && CurrencyCtrl->HasEnough(Data->price, PriceCurrency(*Data)))
        Ctrl->ActivatePurchaseContainer(false, true);
    else
        OpenMiniShop();
}

void State_CustomInfo_Purchaseable::OnPurchaseYes() {
    if (!Data || !Ctrl) return;
    const CurrencyType type = PriceCurrency(*Data);
    // The balance may have dropped since the buy button.
    if (!CurrencyCtrl || !CurrencyCtrl->HasEnough(Data->price, type)) return OpenMiniShop();
    // Sent before the charge, so the reported coins are the balance before paying.
    if (AnalyticsCtrl)
        AnalyticsCtrl->SendGearUnlockAnalyticEvent(Data->itemName, AnalyticGearUnlockType::Coins, Data->price,
                                                   Coins());
    // Local references carry the item, screen and panel past Initialize, after which Data may no
    // longer be the item being paid for.
    auto item = Data;
    auto screen = Ctrl->ScreenCtrl;
    auto panel = Ctrl;
    // Has to precede Initialize, since the decision in Init rests on this flag; otherwise the item
    // would still be for sale.
    item->isPurchased = true;
    panel->Initialize(screen, item);
    if (screen) screen->Refresh();
    // The price is passed negated, so a price of 300 changes the balance by -300.
    CurrencyCtrl->AddAmount(-item->price, type);
    panel->ShowPopEffect();
}

void State_CustomInfo_Purchaseable::OnPurchaseNo() {
    if (!Data || !Ctrl) return;
    if (AnalyticsCtrl)
        AnalyticsCtrl->SendGearPurchaseCanceledAnalyticEvent(Data->itemName, AnalyticGearUnlockType::Coins,
                                                             Data->price, Coins());
    // Back to the buy button within the same state, with the bindings left in place.
    Ctrl->ActivatePurchaseContainer(true, false);
}

// Collecting shards.

void State_CustomInfo_Sharded::OnActivate() {
    State_CustomInfo_Base::OnActivate();
    if (!Ctrl) return;
    Ctrl->ActivateContainers(false, true, false, false, false);
    Ctrl->UpdateShardIcon();
    Ctrl->UpdateShardsText();
    Ctrl->UpdateShardsContainer();
}

void State_CustomInfo_Sharded::RegisterEvents() {
    if (Ctrl && Ctrl->DebugButton())
        Ctrl->DebugButton()->onClick.Subscribe(this, &State_CustomInfo_Sharded::OnDebugButton);
}

void State_CustomInfo_Sharded::UnregisterEvents() {
    if (!Ctrl) return;
    if (auto b = Ctrl->DebugButton()) {
        b->onClick.Clear();
        // OnUpdate shows this button while shards are being collected, and no other state here
        // touches it, so it must be hidden on leaving.
        b->object().SetActive(false);
    }
}

void State_CustomInfo_Sharded::OnUpdate() {
    if (Ctrl && Ctrl->DebugButton())
        Ctrl->DebugButton()->object().SetActive(DebugCtrl && DebugCtrl->IsShowingDebugButtons());
    // Checked on every update, so shards that are added elsewhere while the panel is open move the
    // meter and can complete the item.
    UpdateShards();
}

void State_CustomInfo_Sharded::OnDebugButton() {
    if (!Data) return;
    // Can overshoot the need: 90 of 100 becomes 110, which counts as complete and is not trimmed.
    Data->collectedShards += 20;
    UpdateShards();
}

void State_CustomInfo_Sharded::UpdateShards() {
    if (!Ctrl || !Data) return;
    Ctrl->UpdateShardsText();
    if (Data->collectedShards < Data->neededShards) return;
    // Written before Initialize so the panel decides on finished data; the shard count already
    // leads Init to the ready-to-wear state, unless the item is worn.
    Data->isPurchased = true;
    Ctrl->Initialize(Ctrl->ScreenCtrl, Data);
}

// Sold in the shop.

void State_CustomInfo_AvailableInShop::OnActivate() {
    State_CustomInfo_Base::OnActivate();
    if (Ctrl) Ctrl->ActivateContainers(false, false, false, false, true);
}

void State_CustomInfo_AvailableInShop::RegisterEvents() {
    if (Ctrl && Ctrl->GoToShopButton())
        Ctrl->GoToShopButton()->onClick.Subscribe(this, &State_CustomInfo_AvailableInShop::OnGoToShop);
}

void State_CustomInfo_AvailableInShop::UnregisterEvents() {
    if (Ctrl && Ctrl->GoToShopButton()) Ctrl->GoToShopButton()->onClick.Clear();
}

void State_CustomInfo_AvailableInShop::OnGoToShop() {
    // The report carries both coin and gem balances, each 0 without a currency service.
    if (AnalyticsCtrl)
        AnalyticsCtrl->SendShopOpenAnalyticEvent(
            Analytics::AnalyticShopSource::gears, Analytics::AnalyticShopType::main, Coins(),
            CurrencyCtrl ? CurrencyCtrl->GetAvailableAmount(CurrencyType::Gem) : 0);
    auto meta = ServiceLocator::Find<IMeta>();
    // The change is made on the main flow's state machine, not on this panel's Fsm. Without a meta
    // service the click only sends the report.
    if (auto fsm = meta ? meta->Fsm() : nullptr) fsm->ChangeState<State_Meta_Shop>();
}

}  // namespace Kiro::Meta
