/*
 * Fades a streaks sprite in when the level's fast-forward begins and out when it ends, and empties
 * the background containers on request. The event service is looked up once at creation; without
 * it the enable and disable steps do nothing and the streaks are never triggered by events. Both
 * fades work on the same sprite, so each stops the other before it starts.
 */
#include "core/helpers/EnvironmentController.h"

#include "core/events/IEvent.h"
#include "core/services/ServiceLocator.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace Kiro::Environment {

REGISTER_COMPONENT(EnvironmentController, "Kiro.Environment.EnvironmentController");

void EnvironmentController::Describe(Engine::Fields& fields) {
    fields.Optional(FIELD(underwaterBg));
    fields.Optional(FIELD(underwaterFg));
    fields.Optional(FIELD(skyBg));
    fields.Optional(FIELD(skyFg));
    fields.Optional(FIELD(streaksSprite));
}

void EnvironmentController::OnCreate() {
    auto* registry = ZUB::Common::ServiceLocator::ServiceLocator::Current();
    if (registry && registry->HasService<Kiro::Events::IEvent>())
        eventCtrl = registry->Get<Kiro::Events::IEvent>();
}

void EnvironmentController::OnEnable() {
    if (!eventCtrl) return;
    eventCtrl->LevelFastForwardEntered().Subscribe(this, &EnvironmentController::OnFastForwardEntered);
    eventCtrl->LevelFastForwardExited().Subscribe(this, &EnvironmentController::OnFastForwardExited);
}

// Mirrors OnEnable, so that a disabled controller gets no events and enabling it again does not
// subscribe it twice.
void EnvironmentController::OnDisable() {
    if (!eventCtrl) return;
    eventCtrl->LevelFastForwardEntered().Unsubscribe(this, &EnvironmentController::OnFastForwardEntered);
    eventCtrl->LevelFastForwardExited().Unsubscribe(this, &EnvironmentController::OnFastForwardExited);
}

void EnvironmentController::SetStreaksAlpha(float alpha) {
    if (streaksSprite) streaksSprite->color.a = alpha;
}

void EnvironmentController::OnFastForwardEntered() {
    if (!streaksSprite) return;
    // A fade-out still running would go on writing the alpha against this fade-in.
    Engine::Tween::Kill(*streaksSprite);
    // Made transparent before it is switched on, so the sprite does not show at an old alpha
    // first.
    streaksSprite->color = Engine::Color{1, 1, 1, 0};
    streaksSprite->object().SetActive(true);
    Engine::Tween::Value<float>(*streaksSprite, 0, 1, 1, [this](float a) { SetStreaksAlpha(a); });
}

void EnvironmentController::OnFastForwardExited() {
    if (!streaksSprite) return;
    Engine::Tween::Kill(*streaksSprite);
    // The fade-out starts from full alpha even if the fade-in had got only halfway.
    streaksSprite->color = Engine::Color{1, 1, 1, 1};
    // The completion step holds its own reference and tests it, as the sprite may be gone by the
    // time the fade ends.
    Engine::Ref<Engine::SpriteRenderer> streaks = streaksSprite;
    Engine::Tween::Value<float>(*streaksSprite, 1, 0, 1, [this](float a) {
        SetStreaksAlpha(a);
    }).OnComplete(*streaksSprite, [streaks] {
        if (streaks) streaks->object().SetActive(false);
    });
}

void EnvironmentController::Clear() {
    // Empties the containers but keeps them, so they can be filled again; one that is not set is
    // skipped.
    for (auto& container : {underwaterBg, underwaterFg, skyBg, skyFg}) {
        if (!container) continue;
        // Children go as they are released: walk from the last.
        for (std::size_t i = container->ChildCount(); i-- > 0;)
            Engine::Assets::Get().ReleaseInstance(container->Child(i));
    }
}

}  // namespace Kiro::Environment
