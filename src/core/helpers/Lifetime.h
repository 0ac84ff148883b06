#pragma once
// Objects that remove or switch off themselves.

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Engine {
class Animator;
}

namespace ZUB_Core::Utilities {

/// Releases its object's instance `destroyAfter` game seconds after each enable.
class DestroyAfterTime : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    float destroyAfter = 1;

protected:
    void OnEnable() override;

private:
    Engine::Routine DestroyLater();
};

/// Switches its object off once the animation below it has played its current state.
class DisableAfterAnimIsDone : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    std::string animName;  // for the designer's eye only

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;
    Engine::Ref<Engine::Animator> anim;
};

}  // namespace ZUB_Core::Utilities
