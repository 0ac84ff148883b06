/*
 * Shows one booster offer and sells it for coins. Initialize takes the booster and works out cost,
 * which the price text, its colour and the purchase all share. A press either takes the coins,
 * announces the booster and marks the icon as bought, or opens the mini shop for the shortfall. No
 * flag records the purchase: IsPurchased reads it from whether purchasedContainer is active, so
 * that object's state is part of the logic.
 */
#include "screens/run/BoosterIconController.h"

#include <string>

#include "core/audio/ISfx.h"
#include "core/audio/SfxData.h"
#include "core/events/IEvent.h"
#include "core/game/GameData.h"
#include "core/game/IGame.h"
#include "core/game/ILevelCollector.h"
#include "core/services/ServiceLocator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/economy/BoosterData.h"
#include "meta/economy/ICurrencyManager.h"
#include "meta/shop/IMiniShop.h"
#include "online/analytics/IFirebaseAnalytics.h"

namespace Kiro::UI {

REGISTER_COMPONENT(BoosterIconController, "Kiro.UI.BoosterIconController");

using Meta::BoosterType;
using Meta::CurrencyType;
using ZUB::Common::ServiceLocator::ServiceLocator;

void BoosterIconController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(costText));
    fields.Required(FIELD(boosterNameText));
    fields.Optional(FIELD(distanceText));
    fields.Required(FIELD(mainIcon));
    fields.Required(FIELD(selectBtn));
    fields.Optional(FIELD(selectBtnFakeObj));
    fields.Required(FIELD(purchasedContainer));
    fields.Optional(FIELD(numberPopFxObj));
}

void BoosterIconController::OnCreate() {
    analyticsCtrl = ServiceLocator::Find<Analytics::IFirebaseAnalytics>();
    miniShopCtrl = ServiceLocator::Find<Meta::IMiniShop>();
    currencyCtrl = ServiceLocator::Find<Meta::ICurrencyManager>();
    eventCtrl = ServiceLocator::Find<Events::IEvent>();
    levelCollector = ServiceLocator::Find<Game::ILevelCollector>();
    sfxCtrl = ServiceLocator::Find<Audio::ISfx>();
    gameCtrl = ServiceLocator::Find<Game::IGame>();
}

void BoosterIconController::OnEnable() {
    if (selectBtn) selectBtn->onClick.Subscribe(this, &BoosterIconController::OnSelectButtonPressed);
}

void BoosterIconController::OnDisable() {
    if (selectBtn) selectBtn->onClick.Clear();
}

void BoosterIconController::Initialize(Engine::Ref<Meta::BoosterData> data, bool showCost) {
    boosterData = data;
    UpdateBoosterIcon();
    UpdateBoosterPrice();
    UpdateBoosterName();
    // Needs the cost set by UpdateBoosterPrice; run before it, this would colour the text by the
    // previous booster's price.
    UpdateCostTextColor();
    UpdateBoosterDistanceText();
    // Without the cost display the button goes too, which leaves the icon for viewing only.
    if (selectBtn) selectBtn->object().SetActive(showCost);
    if (selectBtnFakeObj) selectBtnFakeObj->SetActive(showCost);
}

bool BoosterIconController::IsPurchased() const {
    // Active in the hierarchy, so under an inactive parent this is false even when the container
    // itself is switched on.
    return purchasedContainer && purchasedContainer->ActiveInHierarchy();
}

// The coin balance can change while the icon is on screen, for instance after another purchase, so
// affordability is checked again on each update.
void BoosterIconController::OnUpdate() { UpdateCostTextColor(); }

void BoosterIconController::UpdateBoosterIcon() {
    if (boosterData && mainIcon && boosterData->itemIcon.IsSet()) mainIcon->SetSprite(boosterData->itemIcon);
}

