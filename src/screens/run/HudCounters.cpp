/*
 * Writes the run's figures into text labels in two ways. The coin, ingredient and multiplier
 * labels follow events of the level collector, subscribed to only while the component is enabled;
 * the distance and seconds labels are rewritten every frame. A missing service or label is
 * skipped, so each counter works without the others.
 */
#include "screens/run/HudCounters.h"

#include "core/game/ILevelCollector.h"
#include "core/services/ServiceLocator.h"
#include "engine/assets/Fields.h"
#include "engine/device/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "world/level/ILevel.h"

namespace Kiro::UI {

REGISTER_COMPONENT(ScoreController, "Kiro.UI.ScoreController");
REGISTER_COMPONENT(DistanceMeterController, "Kiro.UI.DistanceMeterController");
REGISTER_COMPONENT(MultiplierController, "Kiro.UI.MultiplierController");
REGISTER_COMPONENT(Timer, "Kiro.UI.Timer");

using ZUB::Common::ServiceLocator::ServiceLocator;

void ScoreController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(coinScoreText));
    fields.Optional(FIELD(ingredientScoreText));
}

void ScoreController::OnCreate() { levelCollector = ServiceLocator::Find<Game::ILevelCollector>(); }

void ScoreController::OnEnable() {
    if (levelCollector) levelCollector->UpdatedData().Subscribe(this, &ScoreController::Redraw);
}

void ScoreController::OnDisable() {
    if (levelCollector) levelCollector->UpdatedData().Unsubscribe(this, &ScoreController::Redraw);
}

void ScoreController::Redraw() {
    if (!levelCollector) return;
    // Reads whole totals instead of adding a change, so an update missed while disabled is made
    // good at the next redraw.
    if (coinScoreText) coinScoreText->SetText(std::to_string(levelCollector->CollectedCoinScore()));
    if (ingredientScoreText)
        ingredientScoreText->SetText(std::to_string(levelCollector->CollectedIngredients()));
}

void DistanceMeterController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(distanceText));
}

void DistanceMeterController::OnStart() { levelCtrl = ServiceLocator::Find<Level::ILevel>(); }

void DistanceMeterController::OnUpdate() {
    if (!levelCtrl || !distanceText) return;
    // The cast drops the fraction, so the meter moves on when a metre is complete: 7.9 shows 0007.
    distanceText->SetText(fmt::format("{:04d}", static_cast<int>(levelCtrl->CurrentTotalDistance())));
}

void MultiplierController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(multiplierText));
}

void MultiplierController::OnCreate() { levelCollectorCtrl = ServiceLocator::Find<Game::ILevelCollector>(); }

void MultiplierController::OnEnable() {
    if (levelCollectorCtrl)
        levelCollectorCtrl->MultiplierUpdated().Subscribe(this, &MultiplierController::OnMultiplierUpdated);
}

void MultiplierController::OnDisable() {
    if (levelCollectorCtrl)
        levelCollectorCtrl->MultiplierUpdated().Unsubscribe(this, &MultiplierController::OnMultiplierUpdated);
}

void MultiplierController::OnMultiplierUpdated() {
    if (!levelCollectorCtrl || !multiplierText) return;
    multiplierText->SetText(fmt::format("{}x", levelCollectorCtrl->CollectedMultiplier()));
    auto& label = multiplierText->object();
    // Updates can follow each other faster than the 0.35-second pulse. The running one is ended
    // and the scale set back to 1, so the new pulse does not start from a half-grown label and
    // leave it at the wrong size.
    Engine::Tween::Kill(label);
    label.SetLocalScale(glm::vec3(1));
    Engine::Tween::PunchScale(label, glm::vec3(1.5f), 0.35f, 0, 0);
}

void Timer::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.State(FIELD(currentTime));
}

void Timer::OnCreate() { tmp = GetComponent<Engine::Text>(); }

void Timer::OnUpdate() {
    // Counts even without a label, since the time is also recorded as state. The label rounds to
    // one decimal: 12.34 shows 12.3.
    currentTime += Engine::Time::Delta();
    if (tmp) tmp->SetText(fmt::format("{:.1f}", currentTime));
}

}  // namespace Kiro::UI
