#pragma once
// Handing out what one shop offer grants: coins or gems to their balance, shards to their gear (which is
// unlocked when they are complete), or a chest to the chest reward screen.

#include "engine/scene/Ref.h"

namespace Kiro::Analytics {
class IFirebaseAnalytics;
}

namespace Kiro::Meta {

class ICurrencyManager;
class ShopItemData;

/// Whether the game can hand the offer out here (a chest needs the chest reward screen).
bool CanGrantShopItem(const ShopItemData& item);
void GrantShopItem(ShopItemData& item, const Engine::Ref<ICurrencyManager>& currencies,
                   const Engine::Ref<Analytics::IFirebaseAnalytics>& analytics);

}  // namespace Kiro::Meta
