/*
 * Hands its collider and a sorting order to a listener that enters the zone, and tells the
 * listener to restore itself on exit. The listener does the comparing in its own updates.
 */
#include "world/sprites/SpriteOrderChangeTrigger.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Draw.h"
#include "world/sprites/SpriteOrderChangeListener.h"

namespace Kiro::Sprites {

REGISTER_COMPONENT(SpriteOrderChangeTrigger, "Kiro.Sprites.SpriteOrderChangeTrigger");

void SpriteOrderChangeTrigger::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(sortingGroup));
}

void SpriteOrderChangeTrigger::OnCreate() { coll = GetComponent<Engine::Collider2D>(); }

void SpriteOrderChangeTrigger::OnTriggerEnter(Engine::Collider2D& other) {
    auto* listener = other.GetComponent<SpriteOrderChangeListener>();
    if (!listener || !sortingGroup) return;
    listener->otherColl = coll;
    // Taken once on entry: a group at order 12 gives the listener 11, and later changes to the
    // group's order are not followed during the stay.
    listener->newOrder = sortingGroup->sortingOrder - 1;
}

void SpriteOrderChangeTrigger::OnTriggerExit(Engine::Collider2D& other) {
    if (auto* listener = other.GetComponent<SpriteOrderChangeListener>()) listener->ExitedOrderChange();
}

}  // namespace Kiro::Sprites
