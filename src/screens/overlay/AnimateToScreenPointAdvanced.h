#pragma once
// A collected icon that flies to a point when it is activated, in real time, and then either waits,
// inactive, for its next flight or releases its instance.
//
//     AnimateToScreenPointAdvanced: {duration: 0.6, resetAfterAnim: true}

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Kiro::UI {

class AnimateToScreenPointAdvanced : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void SetTarget(glm::vec3 target) { targetPos = target; }
    void SetDelay(float seconds) { delay = seconds; }
    /// Sends every icon below `container`, inactive ones included, to `target`, each `interval` seconds
    /// of real time after the one before.
    static void LaunchAll(Engine::Object& container, glm::vec3 target, float interval);

    /// World position the flight ends at; set by whoever starts it.
    glm::vec3 targetPos{0};
    /// Seconds of real time in flight.
    float duration = 0.5f;
    /// Back to where it started, and off, after the flight; else the instance is released.
    bool resetAfterAnim = true;
    /// Real seconds between activation and take-off; set by whoever starts it.
    float delay = 0;
    glm::vec3 origPos{0};

private:
    void OnEnable() override;
    Engine::Routine Fly();
};

}  // namespace Kiro::UI
