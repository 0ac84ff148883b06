/*
 * Ends the marker's life by whichever comes first, the real-time timer begun in OnStart or the
 * position test in OnUpdate. Both paths finish in Release, and OnUpdate stops the timer before it
 * releases. Duration and limit come from the game's data, with fixed fallbacks when the game
 * service or its data is absent.
 */
#include "creatures/enemies/WarningSignController.h"

#include "core/game/GameData.h"
#include "core/game/IGame.h"
#include "core/services/ServiceLocator.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"

namespace Kiro::Enemies {

REGISTER_COMPONENT(WarningSignController, "Kiro.Enemies.WarningSignController");

using ZUB::Common::ServiceLocator::ServiceLocator;

void WarningSignController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(yOffset));
    fields.Required(FIELD(offsetTrans));
}

void WarningSignController::OnCreate() {
    gameCtrl = ServiceLocator::Find<Game::IGame>();
    if (offsetTrans) {
        // Replaces the height alone; x and z keep the values they had.
        const glm::vec3 at = offsetTrans->LocalPosition();
        offsetTrans->SetLocalPosition({at.x, yOffset, at.z});
    }
    cam = Engine::Ref<Engine::Camera>(Engine::Camera::Main());
}

void WarningSignController::OnStart() {
    auto data = gameCtrl ? gameCtrl->Data() : nullptr;
    removal = StartRoutine(ReleaseAfter(data ? data->enemyWarningDuration : 3));
}

void WarningSignController::OnUpdate() {
    // Without a main camera only the timer can remove the marker.
    if (!cam) return;
    auto data = gameCtrl ? gameCtrl->Data() : nullptr;
    const float disableAt = data ? data->enemyWarningDisableAtScreenDist : 0.65f;
    // With the fallback of 0.65, a marker at viewport x 0.70 stays and one at 0.64 goes.
    if (cam->WorldToViewportPoint(object().Position()).x < disableAt) {
        removal.Stop();
        Release();
    }
}

Engine::Routine WarningSignController::ReleaseAfter(float seconds) {
    co_await Engine::WaitRealtime{seconds};
    Release();
}

void WarningSignController::Release() {
    if (!object().IsBeingDestroyed()) Engine::Assets::Get().ReleaseInstance(object());
}

}  // namespace Kiro::Enemies
