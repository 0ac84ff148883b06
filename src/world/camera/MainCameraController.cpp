#include "world/camera/MainCameraController.h"

#include "core/events/IEvent.h"
#include "core/fsm/FSM_StateManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/render/Camera.h"
#include "engine/render/particles/ParticleSystem.h"
#include "rider/player/IPlayer.h"
#include "world/camera/MainCameraData.h"
#include "world/level/ILevel.h"

namespace Kiro::CameraControl {

using ZUB::Common::ServiceLocator::ServiceLocator;

REGISTER_COMPONENT(MainCameraController, "Kiro.CameraControl.MainCameraController");

void MainCameraController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(fsm));
    fields.Required(FIELD(data));
    fields.Required(FIELD(cam));
    fields.Optional(FIELD(confettiFX));
    fields.Optional(FIELD(defaultPos));
}

void MainCameraController::OnCreate() {
    eventCtrl = ServiceLocator::Find<Events::IEvent>();
    object().SetPosition(defaultPos);
}

void MainCameraController::Initialize(Engine::Ref<Level::ILevel> levelCtrl) {
    LevelCtrl = levelCtrl;
    if (!fsm) return;
    fsm->object().SetActive(true);
    fsm->SetEnabled(true);
}

}  // namespace Kiro::CameraControl
