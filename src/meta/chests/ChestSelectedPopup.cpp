/*
 * Shows one cooking chest and carries out what the player chooses for it. Initialize stores the
 * slot view and its tier, which the other methods work on; Refresh fills in the labels, and
 * OnUpdate rewrites the time, the meter and the gem price while the slot's state machine is in
 * countdown. Discarding for coins and discarding after a video meet in Discard, while opening for
 * gems goes through the slot view's OpenChest. The video path spans several calls: isAdPending
 * goes up when the video is asked for and comes down with the first answer or when the popup is
 * disabled.
 */
#include "meta/chests/ChestSelectedPopup.h"

#include "engine/device/Log.h"

#include "core/audio/ISfx.h"
#include "core/audio/SfxData.h"
#include "core/fsm/FSM_StateManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/animation/AnimationState.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "meta/chests/ChestData.h"
#include "meta/chests/ChestSlotView.h"
#include "meta/chests/State_Chest.h"
#include "meta/economy/ICurrencyManager.h"
#include "meta/economy/MetaSaveData.h"
#include "meta/flow/IMetaUI.h"
#include "meta/shop/IMiniShop.h"
#include "online/ads/IVideoAdController.h"
#include "online/analytics/IFirebaseAnalytics.h"
#include "screens/overlay/IOverlayUI.h"

namespace Kiro::Meta {

REGISTER_COMPONENT(ChestSelectedPopup, "Kiro.Meta.ChestSelectedPopup");

using ZUB::Common::ServiceLocator::ServiceLocator;

namespace {
// Unassigned parts are skipped, so callers can switch a whole layout without testing each part.
void Show(const Engine::Ref<Engine::Object>& part, bool show) {
    if (part) part->SetActive(show);
}
void SetText(const Engine::Ref<Engine::Text>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}
}  // namespace

void ChestSelectedPopup::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(chestIcon));
    fields.Required(FIELD(discardBtn));
    fields.Required(FIELD(instantOpenBtn));
    fields.Required(FIELD(closeBtn));
    fields.Optional(FIELD(adBtn));
    fields.Required(FIELD(discardPriceText));
    fields.Required(FIELD(bentoTierText));
    fields.Required(FIELD(priceText));
    fields.Required(FIELD(coinRangeText));
    fields.Required(FIELD(shardsRangeText));
    fields.Required(FIELD(countdownTimeText));
    fields.Required(FIELD(countdownMeter));
    fields.Required(FIELD(shardsRewardContainerObj));
    fields.Required(FIELD(coinsRewardContainerObj));
    fields.Required(FIELD(discardContainerNormal));
    fields.Required(FIELD(discardContainerTutorial));
    fields.Required(FIELD(openNowContainerNormal));
    fields.Required(FIELD(openNowContainerTutorial));
    fields.State("IsAdPending", isAdPending);
}

void ChestSelectedPopup::OnCreate() {
    currencyCtrl = ServiceLocator::Find<ICurrencyManager>();
    overlayUI = ServiceLocator::Find<UI::IOverlayUI>();
    miniShopCtrl = ServiceLocator::Find<IMiniShop>();
    analyticsCtrl = ServiceLocator::Find<Analytics::IFirebaseAnalytics>();
    adCtrl = ServiceLocator::Find<Ad::IVideoAdController>();
    sfxCtrl = ServiceLocator::Find<Audio::ISfx>();
}

void ChestSelectedPopup::OnEnable() {
    if (closeBtn) closeBtn->onClick.Subscribe(this, &ChestSelectedPopup::OnCloseBtnPressed);
    if (discardBtn) discardBtn->onClick.Subscribe(this, &ChestSelectedPopup::OnDiscardBtnPressed);
    if (adBtn) adBtn->onClick.Subscribe(this, &ChestSelectedPopup::OnAdBtnPressed);
    if (instantOpenBtn) instantOpenBtn->onClick.Subscribe(this, &ChestSelectedPopup::OnInstantOpenBtnPressed);
    if (adCtrl) {
        adCtrl->AdRewardEarned().Subscribe(this, &ChestSelectedPopup::OnAdRewardEarned);
        adCtrl->AdRewardFailed().Subscribe(this, &ChestSelectedPopup::OnAdRewardFailed);
        // A closed video shares the failure handler. When the reward has come first, the pending
        // flag is already down and the later close does nothing.
        adCtrl->AdRewardClosed().Subscribe(this, &ChestSelectedPopup::OnAdRewardFailed);
    }
}

void ChestSelectedPopup::OnDisable() {
    for (auto* button : {closeBtn.Get(), discardBtn.Get(), adBtn.Get(), instantOpenBtn.Get()})
        if (button) button->onClick.Clear();
    if (adCtrl) {
        adCtrl->AdRewardEarned().Unsubscribe(this, &ChestSelectedPopup::OnAdRewardEarned);
        adCtrl->AdRewardFailed().Unsubscribe(this, &ChestSelectedPopup::OnAdRewardFailed);
        adCtrl->AdRewardClosed().Unsubscribe(this, &ChestSelectedPopup::OnAdRewardFailed);
    }
    // The popup has just stopped listening to the video service, so no answer could take down the
    // loading screen it put up; that is done here instead.
    if (isAdPending && overlayUI) overlayUI->ShowLoadingScreen(false);
    isAdPending = false;
}

