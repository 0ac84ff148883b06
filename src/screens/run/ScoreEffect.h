#pragma once
// The flying score label that a collected pickup spawns where it was taken: it shows the value times the
// run's multiplier, sized by the value, and flies to its point on the screen, then releases itself.
// Pickups create it from their `scoreEffect` template and call SetInfo once it has arrived.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Curve.h"

namespace Engine {
class Camera;
class TextRenderer;
}  // namespace Engine
namespace Kiro::Game {
class ILevelCollector;
}

namespace Kiro::UI {

class ScoreEffect : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Starts the flight; `transToFollow` is kept and does not move the label.
    void SetInfo(Engine::Ref<Engine::Object> transToFollow, int value);

private:
    void OnCreate() override;
    void OnUpdate() override;
    glm::vec3 TargetPos() const;

    glm::vec2 screenPos{0.05f, 0.93f};  // viewport point the label flies to
    float speed = 1;                    // flight progress per second
    Engine::Ref<Engine::TextRenderer> scoreText;
    glm::vec2 scoreRange{1, 10};  // values shown at the smallest and the largest size
    glm::vec2 scaleRange{1, 1.6f};
    Engine::Curve moveCurve;
    Engine::Ref<Engine::Object> transToFollow;
    Engine::Ref<Game::ILevelCollector> levelCollector;
    glm::vec3 sourcePos{0}, targetPos{0};
    int scoreValue = 0;
    float moveLerp = 0;
    bool flying = false;
    Engine::Ref<Engine::Camera> cam;
};

}  // namespace Kiro::UI
