/*
 * Show updates the speech, bubble, blocker and thumb on every call, but starts a slide-in only
 * when isShowing is false. Hide starts the slide-out and clears that flag at once, while the
 * object stays active until the slide ends. Both tweens run on the mover, and each method kills
 * the other's before starting its own, so that only the latest request's completion callback takes
 * effect.
 */
#include "screens/overlay/GrannyController.h"

#include "core/services/ServiceLocator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/overlay/IOverlayUI.h"
#include "screens/overlay/ThumbController.h"

namespace Kiro::UI {

REGISTER_COMPONENT(GrannyController, "Kiro.UI.GrannyController");

using ZUB::Common::ServiceLocator::ServiceLocator;

void GrannyController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(mainText));
    fields.Required(FIELD(moverTrans));
    fields.Required(FIELD(moveInTargetRight));
    fields.Required(FIELD(moveOutTargetRight));
    fields.Required(FIELD(moveInTargetLeft));
    fields.Required(FIELD(moveOutTargetLeft));
    fields.Required(FIELD(speechBubbleCanvas));
    fields.Required(FIELD(blockerObj));
    fields.State(FIELD(isShowing));
    fields.State(FIELD(currentSide));
}

void GrannyController::FetchOverlay() {
    // A found overlay is kept; a failed lookup is tried again at the next Show or Hide.
    if (!overlayUI) overlayUI = ServiceLocator::Find<IOverlayUI>();
}

Engine::RectTransform& GrannyController::MoveInTarget(ScreenSide side) const {
    return side == ScreenSide::Right ? *moveInTargetRight : *moveInTargetLeft;
}

Engine::RectTransform& GrannyController::MoveOutTarget(ScreenSide side) const {
    return side == ScreenSide::Right ? *moveOutTargetRight : *moveOutTargetLeft;
}

void GrannyController::Show(const std::string& text, ScreenSide side, glm::vec2 thumbScreenPos,
                            bool showThumb, bool showBlockerObj, float speechBubbleHeightPos,
                            float speechBubbleHeight, float speechBubbleWidth) {
    FetchOverlay();
    mainText->SetText(text);
    auto* bubble = speechBubbleCanvas->GetComponent<Engine::RectTransform>();
    if (bubble) {
        // Only the height changes; the bubble keeps its own x.
        bubble->SetAnchoredPosition({bubble->AnchoredPosition().x, speechBubbleHeightPos});
        bubble->SetSize({speechBubbleWidth, speechBubbleHeight});
    }
    blockerObj->SetActive(showBlockerObj);
    if (auto* thumb = overlayUI ? overlayUI->ThumbCtrl() : nullptr) {
        if (showThumb)
            thumb->Show(thumbScreenPos);
        else
            thumb->Hide();
    }
    // Stored before the early return, so a guide already showing still leaves by the side given
    // last.
    currentSide = side;
    if (isShowing) return;

    // A slide-out still under way would switch her off at its end, in the middle of her speech.
    Engine::Tween::Kill(moverTrans->object());
    // The bubble stays invisible during the slide and appears in OnSlidInEnd.
    speechBubbleCanvas->alpha = 0;
    object().SetActive(true);
    // Brings the layout up to date after activation, before the target positions are read below.
    if (auto* rect = GetComponent<Engine::RectTransform>()) rect->ForceUpdate();
    // Mirrored on the left; the text is mirrored back so that it reads.
    const float s = side == ScreenSide::Right ? 1.0f : -1.0f;
    Engine::Object& mover = moverTrans->object();
    // Each slide-in starts from the off-screen target, so one that interrupts a slide-out begins
    // again at the edge, possibly the other one.
    mover.SetPosition(MoveOutTarget(side).object().Position());
    mover.SetLocalScale({s, 1, 1});
    // On the left both scales are -1 in x, and -1 * -1 = 1 leaves the text unmirrored.
    mainText->object().SetLocalScale({s, 1, 1});
    Engine::Tween::Move(mover, MoveInTarget(side).object().Position(), SlideSeconds)
        .Eased(Engine::Ease::OutBack)
        .Unscaled()
        .OnComplete(*this, [this] { OnSlidInEnd(); });
    // Set as the slide starts, not when it ends, so a second Show during the slide changes the
    // speech without restarting the movement.
    isShowing = true;
}

void GrannyController::OnSlidInEnd() { speechBubbleCanvas->alpha = 1; }

void GrannyController::Hide() {
    Engine::RectTransform& target = MoveOutTarget(currentSide);
    FetchOverlay();
    if (auto* thumb = overlayUI ? overlayUI->ThumbCtrl() : nullptr) thumb->Hide();
    speechBubbleCanvas->alpha = 0;
    // A slide-in still under way would show the bubble again at its end.
    Engine::Tween::Kill(moverTrans->object());
    Engine::Tween::Move(moverTrans->object(), target.object().Position(), SlideSeconds)
        .Eased(Engine::Ease::InBack)
        .Unscaled()
        .OnComplete(*this, [this] { OnSlidOutEnd(); });
    // Cleared before the slide-out ends, so a Show in the meantime takes the full path and brings
    // her back in.
    isShowing = false;
}

// Switches off the whole guide object, which Show activates again.
void GrannyController::OnSlidOutEnd() { object().SetActive(false); }

}  // namespace Kiro::UI
