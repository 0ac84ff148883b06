/*
 * Opens and closes the panel that offers more coins or gems. Show freezes the game, refills the
 * tile container through Offers and starts SlideIn; Hide gives the time scale back and starts
 * SlideOut. Both call StopSlide first and keep the new routine in slide, so the two slides do not
 * run against each other. Because the time scale is 0 while the panel is open, its waits and
 * tweens run on real time. A successful purchase also leads to Hide, after a short delay.
 */
#include "meta/shop/MiniShopController.h"

#include "core/events/IEvent.h"
#include "core/game/IGame.h"
#include "core/services/ServiceLocator.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Fade.h"
#include "engine/ui/RectTransform.h"
#include "meta/economy/ICurrencyManager.h"
#include "meta/economy/MetaData.h"
#include "meta/shop/ShopItemController.h"
#include "meta/shop/ShopItemData.h"
#include "meta/shop/ShopPackData.h"

namespace Kiro::Meta {

REGISTER_COMPONENT(MiniShopController, "Kiro.Meta.MiniShopController");

using ZUB::Common::ServiceLocator::ServiceLocator;

namespace {
constexpr float Hidden = -1500;  // the panel's y below the screen
}

void MiniShopController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(mainRectTrans));
    fields.Required(FIELD(shopItemCoin));
    fields.Required(FIELD(shopItemGem));
    fields.Optional(FIELD(infoContainerCoins));
    fields.Optional(FIELD(infoContainerGems));
    fields.Required(FIELD(container));
    fields.Required(FIELD(canvas));
    fields.Optional(FIELD(closeButtonSmall));
    fields.Optional(FIELD(closeButtonBig));
    fields.State("IsActive", isActive);
    fields.State(FIELD(missingCurrencyType));
    fields.State(FIELD(missingAmount));
    fields.State(FIELD(origTimescale));
}

void MiniShopController::OnCreate() {
    if (auto game = ServiceLocator::Find<Game::IGame>()) metaData = game->MetaData();
    eventCtrl = ServiceLocator::Find<Events::IEvent>();
    currencyCtrl = ServiceLocator::Find<ICurrencyManager>();
}

void MiniShopController::OnEnable() {
    for (auto* button : {closeButtonSmall.Get(), closeButtonBig.Get()})
        if (button) button->onClick.Subscribe(this, &MiniShopController::Hide);
    if (eventCtrl)
        eventCtrl->PurchaseSucceededScreenShown().Subscribe(
            this, &MiniShopController::OnPurchaseSucceededScreenShown);
}

void MiniShopController::OnDisable() {
    for (auto* button : {closeButtonSmall.Get(), closeButtonBig.Get()})
        if (button) button->onClick.Clear();
    if (eventCtrl)
        eventCtrl->PurchaseSucceededScreenShown().Unsubscribe(
            this, &MiniShopController::OnPurchaseSucceededScreenShown);
}

// Walks the items in pack order without sorting, so the order of the pack decides which offers
// win. The bar rises with the number of offers taken, not with the position: for 100 missing it is
// 100, then 120, then 140. Amounts of 50, 100, 110, 150 and 500 give 100, 150 and 500, as 110
// falls short of 120. Null items are skipped, and the result may be empty.
std::vector<Engine::Ref<ShopItemData>> MiniShopController::Offers(
    const std::vector<Engine::Ref<ShopItemData>>& items, int missing) {
    std::vector<Engine::Ref<ShopItemData>> offers;
    const float n = static_cast<float>(missing);
    for (auto& item : items) {
        if (offers.size() >= 3) break;
        const float k = static_cast<float>(offers.size());
        if (item && n * 0.2f * k + n <= static_cast<float>(item->outputAmount)) offers.push_back(item);
    }
    return offers;
}

