/*
 * Advances a looping phase each update and uses the curve's value at that phase to blend the
 * sprite's alpha from onValue to offValue.
 */
#include "world/sprites/SpriteFaderController.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

namespace Kiro::Sprites {

REGISTER_COMPONENT(SpriteFaderController, "Kiro.Sprites.SpriteFaderController");

void SpriteFaderController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(onValue));
    fields.Optional(FIELD(offValue));
    fields.Optional(FIELD(fadeCurve));
    fields.Optional(FIELD(fadeSpeed));
    fields.State(FIELD(lerpValue));
}

void SpriteFaderController::OnCreate() { sprite = GetComponent<Engine::SpriteRenderer>(); }

void SpriteFaderController::OnUpdate() {
    const float phase = lerpValue + Engine::Time::Delta() * fadeSpeed;
    // Keeps only the fraction, so 0.9 + 0.2 wraps to 0.1. A negative fadeSpeed works too: -0.1
    // becomes 0.9.
    lerpValue = std::clamp(phase - std::floor(phase), 0.0f, 1.0f);
    if (!sprite) return;
    // A curve value of 0 gives onValue and 1 gives offValue; values outside that range are
    // clamped.
    sprite->color.a = onValue + (offValue - onValue) * std::clamp(fadeCurve.Evaluate(lerpValue), 0.0f, 1.0f);
}

}  // namespace Kiro::Sprites
