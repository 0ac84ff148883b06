#include "meta/shop/ShopItemGrant.h"

#include "engine/device/Log.h"
#include "meta/economy/ICurrencyManager.h"
#include "meta/gear/CustomizationData.h"
#include "meta/shop/ShopItemData.h"
#include "online/analytics/IFirebaseAnalytics.h"

namespace Kiro::Meta {

bool CanGrantShopItem(const ShopItemData& item) { return item.shopItemType != ShopItemType::Bento; }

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
            const bool wasComplete = gear->collectedShards >= gear->neededShards;
            gear->collectedShards += item.outputAmount;
            if (!wasComplete && gear->collectedShards >= gear->neededShards) {
                gear->isPurchased = true;
                if (analytics && currencies)
                    analytics->SendGearUnlockAnalyticEvent(
                        gear->itemName, Analytics::AnalyticGearUnlockType::Shards, gear->neededShards,
                        currencies->GetAvailableAmount(CurrencyType::Coin));
            }
            break;
        }
        case ShopItemType::Bento:
            // The chest reward screen draws and grants a bought chest once it is on the meta screen.
            Engine::Log::Warning("Shop: {} bought, but there is no chest reward screen to open it",
                                 item.itemName);
            break;
    }
}

}  // namespace Kiro::Meta
