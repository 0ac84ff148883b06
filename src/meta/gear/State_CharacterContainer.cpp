/*
 * Runs a character tile as a small state machine in which one state at a time owns the tile's look
 * and button. Init picks the state from the character's flags. Each later state takes the
 * character from the tile controller, shows its own object and background, and undoes both the
 * look and the button binding when it is left. Buying sets the character's flag and refreshes the
 * tile. Selecting goes through the screen, because it concerns the other characters too.
 */
#include "meta/gear/State_CharacterContainer.h"

#include "core/events/IEvent.h"
#include "core/fsm/FSM_StateManager.h"
#include "core/game/IGame.h"
#include "core/services/ServiceLocator.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "meta/economy/CurrencyData.h"
#include "meta/economy/ICurrencyManager.h"
#include "meta/gear/CharacterContainerController.h"
#include "meta/gear/CharacterData.h"
#include "meta/gear/CharacterSelectScreenController.h"
#include "meta/shop/IMiniShop.h"
#include "screens/overlay/IOverlayUI.h"

namespace Kiro::Meta {

REGISTER_COMPONENT(State_CharacterContainer_Init, "Kiro.Meta.State_CharacterContainer_Init");
REGISTER_COMPONENT(State_CharacterContainer_ComingSoon, "Kiro.Meta.State_CharacterContainer_ComingSoon");
REGISTER_COMPONENT(State_CharacterContainer_Locked, "Kiro.Meta.State_CharacterContainer_Locked");
REGISTER_COMPONENT(State_CharacterContainer_Unlocked, "Kiro.Meta.State_CharacterContainer_Unlocked");
REGISTER_COMPONENT(State_CharacterContainer_Selected, "Kiro.Meta.State_CharacterContainer_Selected");

using ZUB::Common::ServiceLocator::ServiceLocator;

namespace {
// A character without currency data is priced in coins, so the balance check, the mini shop and
// the charge all use the same currency.
CurrencyType PriceCurrency(const CharacterData& character) {
    return character.currencyData ? character.currencyData->currencyType : CurrencyType::Coin;
}
}  // namespace

void State_CharacterContainer_Base::OnCreate() {
    Ctrl = object().GetComponentInParent<CharacterContainerController>();
    if (Ctrl) Fsm = Ctrl->Fsm();
    GameCtrl = ServiceLocator::Find<Game::IGame>();
    CurrencyCtrl = ServiceLocator::Find<ICurrencyManager>();
    OverlayUICtrl = ServiceLocator::Find<UI::IOverlayUI>();
    EventCtrl = ServiceLocator::Find<Events::IEvent>();
    MiniShopCtrl = ServiceLocator::Find<IMiniShop>();
}

void State_CharacterContainer_Base::OnActivate() {
    // Taken anew at each activation, since the tile's character can differ from the last time. It
    // comes before RegisterEvents so that a click handler finds the current one.
    Data = Ctrl ? Ctrl->Data : nullptr;
    RegisterEvents();
}

void State_CharacterContainer_Base::OnDeactivate() {
    UnregisterEvents();
    // The init state describes no look of its own, so stateObj may be null here.
    if (stateObj) stateObj->SetActive(false);
}

void State_CharacterContainer_Base::ShowLook(bool showPortrait) {
    if (stateObj) stateObj->SetActive(true);
    if (!Ctrl) return;
    Ctrl->SetBgColor(bgColor);
    Ctrl->ShowCharacterImage(showPortrait);
}

void State_CharacterContainer_Base::DescribeLook(Engine::Fields& fields) {
    fields.Required(FIELD(stateObj));
    fields.Optional(FIELD(bgColor));
}

void State_CharacterContainer_Init::OnActivate() {
    // The base call must come first, as it fills the Data that the decision below reads.
    State_CharacterContainer_Base::OnActivate();
    if (!Fsm) return;
    if (!Data) return Fsm->ChangeState<State_CharacterContainer_ComingSoon>();
    if (Ctrl) {
        // The icon and name are set here, before the choice, and the later states rely on that;
        // only the coming-soon state overwrites the name, with an empty one.
        if (Data->currencyData) Ctrl->SetCurrencyIcon(Data->currencyData->itemIcon);
        Ctrl->SetCharacterName(Data->itemName, true);
    }
    // Ownership is tested before selection, so a character marked selected but not purchased still
    // shows as locked.
    if (!Data->isPurchased) return Fsm->ChangeState<State_CharacterContainer_Locked>();
    if (Data->isSelected) return Fsm->ChangeState<State_CharacterContainer_Selected>();
    Fsm->ChangeState<State_CharacterContainer_Unlocked>();
}

void State_CharacterContainer_ComingSoon::Describe(Engine::Fields& fields) {
    State_CharacterContainer_Base::Describe(fields);
    DescribeLook(fields);
}

void State_CharacterContainer_ComingSoon::OnActivate() {
    State_CharacterContainer_Base::OnActivate();
    ShowLook(false);
    if (Ctrl) Ctrl->SetCharacterName("", false);
}

void State_CharacterContainer_Locked::Describe(Engine::Fields& fields) {
    State_CharacterContainer_Base::Describe(fields);
    DescribeLook(fields);
    fields.Required(FIELD(purchaseBtn));
}

void State_CharacterContainer_Locked::OnActivate() {
    State_CharacterContainer_Base::OnActivate();
    ShowLook(true);
    if (Ctrl && Data) Ctrl->SetPrice(Data->price);
}

void State_CharacterContainer_Locked::RegisterEvents() {
    if (purchaseBtn) purchaseBtn->onClick.Subscribe(this, &State_CharacterContainer_Locked::OnPurchase);
}

void State_CharacterContainer_Locked::UnregisterEvents() {
    if (purchaseBtn) purchaseBtn->onClick.Clear();
}

void State_CharacterContainer_Locked::OnPurchase() {
    if (!Data || !CurrencyCtrl) return;
    // The currency is worked out once, before Refresh, and serves both the check and the charge.
    const CurrencyType type = PriceCurrency(*Data);
    if (!CurrencyCtrl->HasEnough(Data->price, type)) {
        if (!MiniShopCtrl) MiniShopCtrl = ServiceLocator::Find<IMiniShop>();
        // The mini shop gets only the shortfall: with a price of 500 and a balance of 320 it is
        // asked for 180. Nothing is bought here, so the player has to press the button again.
        if (MiniShopCtrl) MiniShopCtrl->Show(type, Data->price - CurrencyCtrl->GetAvailableAmount(type));
        return;
    }
    // Local references, because the price is still needed after Refresh, and the charge should not
    // depend on what Data holds by then.
    auto character = Data;
    auto tile = Ctrl;
    // Must be set before Refresh: Init reads this flag to choose between locked and owned.
    character->isPurchased = true;
    if (tile) tile->Refresh();
    CurrencyCtrl->AddAmount(-character->price, type);
}

void State_CharacterContainer_Unlocked::Describe(Engine::Fields& fields) {
    State_CharacterContainer_Base::Describe(fields);
    DescribeLook(fields);
    fields.Required(FIELD(selectBtn));
}

void State_CharacterContainer_Unlocked::OnActivate() {
    State_CharacterContainer_Base::OnActivate();
    ShowLook(true);
}

void State_CharacterContainer_Unlocked::RegisterEvents() {
    if (selectBtn) selectBtn->onClick.Subscribe(this, &State_CharacterContainer_Unlocked::OnSelect);
}

void State_CharacterContainer_Unlocked::UnregisterEvents() {
    if (selectBtn) selectBtn->onClick.Clear();
}

void State_CharacterContainer_Unlocked::OnSelect() {
    // The screen clears every other character and refreshes every tile, this one to Selected.
    if (Ctrl && Ctrl->ScreenCtrl && Data) return Ctrl->ScreenCtrl->SelectCharacter(Data);
    // Without a screen or a character only this tile's state changes; no character flag is written
    // here.
    if (Fsm) Fsm->ChangeState<State_CharacterContainer_Selected>();
}

void State_CharacterContainer_Selected::Describe(Engine::Fields& fields) {
    State_CharacterContainer_Base::Describe(fields);
    DescribeLook(fields);
}

void State_CharacterContainer_Selected::OnActivate() {
    State_CharacterContainer_Base::OnActivate();
    ShowLook(true);
}

}  // namespace Kiro::Meta
