#pragma once
// Keeps an element's sides inside the device's safe area (clear of notches), following it as it changes.
// Only the horizontal edges move.
//
//     PinToSafeArea: {}

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class RectTransform;
}

namespace Kiro::UI {

class PinToSafeArea : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void ApplySafeArea();

    /// x, y, width, height in pixels; all zero until the first apply.
    glm::vec4 lastSafeArea{0};

private:
    void OnStart() override;
    void OnUpdate() override;

    Engine::Ref<Engine::RectTransform> parentRectTransform;
};

}  // namespace Kiro::UI
