/*
 * Enabling starts a routine that waits for the end of the frame and then calls Attach, which can
 * also be called directly. Attach centres the element between the inner edges of the two markers
 * and sets its width from the canvas width less what the markers take up.
 */
#include "screens/overlay/AttachRectTransform.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Kiro::UI {

REGISTER_COMPONENT(AttachRectTransform, "Kiro.UI.AttachRectTransform");

void AttachRectTransform::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(transToAttach));
    fields.Optional(FIELD(rightAttachTrans));
    fields.Optional(FIELD(leftAttachTrans));
}

void AttachRectTransform::OnEnable() { StartRoutine(AttachLate()); }

Engine::Routine AttachRectTransform::AttachLate() {
    co_await Engine::EndOfFrame{};
    Attach();
}

void AttachRectTransform::Attach() {
    if (!transToAttach) return;
    auto* canvas = GetComponentInParent<Engine::Canvas>();
    auto* canvasRect = canvas ? canvas->GetComponent<Engine::RectTransform>() : nullptr;
    Engine::RectTransform* right = rightAttachTrans ? rightAttachTrans.Get() : canvasRect;
    Engine::RectTransform* left = leftAttachTrans ? leftAttachTrans.Get() : canvasRect;
    // Without a parent canvas nothing changes, even when both markers are set.
    if (!right || !left || !canvasRect) return;
    // Sizes are in canvas units and positions in world units; the canvas scale converts between
    // them.
    const float s = canvasRect->transform().LocalScale().x;
    const float rightWidth = right->Size().x;
    const float leftWidth = left->Size().x;
    const glm::vec3 rightPoint = right->transform().Position() + glm::vec3(-1, 0, 0) * rightWidth * s;
    const glm::vec3 leftPoint = left->transform().Position() + glm::vec3(1, 0, 0) * leftWidth * s;
    transToAttach->transform().SetPosition((rightPoint + leftPoint) * 0.5f);
    // For a canvas 1000 wide, a left marker 100 wide at x 20 and a right one 150 wide at x -30,
    // this gives 1000 - 120 - 150 - 30 = 700.
    const float width = canvasRect->Size().x - (leftWidth + left->AnchoredPosition().x) - rightWidth +
                        right->AnchoredPosition().x;
    transToAttach->SetSizeAlong(0, width);
}

}  // namespace Kiro::UI
