/*
 * Slides a panel in with a fish's worth and name, holds it, and slides it out again.
 * OnPlayerIngredientAdded is the way in: it fills the texts and restarts the Show routine. The
 * panel leaves when that routine's wait is over or when the fish-removed event arrives, both
 * through HidePanel.
 */
#include "screens/run/CollectedFishPanelController.h"

#include <string>

#include "core/events/IEvent.h"
#include "core/services/ServiceLocator.h"
#include "creatures/pickups/FishData.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Kiro::UI {

REGISTER_COMPONENT(CollectedFishPanelController, "Kiro.UI.CollectedFishPanelController");

using ZUB::Common::ServiceLocator::ServiceLocator;

namespace {
constexpr float SlideSeconds = 0.3f;
constexpr float ShowSeconds = 2;
}  // namespace

void CollectedFishPanelController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(fishScoreText));
    fields.Required(FIELD(fishNameText));
}

void CollectedFishPanelController::OnCreate() {
    // May be empty when the object has no rect transform; Show and HidePanel then do nothing.
    trans = Engine::Ref<Engine::RectTransform>(Engine::RectTransform::Of(object()));
    eventCtrl = ServiceLocator::Find<Events::IEvent>();
}

void CollectedFishPanelController::OnEnable() {
    if (eventCtrl)
        eventCtrl->PlayerFishRemoved().Subscribe(this, &CollectedFishPanelController::OnPlayerFishRemoved);
}

void CollectedFishPanelController::OnDisable() {
    if (eventCtrl)
        eventCtrl->PlayerFishRemoved().Unsubscribe(this, &CollectedFishPanelController::OnPlayerFishRemoved);
}

void CollectedFishPanelController::OnPlayerIngredientAdded(Engine::Ref<Pickup::Fish::FishData> data) {
    if (!data) return;
    if (fishScoreText) fishScoreText->SetText(std::to_string(data->pickupValue));
    if (fishNameText) fishNameText->SetText(data->fishName);
    // The earlier Show must be stopped, or its timer would hide the new fish too soon: a second
    // fish 1.5 s after the first would get just 0.5 s.
    StopAllRoutines();
    StartRoutine(Show());
}

void CollectedFishPanelController::OnPlayerFishRemoved(Engine::Ref<Pickup::Fish::FishData> /*data*/) {
    HidePanel();
}

namespace {
Engine::Tween SlideY(Engine::RectTransform& rect, float y, Engine::Ease ease) {
    // Animates y alone, rereading x at each step. The rect is captured by reference and must
    // outlive the tween; it is also the target by which Show can kill a slide.
    return Engine::Tween::To<float>(
               rect, [&rect] { return rect.AnchoredPosition().y; },
               [&rect](float v) { rect.SetAnchoredPosition({rect.AnchoredPosition().x, v}); }, y,
               SlideSeconds)
        .Eased(ease);
}
}  // namespace

Engine::Routine CollectedFishPanelController::Show() {
    if (!trans) co_return;
    // A slide still under way would compete with the new one for y, so it is killed before the
    // panel is put back at HiddenY.
    Engine::Tween::Kill(*trans);
    trans->SetAnchoredPosition({trans->AnchoredPosition().x, HiddenY});
    SlideY(*trans, ShownY, Engine::Ease::OutBack);
    // The wait starts together with the slide in, so of the 2 s the panel stands still for about
    // 1.7 s.
    co_await Engine::Wait(ShowSeconds);
    HidePanel();
}

void CollectedFishPanelController::HidePanel() {
    if (trans) SlideY(*trans, HiddenY, Engine::Ease::InBack);
}

}  // namespace Kiro::UI
