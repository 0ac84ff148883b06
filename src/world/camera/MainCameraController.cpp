#include "world/camera/MainCameraController.h"

#include "core/events/IEvent.h"
#include "core/fsm/FSM_StateManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/render/Camera.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "rider/player/IPlayer.h"
#include "world/camera/MainCameraData.h"
#include "world/level/ILevel.h"

namespace Kiro::CameraControl {

using ZUB::Common::ServiceLocator::ServiceLocator;

REGISTER_COMPONENT(MainCameraController, "Kiro.CameraControl.MainCameraController");

namespace {
constexpr float ShakeSeconds = 0.3f;
constexpr float ShakeStrength = 0.25f;  // world units
constexpr int ShakeVibrato = 10;
constexpr float ShakeRandomness = 90;  // degrees
}  // namespace

void MainCameraController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(fsm));
    fields.Required(FIELD(data));
    fields.Required(FIELD(cam));
    fields.Optional(FIELD(confettiFX));
    fields.Optional(FIELD(defaultPos));
    fields.State(FIELD(Player));
    fields.State(FIELD(LevelCtrl));
}

void MainCameraController::OnCreate() {
    eventCtrl = ServiceLocator::Find<Events::IEvent>();
    if (cam) lensRest = cam->object().LocalPosition();
    MoveTo(defaultPos);
}

void MainCameraController::Initialize(Engine::Ref<Level::ILevel> levelCtrl) {
    LevelCtrl = levelCtrl;
    if (!fsm) return;
    fsm->object().SetActive(true);
    fsm->SetEnabled(true);
}

glm::vec3 MainCameraController::Position() const { return stepping ? stepPos : object().Position(); }

void MainCameraController::MoveTo(glm::vec3 position) {
    stepping = false;
    object().SetPosition(position);
}

void MainCameraController::StepTo(glm::vec3 position) {
    lastStepPos = stepping ? stepPos : object().Position();
    stepPos = position;
    stepping = true;
    lastStepTime = Engine::Time::Now();
}

// The camera moves in physics steps but is drawn every frame: between its last two steps, as the
// rider's body is, so that neither judders against the other. Once the steps stop moving it (an idle
// state), it rests where the last one put it.
void MainCameraController::OnLateUpdate() {
    if (!stepping) return;
    if (Engine::Time::Now() - lastStepTime > 2 * Engine::Time::FixedStep) lastStepPos = stepPos;
    // Written from the last step, so that a camera at rest stays exactly where it is.
    object().SetPosition(lastStepPos + (stepPos - lastStepPos) * Engine::Time::FixedInterpolation());
}

void MainCameraController::Shake() {
    if (!cam) return;
    Engine::Object& shaken = cam->object();
    // The lens shakes about its place on the rig; a shake on top of a shake starts from that place.
    if (&shaken != &object()) {
        Engine::Tween::Kill(shaken);
        shaken.SetLocalPosition(lensRest);
    }
    Engine::Tween::ShakePosition(shaken, ShakeSeconds, glm::vec3(ShakeStrength), ShakeVibrato,
                                 ShakeRandomness, true);
}

}  // namespace Kiro::CameraControl
