/*
 * Keeps a row of icons in line with the rider's health. A spawn or a health gain destroys the row
 * and makes it anew from the current health; a hit re-reads the row's live icons and detaches the
 * last ones, which fade out on their own. Spawns and hits come from the event service, health
 * gains from the followed rider itself, so that subscription moves with the rider.
 */
#include "screens/run/HealthBarController.h"

#include "core/events/IEvent.h"
#include "core/services/ServiceLocator.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Fade.h"
#include "engine/ui/Image.h"
#include "rider/player/IPlayer.h"

namespace Kiro::UI {

REGISTER_COMPONENT(HealthBarController, "Kiro.UI.HealthBarController");

void HealthBarController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(iconContainerTrans));
    fields.Required(FIELD(iconPrefab));
}

void HealthBarController::OnCreate() {
    eventCtrl = ZUB::Common::ServiceLocator::ServiceLocator::Find<Events::IEvent>();
}

void HealthBarController::OnEnable() {
    if (!eventCtrl) return;
    eventCtrl->PlayerHit().Subscribe(this, &HealthBarController::OnPlayerRemoveHealth);
    eventCtrl->PlayerSpawned().Subscribe(this, &HealthBarController::OnPlayerSpawned);
    eventCtrl->PlayerDied().Subscribe(this, &HealthBarController::OnPlayerDied);
}

void HealthBarController::OnDisable() {
    if (eventCtrl) {
        eventCtrl->PlayerHit().Unsubscribe(this, &HealthBarController::OnPlayerRemoveHealth);
        eventCtrl->PlayerSpawned().Unsubscribe(this, &HealthBarController::OnPlayerSpawned);
        eventCtrl->PlayerDied().Unsubscribe(this, &HealthBarController::OnPlayerDied);
    }
    // Letting go of the rider also ends the PlayerAddHealth subscription; without this a disabled
    // bar would still rebuild its row.
    Follow({});
}

void HealthBarController::Follow(Engine::Ref<Player::IPlayer> rider) {
    // The old rider is left before the new one is stored, so the bar listens to one rider at a
    // time; an empty ref just lets go.
    if (player) player->PlayerAddHealth.Unsubscribe(this, &HealthBarController::OnPlayerAddHealth);
    player = rider;
    if (player) player->PlayerAddHealth.Subscribe(this, &HealthBarController::OnPlayerAddHealth);
}

void HealthBarController::OnPlayerSpawned(Engine::Ref<Player::IPlayer> spawned) {
    Follow(spawned);
    EmptyIconContainer();
    UpdateIconContainer();
}

void HealthBarController::OnPlayerAddHealth(int /*value*/) {
    EmptyIconContainer();
    UpdateIconContainer();
}

// The rider stays followed through its death: a revive gives its health back through PlayerAddHealth,
// and the row must show it again.
void HealthBarController::OnPlayerDied(Engine::Ref<Player::IPlayer> /*deadPlayer*/) {}

void HealthBarController::EmptyIconContainer() {
    if (!iconContainerTrans) return;
    for (auto& child : iconContainerTrans->Children()) child->Destroy();
}

void HealthBarController::UpdateIconContainer() {
    currentHealthIcons.clear();
    if (!player || !iconContainerTrans || iconPrefab.Path().empty()) return;
    for (int i = 0; i < player->CurrentHealth(); ++i) {
        auto icon =
            Engine::Assets::Get().InstantiateNow(iconPrefab.Path(), {iconContainerTrans, {}, 0, false});
        if (!icon) continue;
        if (auto* image = icon->GetComponentInChildren<Engine::Image>())
            currentHealthIcons.emplace_back(image);
    }
}

Engine::Ref<Engine::Image> HealthBarController::GetIcon(int i) const {
    // Counts from the end of the row: with 3 icons, 0 gives index 2 and 2 gives index 0, while 3
    // gives -1 and so an empty ref.
    const int index = static_cast<int>(currentHealthIcons.size()) - 1 - i;
    if (index < 0) return {};
    return currentHealthIcons[static_cast<std::size_t>(index)];
}

void HealthBarController::OnPlayerRemoveHealth(Engine::Ref<Player::IPlayer> /*hitPlayer*/, int hitValue,
                                               Player::PlayerHitType /*hitType*/) {
    if (!iconContainerTrans) return;
    // The icons still in the row: those fading out have left it, those destroyed this frame are going.
    currentHealthIcons.clear();
    for (auto* image : iconContainerTrans->GetComponentsInChildren<Engine::Image>())
        if (image->IsActiveAndEnabled() && !image->object().IsBeingDestroyed())
            currentHealthIcons.emplace_back(image);
    // Picked in full before the first is removed, since GetIcon counts from the list's size.
    // Erasing in the same loop, a hit of 2 on 3 icons would take index 2, then index 0, and leave
    // the middle one. A hit larger than the row takes what is there.
    std::vector<Engine::Ref<Engine::Image>> leaving;
    for (int i = 0; i < hitValue; ++i)
        if (auto icon = GetIcon(i)) leaving.push_back(icon);
    for (auto& icon : leaving) {
        auto& o = icon->object();
        // Out of the row at once but in the same place on screen, so the next hit does not find it
        // while it fades.
        o.SetParent(iconContainerTrans->ParentRef(), true);
        icon->color = Engine::Color{1, 0, 0, 1};
        // The object may go with the screen during the one-second fade, so the ref is tested
        // before destroying.
        Engine::Fade::Alpha(*icon, 0, 1).OnComplete([target = Engine::Ref<Engine::Object>(&o)] {
            if (target) target->Destroy();
        });
        std::erase(currentHealthIcons, icon);
    }
}

}  // namespace Kiro::UI
