#pragma once
// The debug menu on the overlay, opened by the overlay's debug button. Only its place is declared so
// far; the menu itself comes with the debug tools.

#include "engine/scene/Component.h"

namespace Kiro::UI {

class DebugMenue : public Engine::Component {};

}  // namespace Kiro::UI
