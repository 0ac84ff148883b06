/*
 * Blinks the rider's renderers through a shader value. Each spawn event refills the renderer list,
 * and the flash routine writes to whatever the list holds at each toggle, so a spawn during a
 * flash redirects it to the new renderers.
 */
#include "rider/player/PlayerFlashController.h"

#include <algorithm>

#include "core/events/IEvent.h"
#include "core/services/ServiceLocator.h"
#include "engine/render/Draw.h"
#include "engine/time/Time.h"

namespace Kiro::Player {

REGISTER_COMPONENT(PlayerFlashController, "Kiro.Player.PlayerFlashController");

using ZUB::Common::ServiceLocator::ServiceLocator;

void PlayerFlashController::OnCreate() { eventCtrl = ServiceLocator::Find<Events::IEvent>(); }

void PlayerFlashController::OnEnable() {
    if (eventCtrl) eventCtrl->PlayerSpawned().Subscribe(this, &PlayerFlashController::OnPlayerSpawned);
}

void PlayerFlashController::OnDisable() {
    if (eventCtrl) eventCtrl->PlayerSpawned().Unsubscribe(this, &PlayerFlashController::OnPlayerSpawned);
}

void PlayerFlashController::OnPlayerSpawned(Engine::Ref<IPlayer>) {
    allFlashMaterials.clear();
    for (auto* renderer : object().GetComponentsInChildren<Engine::Renderer>(true))
        allFlashMaterials.emplace_back(renderer);
}

void PlayerFlashController::SetAll(int on) {
    for (auto& renderer : allFlashMaterials)
        if (renderer) renderer->properties.SetInt("_FlashOn", on);
}

Engine::Routine PlayerFlashController::FlashPayer(float duration, float startInterval, float endInterval) {
    SetAll(1);
    bool on = false;
    float progress = 0;
    float timer = 0;
    while (progress <= 1) {
        float dt = Engine::Time::Delta();
        progress += dt / duration;
        timer += dt / duration;
        // Timer and interval are both fractions of the duration. With duration 2, startInterval
        // 0.2 and endInterval 0.05, halfway through the threshold is 0.125, or 0.25 seconds.
        if (timer >= startInterval + (endInterval - startInterval) * std::clamp(progress, 0.0f, 1.0f)) {
            SetAll(on ? 0 : 1);
            on = !on;
            // Resetting drops the overshoot, so a frame toggles at most once.
            timer = 0;
        }
        co_await Engine::NextFrame{};
    }
    // Ends unlit, whichever phase the last toggle left.
    SetAll(0);
}

}  // namespace Kiro::Player
