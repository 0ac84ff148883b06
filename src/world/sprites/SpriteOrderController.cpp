/*
 * Draws a sorting order for its sprite from the shared manager each time the component is enabled.
 * The kind named by typeName selects the range, so sprites of one kind share a single cycle.
 */
#include "world/sprites/SpriteOrderController.h"

#include "core/services/ServiceLocator.h"
#include "engine/assets/Fields.h"
#include "engine/render/Draw.h"
#include "engine/render/SpriteRenderer.h"
#include "world/sprites/ISpriteOrderManager.h"

namespace Kiro::Sprites {

REGISTER_COMPONENT(SpriteOrderController, "Kiro.Sprites.SpriteOrderController");

using ZUB::Common::ServiceLocator::ServiceLocator;

void SpriteOrderController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(typeName));
    fields.Optional(FIELD(sortingGroup));
    fields.Optional(FIELD(spriteRenderer));
    fields.Optional(FIELD(orderRangeStart));
    fields.Optional(FIELD(orderRangeEnd));
}

// The match is case-sensitive: "Coral" is kept on an object named "Coral_3" but replaced on
// "Rock_1". Empty is tested separately because find would match it in any name.
void SpriteOrderController::ValidateTypeName() {
    if (typeName.empty() || object().Name().find(typeName) == std::string::npos) typeName = InvalidTypeName;
}

void SpriteOrderController::OnEnable() {
    // Without a manager the registry reports the missing service and the sprite keeps its order.
    auto* registry = ServiceLocator::Current();
    if (!registry) return;
    orderManager = registry->Get<ISpriteOrderManager>();
    if (!orderManager) return;
    // Registered before the draw, since a kind without a range yields 0.
    orderManager->RegisterRange(typeName, orderRangeStart, orderRangeEnd);
    SetOrderValue();
}

void SpriteOrderController::SetOrderValue() {
    if (!orderManager) return;
    const int order = orderManager->GetOrderValue(typeName);
    // The sorting group takes precedence; the renderer is set only when there is no group.
    if (sortingGroup)
        sortingGroup->sortingOrder = order;
    else if (spriteRenderer)
        spriteRenderer->sortingOrder = order;
}

}  // namespace Kiro::Sprites
