/*
 * Switches a sorting group between its own order and a zone's order, depending on which collider's
 * bottom is higher. Entering a zone stores its collider and order, OnUpdate compares the two
 * colliders while a zone is stored, and leaving restores origOrder. That makes origOrder the value
 * to protect: it must be read before a zone's order is applied to the group.
 */
#include "world/sprites/SpriteOrderChangeListener.h"

#include "core/events/IEvent.h"
#include "core/services/ServiceLocator.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Draw.h"
#include "rider/player/IPlayer.h"

namespace Kiro::Sprites {

REGISTER_COMPONENT(SpriteOrderChangeListener, "Kiro.Sprites.SpriteOrderChangeListener");

using ZUB::Common::ServiceLocator::ServiceLocator;

void SpriteOrderChangeListener::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(isPlayer));
    fields.Optional(FIELD(sortingGroupToChange));
    fields.State(FIELD(origOrder));
    fields.State(FIELD(newOrder));
}

void SpriteOrderChangeListener::OnCreate() {
    eventCtrl = ServiceLocator::Find<Events::IEvent>();
    thisColl = GetComponent<Engine::Collider2D>();
}

void SpriteOrderChangeListener::OnEnable() {
    if (eventCtrl) eventCtrl->PlayerSpawned().Subscribe(this, &SpriteOrderChangeListener::OnPlayerSpawned);
}

void SpriteOrderChangeListener::OnDisable() {
    if (eventCtrl) eventCtrl->PlayerSpawned().Unsubscribe(this, &SpriteOrderChangeListener::OnPlayerSpawned);
}

void SpriteOrderChangeListener::OnStart() {
    if (sortingGroupToChange) origOrder = sortingGroupToChange->sortingOrder;
}

// The rider's group replaces the one set before, so origOrder is read again; the value from
// OnStart belonged to the old group.
void SpriteOrderChangeListener::OnPlayerSpawned(Engine::Ref<Kiro::Player::IPlayer> player) {
    if (!isPlayer || !player) return;
    sortingGroupToChange = player->SortingGroupCtrl();
    if (sortingGroupToChange) origOrder = sortingGroupToChange->sortingOrder;
}

void SpriteOrderChangeListener::EnteredOrderChange(Engine::Ref<Engine::Collider2D> zone, int newSortOrder) {
    otherColl = zone;
    newOrder = newSortOrder;
}

// The zone is cleared so that OnUpdate stops comparing and cannot put the zone's order back after
// the restore.
void SpriteOrderChangeListener::ExitedOrderChange() {
    otherColl = nullptr;
    ChangeBackToOriginalOrder();
}

void SpriteOrderChangeListener::OnUpdate() {
    if (otherColl) UpdateSortingOrder();
}

void SpriteOrderChangeListener::UpdateSortingOrder() {
    if (!otherColl || !thisColl || !sortingGroupToChange) return;
    // With bottoms at 2 for this collider and 1 for the zone, newOrder applies. Equal bottoms
    // count as not above and restore the original order.
    if (thisColl->Bounds().min.y > otherColl->Bounds().min.y)
        sortingGroupToChange->sortingOrder = newOrder;
    else
        ChangeBackToOriginalOrder();
}

void SpriteOrderChangeListener::ChangeBackToOriginalOrder() {
    if (sortingGroupToChange) sortingGroupToChange->sortingOrder = origOrder;
}

}  // namespace Kiro::Sprites
