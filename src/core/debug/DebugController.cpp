/*
 * Keeps a flag in step with the hub's ShowDebugButtons event. The hub is looked up once on
 * creation, and the handler is attached on enabling and detached on disabling; without a hub the
 * flag keeps its value.
 */
#include "core/debug/DebugController.h"

#include "core/services/ServiceLocator.h"
#include "engine/assets/Fields.h"

namespace Kiro::Game {

REGISTER_COMPONENT(DebugController, "Kiro.Game.DebugController");

using ZUB::Common::ServiceLocator::ServiceLocator;

void DebugController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(isDebugMode));
    fields.State(FIELD(isShowingDebugButtons));
}

void DebugController::OnCreate() {
    if (ServiceLocator::Current() && ServiceLocator::Current()->HasService<Events::IEvent>())
        eventCtrl = ServiceLocator::Current()->Get<Events::IEvent>();
}

void DebugController::OnEnable() {
    if (eventCtrl) eventCtrl->ShowDebugButtons().Subscribe(this, &DebugController::OnShowDebugButtons);
}

void DebugController::OnDisable() {
    // Values raised while the component is disabled are missed, and the flag keeps the last one
    // received.
    if (eventCtrl) eventCtrl->ShowDebugButtons().Unsubscribe(this, &DebugController::OnShowDebugButtons);
}

}  // namespace Kiro::Game
