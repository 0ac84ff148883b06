/*
 * Keeps this object's sorting order equal to that of the last spawned rider: the spawn event,
 * heard while the component is enabled, supplies the rider, and the frame update copies the order
 * over.
 */
#include "rider/player/PlayerRenderTexture.h"

#include "core/events/IEvent.h"
#include "core/services/ServiceLocator.h"
#include "engine/render/Draw.h"
#include "rider/player/IPlayer.h"

namespace Kiro::Player {

REGISTER_COMPONENT(PlayerRenderTexture, "Kiro.Player.PlayerRenderTexture");

void PlayerRenderTexture::OnCreate() {
    eventCtrl = ZUB::Common::ServiceLocator::ServiceLocator::Find<Events::IEvent>();
    sortingGroup = Engine::Ref<Engine::SortingGroup>(GetComponent<Engine::SortingGroup>());
}

void PlayerRenderTexture::OnEnable() {
    if (eventCtrl) eventCtrl->PlayerSpawned().Subscribe(this, &PlayerRenderTexture::OnPlayerSpawned);
}

void PlayerRenderTexture::OnDisable() {
    if (eventCtrl) eventCtrl->PlayerSpawned().Unsubscribe(this, &PlayerRenderTexture::OnPlayerSpawned);
}

void PlayerRenderTexture::OnPlayerSpawned(Engine::Ref<IPlayer> spawned) { player = spawned; }

void PlayerRenderTexture::OnUpdate() {
    if (!player || !sortingGroup) return;
    // Copied on every update, so a change of the rider's order during the ride shows here too; a
    // rider without a group leaves the last order in place.
    if (auto group = player->SortingGroupCtrl()) sortingGroup->sortingOrder = group->sortingOrder;
}

}  // namespace Kiro::Player
