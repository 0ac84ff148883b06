/*
 * Fades full-screen canvas groups, opens popups by activating their objects, and puts the layer's
 * transient parts away on a game reset. The black screen is the shared state to watch: three
 * public methods act on screenFade, and a fade-out also leaves a routine in blackScreenSwitchOff
 * that a later request for black has to stop. Player hits and resets arrive from the event hub
 * while the component is enabled. Black-screen fades run in real time, while the waits and the hit
 * flash run in game time.
 */
#include "screens/overlay/OverlayUIController.h"

#include "core/events/IEvent.h"
#include "core/services/ServiceLocator.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Fade.h"
#include "screens/debug/DebugMenue.h"
#include "screens/overlay/GrannyController.h"
#include "screens/overlay/InfoOverlayText.h"
#include "screens/overlay/OutOfCurrencyScreenController.h"
#include "screens/overlay/PurchaseCanceledScreenController.h"
#include "screens/overlay/PurchaseFailedScreenController.h"
#include "screens/overlay/PurchaseSucceededScreenController.h"
#include "screens/overlay/ThumbController.h"
#include "screens/overlay/WaitForInternetConnectionScreenController.h"

namespace Kiro::UI {

REGISTER_COMPONENT(OverlayUIController, "Kiro.UI.OverlayUIController");

using ZUB::Common::ServiceLocator::ServiceLocator;

void OverlayUIController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(screenFade));
    fields.Required(FIELD(screenFadePlayerHit));
    fields.Required(FIELD(debugBtn));
    // The purchase popups and the debug menu may be unset, so the methods below test them before
    // use; infoOverlayCtrl, grannyCtrl, thumbCtrl and loadingScreenObj are used without a test.
    fields.Optional(FIELD(debugMenueCtrl));
    fields.Optional(FIELD(outOfCurrencyScreenCtrl));
    fields.Required(FIELD(infoOverlayCtrl));
    fields.Required(FIELD(grannyCtrl));
    fields.Required(FIELD(thumbCtrl));
    fields.Optional(FIELD(purchaseSucceededScreenCtrl));
    fields.Optional(FIELD(purchasedCanceledScreenCtrl));
    fields.Optional(FIELD(purchasedFailedScreenCtrl));
    fields.Required(FIELD(loadingScreenObj));
    fields.Optional(FIELD(waitForConnectionScreenCtrl));
}

void OverlayUIController::OnCreate() { eventCtrl = ServiceLocator::Find<Events::IEvent>(); }

void OverlayUIController::OnEnable() {
    debugBtn->onClick.Subscribe(this, &OverlayUIController::OnDebugButtonClicked);
    // Without an event hub only the debug button is wired; OnDisable returns at the matching
    // point.
    if (!eventCtrl) return;
    eventCtrl->PlayerHit().Subscribe(this, &OverlayUIController::OnPlayerHit);
    eventCtrl->GameReset().Subscribe(this, &OverlayUIController::OnGameReset);
}

void OverlayUIController::OnDisable() {
    if (debugBtn) debugBtn->onClick.Clear();
    if (!eventCtrl) return;
    // The hub is shared with other listeners, so only this component's own handlers are taken off.
    eventCtrl->PlayerHit().Unsubscribe(this, &OverlayUIController::OnPlayerHit);
    eventCtrl->GameReset().Unsubscribe(this, &OverlayUIController::OnGameReset);
}

// Defined here because the conversion to the interface pointer needs the complete screen class,
// which the header only forward-declares.
IWaitForConnectionScreen* OverlayUIController::WaitForConnectionScreenCtrl() {
    return waitForConnectionScreenCtrl.Get();
}

// Black screen. A fade-out's switch-off belongs to that fade-out alone: black asked for after it stays.

void OverlayUIController::CancelFadeOut() {
    // Both halves have to end: the routine would switch the object off, and the tween would go on
    // lowering the alpha.
    blackScreenSwitchOff.Stop();
    Engine::Tween::Kill(*screenFade);
}

void OverlayUIController::SetToBlack() {
    // After FadeOutBlackScreen(2), a SetToBlack one second later would otherwise lose its black
    // screen when the old wait ran out at two seconds.
    CancelFadeOut();
    screenFade->alpha = 1;
    screenFade->object().SetActive(true);
}

void OverlayUIController::FadeInBlackScreen(float duration) {
    screenFade->alpha = 0;
    screenFade->object().SetActive(true);
    // Has to come before the new fade is started, because Kill works on screenFade as a whole and
    // would end that one too.
    CancelFadeOut();
    Engine::Fade::Alpha(*screenFade, 1, duration).Unscaled();
}

