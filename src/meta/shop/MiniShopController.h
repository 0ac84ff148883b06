#pragma once
// The mini shop on the overlay: a pop-up that slides in wherever coins or gems are short, with at most
// three offers from the mini packs that cover the missing amount. While it is open the game stands still
// (time scale 0); it moves on real time.

#include <vector>

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "meta/economy/EconomyTypes.h"
#include "meta/shop/IMiniShop.h"

namespace Engine {
class Button;
class CanvasGroup;
class RectTransform;
}  // namespace Engine
namespace Kiro::Events {
class IEvent;
}

namespace Kiro::Meta {

class ICurrencyManager;
class MetaData;
class ShopItemData;

class MiniShopController : public Engine::Component, public IMiniShop {
public:
    void Describe(Engine::Fields& fields) override;

    bool IsActive() const override { return isActive; }
    void Show(CurrencyType missingCurrencyType, int missingAmount) override;
    void Hide() override;

    /// The pack's items in order: each taken covers the amount plus a fifth more per item already taken.
    static std::vector<Engine::Ref<ShopItemData>> Offers(const std::vector<Engine::Ref<ShopItemData>>& items,
                                                         int missingAmount);

    Engine::Ref<Engine::RectTransform> mainRectTrans;
    Engine::TemplateRef shopItemCoin;
    Engine::TemplateRef shopItemGem;
    Engine::Ref<Engine::Object> infoContainerCoins;
    Engine::Ref<Engine::Object> infoContainerGems;
    Engine::Ref<Engine::Object> container;
    Engine::Ref<Engine::CanvasGroup> canvas;
    Engine::Ref<Engine::Button> closeButtonSmall, closeButtonBig;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPurchaseSucceededScreenShown();
    Engine::Routine SlideIn();
    Engine::Routine SlideOut();
    Engine::Routine HideAfterPurchase();
    void StopSlide();

    bool isActive = false;
    CurrencyType missingCurrencyType = CurrencyType::Coin;
    int missingAmount = 0;
    /// The time scale before the first opening that found the game running.
    float origTimescale = 0;
    Engine::Ref<MetaData> metaData;
    Engine::Ref<Events::IEvent> eventCtrl;
    Engine::Ref<ICurrencyManager> currencyCtrl;
    Engine::RoutineHandle slide;
};

}  // namespace Kiro::Meta
