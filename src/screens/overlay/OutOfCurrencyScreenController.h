#pragma once
// The popup for too few coins or gems. Only its place on the overlay is declared so far; the popup
// itself comes with the run's offers.

#include "engine/scene/Component.h"

namespace Kiro::UI {

class OutOfCurrencyScreenController : public Engine::Component {};

}  // namespace Kiro::UI
