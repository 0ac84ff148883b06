/*
 * Passes presses of the try-again button on as its own event while the screen is enabled, so
 * callers can listen through the interface without touching the button.
 */
#include "screens/overlay/WaitForInternetConnectionScreenController.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"

namespace Kiro::UI {

REGISTER_COMPONENT(WaitForInternetConnectionScreenController,
                   "Kiro.UI.WaitForInternetConnectionScreenController");

void WaitForInternetConnectionScreenController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(tryAgainBtn));
}

void WaitForInternetConnectionScreenController::OnEnable() {
    tryAgainBtn->onClick.Subscribe(this, &WaitForInternetConnectionScreenController::OnTryAgainClicked);
}

void WaitForInternetConnectionScreenController::OnDisable() {
    // The button may already be gone here. Only this handler is removed, which leaves other
    // listeners on the button in place.
    if (tryAgainBtn)
        tryAgainBtn->onClick.Unsubscribe(this, &WaitForInternetConnectionScreenController::OnTryAgainClicked);
}

}  // namespace Kiro::UI
