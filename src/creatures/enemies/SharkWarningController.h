#pragma once
// The arrow at the screen's edge that points at the shark while it waits off screen to attack; it goes
// after its time.

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Engine {
class Camera;
}

namespace Kiro::Enemies {

class SharkWarningController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void ShowWarning(Engine::Ref<Engine::Object> transToFollow, float warningTime);

    /// The part that turns to point.
    Engine::Ref<Engine::Object> arrowRot;

protected:
    void OnLateUpdate() override;

private:
    Engine::Routine ReleaseAfter(float seconds);

    Engine::Ref<Engine::Object> transToFollow;
    Engine::Ref<Engine::Camera> mainCam;
};

}  // namespace Kiro::Enemies
