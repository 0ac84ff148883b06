/*
 * Keeps a label in step with the run's ingredient count by rewriting it from the level collector
 * whenever UpdatedData is raised while the component is enabled.
 */
#include "meta/fridge/IngredientDisplayText.h"

#include <string>

#include "core/game/ILevelCollector.h"
#include "core/services/ServiceLocator.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Text.h"

namespace Kiro::Meta {

REGISTER_COMPONENT(IngredientDisplayText, "Kiro.Meta.IngredientDisplayText");

void IngredientDisplayText::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(mainText));
}

void IngredientDisplayText::OnCreate() {
    levelCollector = ZUB::Common::ServiceLocator::ServiceLocator::Find<Game::ILevelCollector>();
}

void IngredientDisplayText::OnEnable() {
    if (!levelCollector) return;
    levelCollector->UpdatedData().Subscribe(this, &IngredientDisplayText::Refresh);
    // Changes made while the label was disabled were not heard, so it catches up here instead of
    // waiting for the next one.
    Refresh();
}

void IngredientDisplayText::OnDisable() {
    if (levelCollector) levelCollector->UpdatedData().Unsubscribe(this, &IngredientDisplayText::Refresh);
}

void IngredientDisplayText::Refresh() {
    if (mainText && levelCollector) mainText->SetText(std::to_string(levelCollector->CollectedIngredients()));
}

}  // namespace Kiro::Meta