void BoosterIconController::UpdateBoosterPrice() {
    if (!boosterData) return;
    // Fast forward takes its price from the game data, by the same flag that picks the distance in
    // UpdateBoosterDistanceText, so the two texts agree. Other boosters carry their own price.
    if (boosterData->type == BoosterType::FastForward) {
        const auto game = gameCtrl ? gameCtrl->Data() : Engine::Ref<Game::GameData>();
        if (game)
            cost =
                game->isFastForwardMaximumUnlocked ? game->fastForwardMaxPrice : game->fastForwardStartPrice;
    } else {
        cost = boosterData->inGamePrice;
    }
    if (costText) costText->SetText(std::to_string(cost));
}

void BoosterIconController::UpdateBoosterName() {
    if (boosterData && boosterNameText) boosterNameText->SetText(boosterData->itemName);
}

void BoosterIconController::UpdateCostTextColor() {
    if (!costText) return;
    // Without a currency manager the price counts as not affordable and turns red.
    const bool affordable = currencyCtrl && currencyCtrl->HasEnough(cost, CurrencyType::Coin);
    costText->color = affordable ? Engine::Color{1, 1, 1, 1} : Engine::Color{1, 0, 0, 1};
}

void BoosterIconController::UpdateBoosterDistanceText() {
    if (!distanceText || !boosterData) return;
    const bool fastForward = boosterData->type == BoosterType::FastForward;
    // Set both ways, because Initialize may give the same icon a booster of another type.
    distanceText->object().SetActive(fastForward);
    if (!fastForward) return;
    const auto game = gameCtrl ? gameCtrl->Data() : Engine::Ref<Game::GameData>();
    if (!game) return;
    const int metres =
        game->isFastForwardMaximumUnlocked ? game->fastForwardMaxDistance : game->fastForwardStartDistance;
    distanceText->SetText(std::to_string(metres) + "M");
}

void BoosterIconController::OnSelectButtonPressed() {
    // A bought booster ignores further presses, so it is not charged again.
    if (IsPurchased() || !boosterData || !currencyCtrl) return;
    if (currencyCtrl->HasEnough(cost, CurrencyType::Coin)) {
        // The coins go before the event is raised, so listeners see the reduced balance: 500 coins
        // and a cost of 200 leave 300.
        currencyCtrl->AddAmount(-cost, CurrencyType::Coin);
        if (eventCtrl) eventCtrl->InvokeBoosterSelected(boosterData->type);
        // Shield and fast forward are also noted on the level collector; for other types the event
        // is the only notice.
        if (levelCollector && boosterData->type == BoosterType::Shield)
            levelCollector->SetIsShieldBoosterSelected(true);
        if (levelCollector && boosterData->type == BoosterType::FastForward)
            levelCollector->SetIsFastForwardBoosterSelected(true);
        ShowPurchased();
        return;
    }
    const int coins = currencyCtrl->GetAvailableAmount(CurrencyType::Coin);
    if (analyticsCtrl)
        analyticsCtrl->SendShopOpenAnalyticEvent(Analytics::AnalyticShopSource::booster,
                                                 Analytics::AnalyticShopType::mini, coins,
                                                 currencyCtrl->GetAvailableAmount(CurrencyType::Gem));
    // Asks for the shortfall, not the full price: a cost of 200 with 150 coins opens the shop for
    // 50.
    if (miniShopCtrl) miniShopCtrl->Show(CurrencyType::Coin, cost - coins);
}

void BoosterIconController::ShowPurchased() {
    if (sfxCtrl && sfxCtrl->Data()) sfxCtrl->Play(&sfxCtrl->Data()->sfxBuyButton, false, true);
    if (boosterNameText) boosterNameText->object().SetActive(false);
    // This is what makes IsPurchased true and so blocks a second purchase.
    if (purchasedContainer) purchasedContainer->SetActive(true);
    // Only this object is hidden; selectBtn stays as it was, and its presses are turned away by
    // the IsPurchased test.
    if (selectBtnFakeObj) selectBtnFakeObj->SetActive(false);
    if (numberPopFxObj) numberPopFxObj->SetActive(true);
}

}  // namespace Kiro::UI
