#pragma once
// A tile of one fixed reward of the special deal: its picture and amount, no price.

#include "meta/shop/ShopItemController.h"

namespace Kiro::Meta {

class SpecialShopItemController : public ShopItemController {
public:
    void RefreshPriceInfo() override {}
};

}  // namespace Kiro::Meta