// The slot and tier are stored and the labels filled before the object is activated, so the popup
// opens on this chest's values and not on those of the one shown before.
void ChestSelectedPopup::Initialize(Engine::Ref<ChestSlotView> chest,
                                    ChestSlotSaveData* /*record: the slot view looks it up*/,
                                    Engine::Ref<ChestData> tier) {
    metaUICtrl = ServiceLocator::Find<IMetaUI>();
    chestCtrl = chest;
    chestData = tier;
    Refresh();
    object().SetActive(true);
    // Tiers are reported counting from 1: a type with the value 0 is sent as 1. The discard and
    // open reports use the same numbering, so the three have to change together.
    if (analyticsCtrl && chestData && chestCtrl)
        analyticsCtrl->SendBentoInfoPopUpAnalyticEvent(static_cast<int>(chestData->type) + 1,
                                                       static_cast<float>(chestCtrl->TimeLeft()),
                                                       chestData->discardPrice, InstantOpenPrice());
}

// False also covers a popup without a slot and a slot whose state machine has no current state, so
// OnUpdate can use chestCtrl once this has returned true.
bool ChestSelectedPopup::IsCounting() const {
    auto fsm = chestCtrl ? chestCtrl->Fsm() : Engine::Ref<ZUB_Core::FSM::FSM_StateManager>{};
    return fsm && fsm->currentState && dynamic_cast<State_Chest_Countdown*>(fsm->currentState.Get());
}

// Worked out afresh from the slot's progress on each call, so two calls at different moments of
// the countdown can give different prices.
int ChestSelectedPopup::InstantOpenPrice() const {
    return chestCtrl ? chestCtrl->GetInstantOpenPrice(chestCtrl->UnlockLerp()) : 0;
}

void ChestSelectedPopup::Refresh() {
    if (!chestData || !chestCtrl) return;
    if (chestIcon) {
        chestIcon->GetSkeleton().SetSkin(chestData->chestSkinName);
        chestIcon->GetSkeleton().SetToSetupPose();
    }
    SetText(discardPriceText, fmt::format("{}", chestData->discardPrice));
    SetText(bentoTierText, chestData->chestName);
    SetText(coinRangeText, fmt::format("{}-{}", static_cast<int>(chestData->minMaxCoinOutput.x),
                                       static_cast<int>(chestData->minMaxCoinOutput.y)));
    SetText(shardsRangeText, fmt::format("{}-{}", static_cast<int>(chestData->minMaxShardsOutput.x),
                                         static_cast<int>(chestData->minMaxShardsOutput.y)));
    SetText(priceText, fmt::format("{}", InstantOpenPrice()));
    // The unlock time is held in minutes and FormatTime takes seconds: 180 becomes 10800 and reads
    // "3h 0m". This is the full cooking time; during a countdown OnUpdate replaces it with the
    // time left.
    SetText(countdownTimeText, ChestSlotView::FormatTime(chestData->timeToUnlock * 60.0));
    // The upper bound decides: a range of 0-5 still shows its container, while 0-0 hides it.
    Show(coinsRewardContainerObj, chestData->minMaxCoinOutput.y > 0);
    Show(shardsRewardContainerObj, chestData->minMaxShardsOutput.y > 0);
    auto fsm = chestCtrl->Fsm();
    auto* state = fsm ? fsm->currentState.Get() : nullptr;
    // Only these two states touch the button. In any other state, or with none, it stays as it
    // was.
    if (instantOpenBtn) {
        if (dynamic_cast<State_Chest_Countdown*>(state)) instantOpenBtn->object().SetActive(true);
        if (dynamic_cast<State_Chest_WaitForUnlock*>(state)) instantOpenBtn->object().SetActive(false);
    }
    // Tested only when the popup is refreshed: a video that finishes loading later does not bring
    // the button up until the next Refresh.
    if (adBtn) adBtn->object().SetActive(adCtrl && adCtrl->IsLoaded());
}

void ChestSelectedPopup::OnUpdate() {
    if (!IsCounting()) return;
    SetText(countdownTimeText, ChestSlotView::FormatTime(chestCtrl->TimeLeft()));
    // The meter shows what is left, the reverse of the progress: at an UnlockLerp of 0.25 it is
    // filled to 0.75.
    if (countdownMeter) countdownMeter->fillAmount = 1 - chestCtrl->UnlockLerp();
    SetText(priceText, fmt::format("{}", InstantOpenPrice()));
}

// This and EnableOpenNowButtons set all four groups, so the result does not depend on which layout
// was showing before.
void ChestSelectedPopup::DisableAllButtons() {
    Show(discardContainerNormal, false);
    Show(openNowContainerNormal, false);
    Show(discardContainerTutorial, true);
    Show(openNowContainerTutorial, true);
}

