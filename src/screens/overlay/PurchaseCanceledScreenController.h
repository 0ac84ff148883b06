#pragma once
// The popup that says a purchase was canceled. The overlay opens it by activating its object; the screen
// itself, which announces its own opening and closing, comes with the shop.

#include "engine/scene/Component.h"

namespace Kiro::UI {

class PurchaseCanceledScreenController : public Engine::Component {};

}  // namespace Kiro::UI
