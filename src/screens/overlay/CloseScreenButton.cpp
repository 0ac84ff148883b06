/*
 * Listens to the button only while enabled: OnEnable subscribes the click handler and OnDisable
 * removes the same one, so enabling again does not leave two subscriptions.
 */
#include "screens/overlay/CloseScreenButton.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"

namespace Kiro::UI {

REGISTER_COMPONENT(CloseScreenButton, "Kiro.UI.CloseScreenButton");

void CloseScreenButton::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(button));
    fields.Required(FIELD(screen));
}

void CloseScreenButton::OnEnable() { button->onClick.Subscribe(this, &CloseScreenButton::OnClicked); }

void CloseScreenButton::OnDisable() {
    if (button) button->onClick.Unsubscribe(this, &CloseScreenButton::OnClicked);
}

}  // namespace Kiro::UI