void ChestSelectedPopup::EnableOpenNowButtons() {
    Show(discardContainerNormal, false);
    Show(openNowContainerNormal, true);
    Show(discardContainerTutorial, true);
    Show(openNowContainerTutorial, false);
}

void ChestSelectedPopup::OnCloseBtnPressed() {
    // Deselecting sends the chest graphic back to its slot. Hiding the popup alone would leave it
    // enlarged in the row's selection container.
    if (chestCtrl) chestCtrl->SelectChest(false);
    object().SetActive(false);
}

void ChestSelectedPopup::OnDiscardBtnPressed() {
    if (!chestData || !currencyCtrl) return;
    const int price = chestData->discardPrice;
    if (currencyCtrl->HasEnough(price, CurrencyType::Coin)) {
        Discard(price, "coins");
        return;
    }
    // The shop is asked for the shortfall, not the price: with a price of 50 and 30 coins at hand
    // it gets 20. The chest stays and the popup remains open, so the player can press again
    // afterwards.
    if (miniShopCtrl)
        miniShopCtrl->Show(CurrencyType::Coin, price - currencyCtrl->GetAvailableAmount(CurrencyType::Coin));
}

void ChestSelectedPopup::OnAdBtnPressed() {
    if (!adCtrl || isAdPending) return;
    // Raised before the video is requested, so that an answer arriving during the call itself is
    // still accepted. It also makes further presses do nothing until an answer has come.
    isAdPending = true;
    if (overlayUI) overlayUI->ShowLoadingScreen(true);
    adCtrl->ShowRewardedAd(Ad::PlacementType::DiscardChest);
}

void ChestSelectedPopup::OnAdRewardEarned() {
    // The video service tells a reward more than once; only the showing this popup asked for counts.
    if (!isAdPending) return;
    // Lowered before Discard, so a repeated reward cannot discard a second time.
    isAdPending = false;
    // The video pays for the discard, so the cost is 0 and the coin balance does not change.
    Discard(0, "video_ad");
    if (overlayUI) overlayUI->ShowLoadingScreen(false);
}

// Without a pending request the call is ignored, so a video shown for another purpose cannot take
// down a loading screen this popup did not raise.
void ChestSelectedPopup::OnAdRewardFailed() {
    if (!isAdPending) return;
    isAdPending = false;
    if (overlayUI) overlayUI->ShowLoadingScreen(false);
}

// Shared end of both discard paths. The checks come before the sound, report and charge: a slot
// already emptied or a chest already opening costs nothing. RemoveChest marks the record empty, so
// a second call for the same chest stops at these checks.
void ChestSelectedPopup::Discard(int cost, const char* discardType) {
    if (!chestCtrl || !chestData || !chestCtrl->SlotSaveData() || chestCtrl->SlotSaveData()->isEmpty ||
        chestCtrl->IsOpening())
        return;
    if (sfxCtrl && sfxCtrl->Data()) sfxCtrl->Play(&sfxCtrl->Data()->sfxBentoDiscard, false, true);
    // Sent before RemoveChest, while the record and the slot's time and price still describe the
    // chest being given up.
    if (analyticsCtrl)
        analyticsCtrl->SendBentoDiscardAnalyticEvent(static_cast<int>(chestData->type) + 1,
                                                     static_cast<float>(chestCtrl->TimeLeft()), cost,
                                                     InstantOpenPrice(), discardType);
    if (currencyCtrl) currencyCtrl->AddAmount(-cost, CurrencyType::Coin);
    chestCtrl->RemoveChest();
    object().SetActive(false);
}

// OpenChest raises the slot's opening flag, so a second press during the opening returns here and
// does not charge the gems again.
void ChestSelectedPopup::OnInstantOpenBtnPressed() {
    if (!chestCtrl || !chestData || !currencyCtrl || chestCtrl->IsOpening()) return;
    if (!chestCtrl->SlotSaveData() || chestCtrl->SlotSaveData()->isEmpty) return;
    // Taken once and used for the balance check, the report and the charge. Asking again in
    // between could give another figure, as the price follows the countdown.
    const int price = InstantOpenPrice();
    if (!currencyCtrl->HasEnough(price, CurrencyType::Gem)) {
        if (miniShopCtrl)
            miniShopCtrl->Show(CurrencyType::Gem,
                               price - currencyCtrl->GetAvailableAmount(CurrencyType::Gem));
        return;
    }
    if (analyticsCtrl)
        analyticsCtrl->SendBentoOpenAnalyticEvent(
            static_cast<int>(chestData->type) + 1, static_cast<float>(chestCtrl->TimeLeft()), price,
            chestData->GetAverageCoinOutput(), chestData->GetAverageShardsOutput());
    // The graphic goes back to its slot first, so the opening animation plays there and the later
    // rebuild of the slot removes it with the old view.
    chestCtrl->SelectChest(false);
    // False keeps the slot view from sending its own open report, which carries zero for time and
    // price; the report above has the real figures.
    chestCtrl->OpenChest(false);
    currencyCtrl->AddAmount(-price, CurrencyType::Gem);
    object().SetActive(false);
}

}  // namespace Kiro::Meta
