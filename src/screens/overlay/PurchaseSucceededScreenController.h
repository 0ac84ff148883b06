#pragma once
// The popup that says a purchase went through. Only what the overlay calls is declared so far; the
// screen itself comes with the shop.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Kiro::Meta {
class ShopItemData;
}

namespace Kiro::UI {

class PurchaseSucceededScreenController : public Engine::Component {
public:
    /// Shows what was bought and opens the screen.
    virtual void Show(Engine::Ref<Meta::ShopItemData> shopItemData) = 0;
};

}  // namespace Kiro::UI
