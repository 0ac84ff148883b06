/*
 * Decides whether an offer can be handed out and hands it out, without taking any payment.
 * CanGrantShopItem belongs before the payment and GrantShopItem after it, because a chest with no
 * reward screen would otherwise be paid for and grant nothing. Coins, gems and shards are booked
 * directly; a chest is passed on to its reward screen.
 */
#include "meta/shop/ShopItemGrant.h"

#include "core/services/ServiceLocator.h"
#include "meta/chests/ChestRewardScreenController.h"
#include "meta/economy/ICurrencyManager.h"
#include "meta/flow/IMetaUI.h"
#include "meta/gear/CustomizationData.h"
#include "meta/shop/ShopItemData.h"
#include "online/analytics/IFirebaseAnalytics.h"

namespace Kiro::Meta {

namespace {
// Looked up on every call, and empty when there is no meta UI.
Engine::Ref<ChestRewardScreenController> ChestRewardScreen() {
    auto hub = ZUB::Common::ServiceLocator::ServiceLocator::Find<IMetaUI>();
    return hub ? hub->ChestRewardScreenCtrl() : Engine::Ref<ChestRewardScreenController>{};
}
}  // namespace

bool CanGrantShopItem(const ShopItemData& item) {
    if (item.shopItemType != ShopItemType::Bento) return true;
    // A chest is opened on the meta screen's chest reward screen; without one it is not sold.
    return item.chestData && ChestRewardScreen();
}

void GrantShopItem(ShopItemData& item, const Engine::Ref<ICurrencyManager>& currencies,
                   const Engine::Ref<Analytics::IFirebaseAnalytics>& analytics) {
    switch (item.shopItemType) {
        case ShopItemType::Coin:
            if (currencies) currencies->AddAmount(item.outputAmount, CurrencyType::Coin);
            break;
        case ShopItemType::Gem:
            if (currencies) currencies->AddAmount(item.outputAmount, CurrencyType::Gem);
            break;
        case ShopItemType::Customization: {
            auto gear = item.outputCustomizationData;
            if (!gear) break;
            // Taken before the shards are added, so the unlock is reported only on crossing the
            // line: with 50 needed, 45 plus 10 gives 55 and unlocks, while 10 more give 65 and
            // report nothing. Surplus shards are kept.
            const bool wasComplete = gear->collectedShards >= gear->neededShards;
            gear->collectedShards += item.outputAmount;
            if (!wasComplete && gear->collectedShards >= gear->neededShards) {
                gear->isPurchased = true;
                // The unlock above stands even when there is nothing to report it to.
                if (analytics && currencies)
                    analytics->SendGearUnlockAnalyticEvent(
                        gear->itemName, Analytics::AnalyticGearUnlockType::Shards, gear->neededShards,
                        currencies->GetAvailableAmount(CurrencyType::Coin));
            }
            break;
        }
        case ShopItemType::Bento:
            // The chest reward screen draws the bought chest's rewards and grants them.
            if (auto screen = ChestRewardScreen(); screen && item.chestData)
                screen->ShowChestReward(item.chestData);
            break;
    }
}

}  // namespace Kiro::Meta
