/*
 * Registers the event hub component under its full name.
 */
#include "core/events/EventController.h"

namespace Kiro::Events {
REGISTER_COMPONENT(EventController, "Kiro.Events.EventController");
}
