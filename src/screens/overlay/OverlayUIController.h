#pragma once
// The overlay layer: one component in the game's scene, filed as IOverlayUI at start-up and kept for the
// whole game. It owns the black screen, the hit flash, the loading blocker, the info text, the guide and
// her thumb, the purchase popups and the debug button.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "screens/overlay/IOverlayUI.h"

namespace Engine {
class Button;
class CanvasGroup;
}  // namespace Engine
namespace Kiro::Events {
class IEvent;
}
namespace Kiro::Player {
class IPlayer;
enum class PlayerHitType : int;
}  // namespace Kiro::Player

namespace Kiro::UI {

class InfoOverlayText;
class PurchaseSucceededScreenController;
class PurchaseCanceledScreenController;
class PurchaseFailedScreenController;
class WaitForInternetConnectionScreenController;

class OverlayUIController : public Engine::Component, public IOverlayUI {
public:
    void Describe(Engine::Fields& fields) override;

    DebugMenue* DebugMenueCtrl() override { return debugMenueCtrl.Get(); }
    OutOfCurrencyScreenController* OutOfCurrencyScreenCtrl() override {
        return outOfCurrencyScreenCtrl.Get();
    }
    IWaitForConnectionScreen* WaitForConnectionScreenCtrl() override;
    GrannyController* GrannyCtrl() override { return grannyCtrl.Get(); }
    ThumbController* ThumbCtrl() override { return thumbCtrl.Get(); }

    void SetToBlack() override;
    void FadeInBlackScreen(float duration) override;
    void FadeOutBlackScreen(float duration) override;
    void ShowOverlayInfo(const std::string& text, float duration, float opacity, float fontSize) override;

    void ShowPurchaseSucceeded(Engine::Ref<Meta::ShopItemData> shopItemData) override;
    void ShowPurchaseCanceled(Meta::ShopItemType shopItemType) override;
    void ShowPurchaseFailed(Meta::ShopItemType shopItemType) override;
    void ShowLoadingScreen(bool show) override;

    virtual Engine::Ref<Engine::Button> DebugBtn() { return debugBtn; }

    /// Shows the group at once and fades it out over 1 s after `waitingTime` game seconds; run it on the
    /// overlay with StartRoutine.
    Engine::Routine FadeOutCanvasGroupAfter(Engine::Ref<Engine::CanvasGroup> group, float waitingTime);

    Engine::Ref<Engine::CanvasGroup> screenFade;
    Engine::Ref<Engine::CanvasGroup> screenFadePlayerHit;
    Engine::Ref<Engine::Button> debugBtn;
    Engine::Ref<DebugMenue> debugMenueCtrl;
    Engine::Ref<OutOfCurrencyScreenController> outOfCurrencyScreenCtrl;
    Engine::Ref<InfoOverlayText> infoOverlayCtrl;
    Engine::Ref<GrannyController> grannyCtrl;
    Engine::Ref<ThumbController> thumbCtrl;
    Engine::Ref<PurchaseSucceededScreenController> purchaseSucceededScreenCtrl;
    Engine::Ref<PurchaseCanceledScreenController> purchasedCanceledScreenCtrl;
    Engine::Ref<PurchaseFailedScreenController> purchasedFailedScreenCtrl;
    Engine::Ref<Engine::Object> loadingScreenObj;
    Engine::Ref<WaitForInternetConnectionScreenController> waitForConnectionScreenCtrl;

    static constexpr float HitFlashSeconds = 1.0f;  // game time

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDebugButtonClicked();
    void OnPlayerHit(Engine::Ref<Player::IPlayer> player, int hit, Player::PlayerHitType type);
    void OnGameReset();
    /// Ends a fade-out's pending switch-off, and the fade with it.
    void CancelFadeOut();
    Engine::Routine FadeOutBlackScreenAndTurnOff(float duration);

    Engine::Ref<Events::IEvent> eventCtrl;
    Engine::RoutineHandle blackScreenSwitchOff;
};

}  // namespace Kiro::UI