void OverlayUIController::FadeOutBlackScreen(float duration) {
    screenFade->alpha = 1;
    screenFade->object().SetActive(true);
    Engine::Tween::Kill(*screenFade);
    // Leaves only the newest switch-off pending. It reaches every routine on this component, so a
    // waiting FadeOutCanvasGroupAfter started on the overlay stops as well.
    StopAllRoutines();
    // The handle lets CancelFadeOut stop this one routine and leave the others running.
    blackScreenSwitchOff = StartRoutine(FadeOutBlackScreenAndTurnOff(duration));
}

Engine::Routine OverlayUIController::FadeOutBlackScreenAndTurnOff(float duration) {
    // Not awaited, since the fade and the wait below use different clocks. At half game speed with
    // a duration of 1, the screen is clear after one real second and switched off after two.
    Engine::Fade::Alpha(*screenFade, 0, duration).Unscaled();
    // Switched off in game time: while the game is frozen the clear screen stays up.
    co_await Engine::Wait(duration);
    screenFade->object().SetActive(false);
}

Engine::Routine OverlayUIController::FadeOutCanvasGroupAfter(Engine::Ref<Engine::CanvasGroup> group,
                                                             float waitingTime) {
    if (!group) co_return;
    group->alpha = 1;
    co_await Engine::Wait(waitingTime);
    // Tested again because the group may have been destroyed during the wait.
    if (group) Engine::Fade::Alpha(*group, 0, 1);
}

void OverlayUIController::ShowOverlayInfo(const std::string& text, float duration, float opacity,
                                          float fontSize) {
    infoOverlayCtrl->Show(text, duration, opacity, fontSize);
}

// Popups. A screen that is not on the overlay yet is simply not opened.

void OverlayUIController::ShowPurchaseSucceeded(Engine::Ref<Meta::ShopItemData> shopItemData) {
    if (purchaseSucceededScreenCtrl) purchaseSucceededScreenCtrl->Show(shopItemData);
}

void OverlayUIController::ShowPurchaseCanceled(Meta::ShopItemType) {
    // Activating the object is all it takes: the popup's OnEnable announces the opening. The item
    // type is not used.
    if (purchasedCanceledScreenCtrl) purchasedCanceledScreenCtrl->object().SetActive(true);
}

void OverlayUIController::ShowPurchaseFailed(Meta::ShopItemType) {
    if (purchasedFailedScreenCtrl) purchasedFailedScreenCtrl->object().SetActive(true);
}

void OverlayUIController::ShowLoadingScreen(bool show) { loadingScreenObj->SetActive(show); }

void OverlayUIController::OnDebugButtonClicked() {
    if (debugMenueCtrl) debugMenueCtrl->object().SetActive(true);
}

void OverlayUIController::OnPlayerHit(Engine::Ref<Player::IPlayer>, int, Player::PlayerHitType) {
    // An earlier hit's fade runs on, and its end switches the flash off.
    screenFadePlayerHit->alpha = 1;
    screenFadePlayerHit->object().SetActive(true);
    // Runs in game time, unlike the black-screen fades, so the flash stands still while the game
    // is frozen.
    Engine::Fade::Alpha(*screenFadePlayerHit, 0, HitFlashSeconds).OnComplete(*this, [this] {
        screenFadePlayerHit->object().SetActive(false);
    });
}

void OverlayUIController::OnGameReset() {
    // Stops a waiting black-screen switch-off or group fade from resuming after the reset. The
    // info text runs its routine on its own component, so its object is switched off separately
    // below.
    StopAllRoutines();
    loadingScreenObj->SetActive(false);
    grannyCtrl->Hide();
    infoOverlayCtrl->object().SetActive(false);
    thumbCtrl->Hide();
    // A popup that was showing announces its closing as it goes off.
    if (purchaseSucceededScreenCtrl) purchaseSucceededScreenCtrl->object().SetActive(false);
    if (purchasedCanceledScreenCtrl) purchasedCanceledScreenCtrl->object().SetActive(false);
    if (purchasedFailedScreenCtrl) purchasedFailedScreenCtrl->object().SetActive(false);
    // Their fades end too, so that the opacities stay at 0.
    Engine::Tween::Kill(*screenFade);
    screenFade->alpha = 0;
    screenFade->object().SetActive(false);
    Engine::Tween::Kill(*screenFadePlayerHit);
    screenFadePlayerHit->alpha = 0;
    screenFadePlayerHit->object().SetActive(false);
}

}  // namespace Kiro::UI
