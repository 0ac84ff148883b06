/*
 * Flies a score label from where it stands to a fixed point of the viewport. SetInfo takes the
 * current position as the start, so the label has to be placed before that call. It also sets the
 * text and size and raises the flag that lets OnUpdate work; OnUpdate then advances the progress
 * until it reaches 1 and releases the instance.
 */
#include "screens/run/ScoreEffect.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/game/ILevelCollector.h"
#include "core/services/ServiceLocator.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/text/TextRenderer.h"
#include "engine/time/Time.h"

namespace Kiro::UI {

REGISTER_COMPONENT(ScoreEffect, "Kiro.UI.ScoreEffect");

void ScoreEffect::Describe(Engine::Fields& fields) {
    fields.Optional(FIELD(screenPos));
    fields.Optional(FIELD(speed));
    fields.Required(FIELD(scoreText));
    fields.Optional(FIELD(scoreRange));
    fields.Optional(FIELD(scaleRange));
    fields.Optional(FIELD(moveCurve));
    fields.State(FIELD(scoreValue));
    fields.State(FIELD(moveLerp));
}

void ScoreEffect::OnCreate() {
    levelCollector = ZUB::Common::ServiceLocator::ServiceLocator::Find<Game::ILevelCollector>();
    cam = Engine::Camera::Main();
}

void ScoreEffect::SetInfo(Engine::Ref<Engine::Object> follow, int value) {
    transToFollow = follow;
    scoreValue = value;
    // Without a collector the plain value is shown. Fractions round up: 3 at a multiplier of 1.5
    // gives 4.5 and reads 5.
    const float multiplier = levelCollector ? levelCollector->CollectedMultiplier() : 1;
    if (scoreText)
        scoreText->text = std::to_string(static_cast<int>(std::ceil(multiplier * static_cast<float>(value))));
    const float span = scoreRange.y - scoreRange.x;
    // Size follows the plain value, not the multiplied one. With the default ranges, 4 gives (4 -
    // 1) / 9 = 0.33 and a scale of 1.2, while 25 is clamped to 1.6. An empty range would divide by
    // zero, so it takes the smallest size.
    const float f = span != 0 ? std::clamp((static_cast<float>(value) - scoreRange.x) / span, 0.0f, 1.0f) : 0;
    object().SetLocalScale(glm::vec3(scaleRange.x + (scaleRange.y - scaleRange.x) * f));
    moveLerp = 0;
    sourcePos = object().Position();
    targetPos = TargetPos();
    flying = true;
}

glm::vec3 ScoreEffect::TargetPos() const {
    // With no camera the target equals the start, so the label stays in place until its time is
    // up.
    if (!cam) return sourcePos;
    const float depth = std::abs(object().Position().z - cam->object().Position().z);
    return cam->ViewportToWorldPoint({screenPos.x, screenPos.y, depth});
}

void ScoreEffect::OnUpdate() {
    if (!flying) return;
    moveLerp += Engine::Time::Delta() * speed;
    // Worked out anew each frame because the world position behind a viewport point moves with the
    // camera; a target fixed at the start would slide away from its place on the screen.
    targetPos = TargetPos();
    const float c = moveCurve.Evaluate(moveLerp);
    object().SetPosition(sourcePos + (targetPos - sourcePos) * c);
    // At a speed of 2 this is reached after half a second. The flag is lowered before the release,
    // so a further update cannot release the instance twice.
    if (moveLerp >= 1) {
        flying = false;
        Engine::Assets::Get().ReleaseInstance(object());
    }
}

}  // namespace Kiro::UI
