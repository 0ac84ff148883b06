/*
 * Gives out the four containers by reference so that others can fill them, while the streaks are
 * driven from inside by the fast-forward handlers.
 */
#pragma once
// The level's background containers and the streaks shown while the run fast-forwards.

#include "engine/scene/Component.h"

namespace Engine {
class SpriteRenderer;
}
namespace Kiro::Events {
class IEvent;
}

namespace Kiro::Environment {

class EnvironmentController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Object> UnderwaterBg() const { return underwaterBg; }
    Engine::Ref<Engine::Object> UnderwaterFg() const { return underwaterFg; }
    Engine::Ref<Engine::Object> SkyBg() const { return skyBg; }
    Engine::Ref<Engine::Object> SkyFg() const { return skyFg; }

    /// Releases every background instance in the four containers.
    void Clear();

    // Any of the four may be empty, and the getters then return an empty reference.
    Engine::Ref<Engine::Object> underwaterBg;
    Engine::Ref<Engine::Object> underwaterFg;
    Engine::Ref<Engine::Object> skyBg;
    Engine::Ref<Engine::Object> skyFg;
    // Its object is switched on when fast-forward starts and off once the fade-out is complete.
    Engine::Ref<Engine::SpriteRenderer> streaksSprite;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFastForwardEntered();
    void OnFastForwardExited();
    void SetStreaksAlpha(float alpha);

    // Set in OnCreate if the service is registered by then, and needed by both OnEnable and
    // OnDisable.
    Engine::Ref<Kiro::Events::IEvent> eventCtrl;
};

}  // namespace Kiro::Environment
