/*
 * Registers the special deal's reward tile, whose price refresh does nothing.
 */
#include "meta/shop/SpecialShopItemController.h"

namespace Kiro::Meta {

REGISTER_COMPONENT(SpecialShopItemController, "Kiro.Meta.SpecialShopItemController");

}  // namespace Kiro::Meta