void MiniShopController::Show(CurrencyType type, int amount) {
    if (!metaData)
        if (auto game = ServiceLocator::Find<Game::IGame>()) metaData = game->MetaData();
    // Show can be called while the panel is already open, when the scale is 0. Storing that 0
    // would leave Hide with nothing to restore, so only a running scale is kept.
    if (Engine::Time::Scale() > 0.001f) {
        origTimescale = Engine::Time::Scale();
        Engine::Time::SetScale(0);
    }
    isActive = true;
    missingCurrencyType = type;
    missingAmount = amount;
    if (currencyCtrl) {
        currencyCtrl->ShowCurrency(CurrencyType::Coin);
        currencyCtrl->ShowCurrency(CurrencyType::Gem);
    }
    if (container)
        for (auto& child : container->Children()) {
            child->SetActive(false);
            child->Destroy();
        }
    // Pack and tile template are chosen together. Any other currency, or missing meta data, leaves
    // both null, and the panel still opens, without offers.
    Engine::Ref<ShopPackData> pack;
    const Engine::TemplateRef* tile = nullptr;
    if (metaData && type == CurrencyType::Coin) pack = metaData->miniShopCoinPack, tile = &shopItemCoin;
    if (metaData && type == CurrencyType::Gem) pack = metaData->miniShopGemPack, tile = &shopItemGem;
    if (pack && tile && container)
        for (auto& item : Offers(pack->allShopItems, amount)) {
            auto o = Engine::Assets::Get().InstantiateNow(tile->Path(),
                                                          {.parent = container, .worldSpace = false});
            if (auto* ctrl = o ? o->GetComponent<ShopItemController>() : nullptr) ctrl->Initialize(item);
        }
    if (type == CurrencyType::Gem || type == CurrencyType::Coin) {
        if (infoContainerGems) infoContainerGems->SetActive(type == CurrencyType::Gem);
        if (infoContainerCoins) infoContainerCoins->SetActive(type == CurrencyType::Coin);
    }
    StopSlide();
    slide = StartRoutine(SlideIn());
}

void MiniShopController::Hide() {
    isActive = false;
    if (origTimescale > 0) Engine::Time::SetScale(origTimescale);
    StopSlide();
    slide = StartRoutine(SlideOut());
}

// Showing and hiding cancel each other's slide: a late slide-in must not leave a closed panel blocking
// the screen at time scale 0, nor a late slide-out hide an open one.
void MiniShopController::StopSlide() {
    // Stopping the routine only prevents its later steps; a tween it has already started runs on
    // by itself and has to be killed on its target.
    slide.Stop();
    if (canvas) Engine::Tween::Kill(*canvas);
    if (mainRectTrans) Engine::Tween::Kill(*mainRectTrans);
}

Engine::Routine MiniShopController::SlideIn() {
    if (!canvas || !mainRectTrans) co_return;
    Engine::Fade::Alpha(*canvas, 1, 0.35f).Unscaled();
    co_await Engine::WaitRealtime{0.35f};
    canvas->interactable = true;
    canvas->blocksRaycasts = true;
    // The lambdas refer to the transform itself, not to the coroutine's frame, so the tween can
    // outlast this routine, which ends right after starting it.
    auto& rect = *mainRectTrans;
    Engine::Tween::To<glm::vec2>(
        rect, [&rect] { return rect.AnchoredPosition(); },
        [&rect](glm::vec2 p) { rect.SetAnchoredPosition(p); }, glm::vec2(0), 0.5f)
        .Eased(Engine::Ease::OutBack)
        .Unscaled();
}

Engine::Routine MiniShopController::SlideOut() {
    if (!canvas || !mainRectTrans) co_return;
    auto& rect = *mainRectTrans;
    Engine::Tween::To<glm::vec2>(
        rect, [&rect] { return rect.AnchoredPosition(); },
        [&rect](glm::vec2 p) { rect.SetAnchoredPosition(p); }, glm::vec2(0, Hidden), 0.5f)
        .Eased(Engine::Ease::InBack)
        .Unscaled();
    // Must match the tween's 0.5 seconds: input stays blocked until the panel has slid out, and
    // only then does the canvas fade.
    co_await Engine::WaitRealtime{0.5f};
    canvas->interactable = false;
    canvas->blocksRaycasts = false;
    Engine::Fade::Alpha(*canvas, 0, 0.35f).Unscaled();
}

void MiniShopController::OnPurchaseSucceededScreenShown() { StartRoutine(HideAfterPurchase()); }

// The wait counts real seconds, since a scaled one would not end at time scale 0. The routine is
// not kept in slide, so the StopSlide inside Hide does not stop the routine that is calling it.
Engine::Routine MiniShopController::HideAfterPurchase() {
    co_await Engine::WaitRealtime{1.5f};
    Hide();
}

}  // namespace Kiro::Meta
