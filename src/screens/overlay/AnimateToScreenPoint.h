#pragma once
// An element that, once enabled, swells and flies to a point of the screen in game time, then releases
// its instance.
//
//     AnimateToScreenPoint: {floatToScreenPoint: [0.5, 0.9], duration: 0.6}

#include "engine/scene/Component.h"

namespace Kiro::UI {

class AnimateToScreenPoint : public Engine::Component {
public:
    static constexpr float PunchTime = 0.4f;  // seconds of the swell

    void Describe(Engine::Fields& fields) override;

    /// Viewport point, 0..1 from the lower left.
    glm::vec2 floatToScreenPoint{0.5f, 0.5f};
    /// Game seconds of the flight.
    float duration = 0.5f;

private:
    void OnEnable() override;
};

}  // namespace Kiro::UI
