/*
 * Compares the screen's safe area with the last applied one on each update and, when they differ,
 * moves the element's left and right offsets to match.
 */
#include "screens/overlay/PinToSafeArea.h"

#include "engine/assets/Fields.h"
#include "engine/device/Screen.h"
#include "engine/ui/RectTransform.h"

namespace Kiro::UI {

REGISTER_COMPONENT(PinToSafeArea, "Kiro.UI.PinToSafeArea");

void PinToSafeArea::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.State(FIELD(lastSafeArea));
}

void PinToSafeArea::OnStart() { parentRectTransform = GetComponentInParent<Engine::RectTransform>(); }

void PinToSafeArea::OnUpdate() {
    if (Engine::Screen::SafeArea() != lastSafeArea) ApplySafeArea();
}

void PinToSafeArea::ApplySafeArea() {
    auto* rect = GetComponent<Engine::RectTransform>();
    const glm::vec4 area = Engine::Screen::SafeArea();
    const float screenWidth = static_cast<float>(Engine::Screen::Width());
    // An early return leaves lastSafeArea as it was, so the next update tries again while the
    // areas still differ.
    if (!rect || !parentRectTransform || screenWidth <= 0) return;
    // Converts pixels to the parent's units. A parent 1920 wide on a 2400-pixel screen gives 0.8;
    // a safe area with x 100 and width 2200 then gives a left offset of 80 and a right offset of
    // -80.
    const float scale = parentRectTransform->Size().x / screenWidth;
    const glm::vec2 min = rect->OffsetMin();
    const glm::vec2 max = rect->OffsetMax();
    rect->SetOffsetMin({area.x * scale, min.y});
    rect->SetOffsetMax({-(screenWidth - (area.x + area.z)) * scale, max.y});
    lastSafeArea = area;
}

}  // namespace Kiro::UI
