#pragma once
// Fades its sprite's opacity between two values along a looping curve.

#include "engine/scene/Component.h"
#include "engine/tween/Curve.h"

namespace Engine {
class SpriteRenderer;
}

namespace Kiro::Sprites {

class SpriteFaderController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    float onValue = 1;
    float offValue = 0;
    Engine::Curve fadeCurve;
    float fadeSpeed = 1;  // cycles per second

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    float lerpValue = 0;  // phase, 0..1
    Engine::Ref<Engine::SpriteRenderer> sprite;
};

}  // namespace Kiro::Sprites
