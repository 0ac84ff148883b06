#pragma once
// Small effects for the run's interface: a pop-and-pulse for a score object, and blinking for an image
// (intervals running from one length to another over the flash) and for a text (speeding up). Nothing in
// the game starts the flashes; a template can.

#include "engine/assets/Assets.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace Engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine

namespace Kiro::UI {

/// Each time its object is enabled: a pop effect at `sourcePos`, turned and sized at random, and one
/// scale pulse of the object.
class AnimatePickupScore : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::TemplateRef numberPopPrefab;
    float duration = 0.3f;    // seconds of the pulse
    float punchScale = 0.3f;  // added to the scale at the pulse's height
    glm::vec3 sourcePos{0};   // world point of the pop effect

private:
    void OnCreate() override;
    void OnEnable() override;

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
};

class ImageFlashController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Blinks for about 1 / rate seconds, the intervals going from `intervalStart` to `intervalEnd` (in
    /// the same scaled units); ends on the off colour.
    void StartFlash(float intervalStart, float intervalEnd, float rate);
    void StopFlash();
    bool IsOn() const { return isOn; }

    Engine::Ref<Engine::Image> image;
    Engine::Color onColor = Engine::Color::White();
    Engine::Color offColor = Engine::Color::Clear();

private:
    Engine::Routine Flash(float intervalStart, float intervalEnd, float rate);

    bool isOn = false;
    Engine::RoutineHandle flashRoutine;
};

class TextFlashController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void StartFlash();
    void StopFlash();
    bool IsOn = false;
    bool IsVisible() const { return isVisible; }

    Engine::Ref<Engine::Text> text;
    float initFlashRate = 0.2f;        // seconds of the first interval
    float minFlashRate = 0.02f;        // the shortest interval
    float flashRateIncrease = -0.02f;  // added to the interval at each toggle
    Engine::Color onColor = Engine::Color::White();
    Engine::Color offColor = Engine::Color::Clear();

private:
    void OnUpdate() override;

    float timer = 0;
    float currentFlashRate = 0;
    bool isVisible = false;
};

}  // namespace Kiro::UI
