/*
 * The controller looks up its services on creation, fetches its currency's data at start, and from
 * then on copies the available amount into its label on every update. MoveIn and MoveOut both go
 * through SlideTo, which replaces any slide still running. Clicks on the shop button lead to a
 * state change in the meta layer, and clicks on the debug button add to the balance. The container
 * forwards show and hide requests to the counter of the matching type.
 */
#include "screens/overlay/CurrencyToastController.h"

#include <string>

#include "core/debug/IDebug.h"
#include "core/events/IEvent.h"
#include "core/fsm/FSM_StateManager.h"
#include "core/game/GameData.h"
#include "core/game/IGame.h"
#include "core/services/ServiceLocator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/economy/CurrencyData.h"
#include "meta/economy/ICurrencyManager.h"
#include "meta/flow/IMeta.h"
#include "meta/flow/State_Meta_Main.h"
#include "meta/flow/State_Meta_Shop.h"
#include "online/analytics/IFirebaseAnalytics.h"

namespace Kiro::UI {

REGISTER_COMPONENT(CurrencyToastController, "Kiro.UI.CurrencyToastController");
REGISTER_COMPONENT(CurrencyToastContainer, "Kiro.UI.CurrencyToastContainer");

using Meta::CurrencyType;
using ZUB::Common::ServiceLocator::ServiceLocator;

void CurrencyToastController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(text));
    fields.Optional(FIELD(icon));
    fields.Optional(FIELD(debugButton));
    fields.Optional(FIELD(debugValue));
    fields.Required(FIELD(moverTrans));
    fields.Optional(FIELD(currencyType));
    fields.Optional(FIELD(shopBtn));
}

void CurrencyToastController::OnCreate() {
    // The services are optional here: the code below checks those it uses, and a missing one only
    // disables the part that depends on it.
    debugCtrl = ServiceLocator::Find<Game::IDebug>();
    currencyCtrl = ServiceLocator::Find<Meta::ICurrencyManager>();
    eventCtrl = ServiceLocator::Find<Events::IEvent>();
    analyticsCtrl = ServiceLocator::Find<Analytics::IFirebaseAnalytics>();
    gameCtrl = ServiceLocator::Find<Game::IGame>();
}

void CurrencyToastController::OnStart() {
    if (currencyCtrl) currencyData = currencyCtrl->GetCurrencyByType(currencyType);
    if (icon && currencyData && currencyData->currencyIcon.IsSet())
        icon->SetSprite(currencyData->currencyIcon);
}

void CurrencyToastController::OnEnable() {
    if (debugButton) debugButton->onClick.Subscribe(this, &CurrencyToastController::OnDebugButtonClicked);
    if (shopBtn) shopBtn->onClick.Subscribe(this, &CurrencyToastController::OnShopButtonClicked);
}

void CurrencyToastController::OnDisable() {
    if (debugButton) debugButton->onClick.Clear();
    if (shopBtn) shopBtn->onClick.Unsubscribe(this, &CurrencyToastController::OnShopButtonClicked);
}

// Read every frame, so that a change made without the currency-updated event shows too.
void CurrencyToastController::OnUpdate() {
    // The data may not have been available in OnStart, so the lookup is repeated until it
    // succeeds.
    if (!currencyData && currencyCtrl) currencyData = currencyCtrl->GetCurrencyByType(currencyType);
    if (debugButton) debugButton->object().SetActive(debugCtrl && debugCtrl->IsShowingDebugButtons());
    if (text && currencyData) text->SetText(std::to_string(currencyData->availableAmount));
}

void CurrencyToastController::MoveIn() {
    // The meta service being registered is what counts as being in the meta layer.
    const bool inMeta = static_cast<bool>(ServiceLocator::Find<Meta::IMeta>());
    // Missing game data counts as a tutorial not yet played, which keeps the shop button hidden.
    const bool tutorialPlayed = gameCtrl && gameCtrl->Data() && gameCtrl->Data()->isMetaChestTutorialPlayed;
    // Decided anew at each slide-in, so a tutorial finished while the counter is out shows the
    // button next time.
    if (shopBtn) shopBtn->object().SetActive(inMeta && tutorialPlayed);
    SlideTo(MoveInPos, Engine::Ease::OutBack);
}

void CurrencyToastController::MoveOut() {
    SlideTo(HeightPos, Engine::Ease::InBack);
    if (debugButton) debugButton->object().SetActive(false);
}

void CurrencyToastController::SlideTo(float y, Engine::Ease ease) {
    if (!moverTrans) return;
    auto& mover = *moverTrans;
    // Two slides at once would both write the anchored position. With the old one gone, the new
    // slide sets out from wherever the mover is, so reversing halfway does not jump.
    Engine::Tween::Kill(mover);
    // The target is a full position, so x is brought to 0 along with y.
    Engine::Tween::To<glm::vec2>(
        mover, [&mover] { return mover.AnchoredPosition(); },
        [&mover](glm::vec2 p) { mover.SetAnchoredPosition(p); }, {0, y}, MoveTime)
        .Eased(ease);
}

// Only from the main meta screen: opened during the after-run collection or a chest's opening, the shop
// would cut them short and lose their rewards.
void CurrencyToastController::OnShopButtonClicked() {
    auto meta = ServiceLocator::Find<Meta::IMeta>();
    auto fsm = meta ? meta->Fsm() : Engine::Ref<ZUB_Core::FSM::FSM_StateManager>();
    // The cast also accepts a state derived from State_Meta_Main. With no meta service, state
    // machine or current state, the click is ignored and no event is sent.
    if (!fsm || !fsm->currentState || !dynamic_cast<Meta::State_Meta_Main*>(fsm->currentState.Get())) return;
    if (analyticsCtrl) {
        // Without the currency service both balances are reported as 0.
        const int coins = currencyCtrl ? currencyCtrl->GetAvailableAmount(CurrencyType::Coin) : 0;
        const int gems = currencyCtrl ? currencyCtrl->GetAvailableAmount(CurrencyType::Gem) : 0;
        // Only Gem is reported as gem_meter; a counter of another type goes out as coin_meter.
        analyticsCtrl->SendShopOpenAnalyticEvent(currencyType == CurrencyType::Gem
                                                     ? Analytics::AnalyticShopSource::gem_meter
                                                     : Analytics::AnalyticShopSource::coin_meter,
                                                 Analytics::AnalyticShopType::main, coins, gems);
    }
    // Outside the analytics check, so the shop opens without that service too.
    fsm->ChangeState<Meta::State_Meta_Shop>();
}

void CurrencyToastController::OnDebugButtonClicked() {
    if (currencyCtrl) currencyCtrl->AddAmount(debugValue, currencyType);
}

void CurrencyToastContainer::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(allToastCtrls));
}

void CurrencyToastContainer::ShowCurrency(CurrencyType type) {
    // Only the first counter of the type moves: with two Gem counters in the list the second stays
    // put. Empty references are skipped, and a type with no counter does nothing.
    for (auto& counter : allToastCtrls)
        if (counter && counter->CurrencyType() == type) return counter->MoveIn();
}

void CurrencyToastContainer::HideCurrency(CurrencyType type) {
    // Searches in the same order as ShowCurrency, so with an unchanged list it hides the counter
    // that was shown.
    for (auto& counter : allToastCtrls)
        if (counter && counter->CurrencyType() == type) return counter->MoveOut();
}

}  // namespace Kiro::UI
