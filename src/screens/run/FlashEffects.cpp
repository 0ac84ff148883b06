/*
 * Drives three interface effects that share no state: a random pop with a scale pulse when an
 * object is enabled, a blinking image and a blinking text. The image's blink is a routine that
 * ends by itself once its progress passes 1; the text's blink is a countdown in the frame update
 * that goes on until it is stopped.
 */
#include "screens/run/FlashEffects.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Kiro::UI {

REGISTER_COMPONENT(AnimatePickupScore, "Kiro.UI.AnimatePickupScore");
REGISTER_COMPONENT(ImageFlashController, "Kiro.UI.ImageFlashController");
REGISTER_COMPONENT(TextFlashController, "Kiro.UI.TextFlashController");

void AnimatePickupScore::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(numberPopPrefab));
    fields.Optional(FIELD(duration));
    fields.Optional(FIELD(punchScale));
    fields.Optional(FIELD(sourcePos));
}

void AnimatePickupScore::OnCreate() { canvasGroup = GetComponentInChildren<Engine::CanvasGroup>(true); }

void AnimatePickupScore::OnEnable() {
    StopAllRoutines();
    if (!numberPopPrefab.Path().empty()) {
        // The pop becomes a sibling of this object, not a child, so the pulse below does not scale
        // it.
        Engine::Placement at{object().ParentRef(), sourcePos, 0, true};
        Engine::Assets::Get()
            .Instantiate(numberPopPrefab, at)
            .OnComplete(this, [](const Engine::Ref<Engine::Object>& pop) {
                if (!pop) return;
                pop->SetRotation(static_cast<float>(Engine::Random::Range(0, 359)));
                pop->SetLocalScale(glm::vec3(Engine::Random::Range(0.5f, 0.75f)));
            });
    }
    if (canvasGroup) canvasGroup->alpha = 1;
    // Back to full size first, so a pulse cut short by disabling does not become the base of the
    // next.
    object().SetLocalScale(glm::vec3(1));
    Engine::Tween::PunchScale(object(), glm::vec3(punchScale), duration, 0, 0);
}

void ImageFlashController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(image));
    fields.Optional(FIELD(onColor));
    fields.Optional(FIELD(offColor));
    fields.State(FIELD(isOn));
}

void ImageFlashController::StartFlash(float intervalStart, float intervalEnd, float rate) {
    object().SetActive(true);
    if (image) image->color = onColor;
    isOn = true;
    StopRoutine(flashRoutine);
    flashRoutine = StartRoutine(Flash(intervalStart, intervalEnd, rate));
}

Engine::Routine ImageFlashController::Flash(float intervalStart, float intervalEnd, float rate) {
    float p = 0, timer = 0;
    for (;;) {
        co_await Engine::NextFrame{};
        if (p > 1) break;
        const float step = Engine::Time::Delta() * rate;
        p += step;
        timer += step;
        // p and timer both advance by delta times rate, so the thresholds are fractions of the
        // whole flash. With 0.2 to 0.1 at rate 0.5, the threshold halfway through is 0.15, which
        // lasts 0.3 seconds. A rate of 0 never moves p, and the loop then runs until StopFlash.
        const float threshold = intervalStart + (intervalEnd - intervalStart) * std::clamp(p, 0.0f, 1.0f);
        if (timer >= threshold) {
            isOn = !isOn;
            if (image) image->color = isOn ? onColor : offColor;
            timer = 0;
        }
    }
    if (image) image->color = offColor;
}

void ImageFlashController::StopFlash() {
    StopRoutine(flashRoutine);
    object().SetActive(false);
    if (image) image->color = offColor;
    isOn = false;
}

void TextFlashController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(text));
    fields.Optional(FIELD(initFlashRate));
    fields.Optional(FIELD(minFlashRate));
    fields.Optional(FIELD(flashRateIncrease));
    fields.Optional(FIELD(onColor));
    fields.Optional(FIELD(offColor));
    fields.State(FIELD(IsOn));
}

void TextFlashController::StartFlash() {
    isVisible = true;
    IsOn = true;
    timer = currentFlashRate = initFlashRate;
}

void TextFlashController::StopFlash() {
    // Stopping leaves the text readable in its on colour, where the image ends on its off colour.
    if (text) text->color = onColor;
    IsOn = false;
}

void TextFlashController::OnUpdate() {
    if (!IsOn) return;
    timer -= Engine::Time::Delta();
    if (timer > 0) return;
    // With the default values the intervals run 0.2, 0.18, 0.16 and so on down to 0.02 seconds.
    // The restart drops any overshoot, so a long frame flips the text once at most.
    currentFlashRate = std::clamp(currentFlashRate + flashRateIncrease, minFlashRate, 10.0f);
    timer = currentFlashRate;
    isVisible = !isVisible;
    if (text) text->color = isVisible ? onColor : offColor;
}

}  // namespace Kiro::UI
