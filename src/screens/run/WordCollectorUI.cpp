/*
 * Keeps a row of text slots in step with the letters the player picks up. Initialize rebuilds the
 * row when the word collector signals that it is ready, and each pickup fills a slot, slides the
 * row in and restarts the timer that slides it out. An empty label is what marks a slot as free,
 * so the labels themselves hold the progress.
 */
#include "screens/run/WordCollectorUI.h"

#include "core/events/IEvent.h"
#include "core/services/ServiceLocator.h"
#include "creatures/letters/IWordsCollector.h"
#include "engine/assets/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Kiro::UI {

REGISTER_COMPONENT(WordCollectorUI, "Kiro.UI.WordCollectorUI");

using ZUB::Common::ServiceLocator::ServiceLocator;

namespace {
constexpr float ShownY = -75, HiddenY = 200, SlideSeconds = 0.35f, HideAfter = 2;
}

void WordCollectorUI::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(letterUIPrefab));
    fields.Required(FIELD(container));
}

void WordCollectorUI::OnCreate() {
    eventCtrl = ServiceLocator::Find<Events::IEvent>();
    wordCtrl = ServiceLocator::Find<Word::IWordsCollector>();
}

void WordCollectorUI::OnEnable() {
    // Both services are looked up in OnCreate and may be absent; each subscription is guarded
    // alone and undone in OnDisable under the same guard.
    if (eventCtrl) eventCtrl->PlayerPickedLetter().Subscribe(this, &WordCollectorUI::OnPlayerPickedLetter);
    if (wordCtrl) wordCtrl->IsInitialized().Subscribe(this, &WordCollectorUI::Initialize);
}

void WordCollectorUI::OnDisable() {
    if (eventCtrl) eventCtrl->PlayerPickedLetter().Unsubscribe(this, &WordCollectorUI::OnPlayerPickedLetter);
    if (wordCtrl) wordCtrl->IsInitialized().Unsubscribe(this, &WordCollectorUI::Initialize);
}

void WordCollectorUI::Initialize() {
    // The labels belong to the slots destroyed below, so the list is emptied before them. A
    // repeated call therefore starts over with a blank row.
    allLetterTexts.clear();
    if (!container) return;
    for (auto& child : container->Children()) child->Destroy();
    if (!wordCtrl) return;
    // Only the number of letters counts here; the word itself is not shown.
    for (char letter : wordCtrl->GetCurrentWord()) {
        (void)letter;
        auto slot = Engine::Assets::Get().InstantiateNow(letterUIPrefab.Path(), {container, {}, 0, false});
        if (!slot) continue;
        if (auto* label = slot->GetComponentInChildren<Engine::Text>(true)) {
            // Clears whatever text the prefab carries, since OnPlayerPickedLetter looks for an
            // empty label.
            label->SetText({});
            allLetterTexts.emplace_back(label);
        }
    }
}

void WordCollectorUI::SlideTo(float y, bool arriving) {
    auto* rect = Engine::RectTransform::Of(object());
    if (!rect) return;
    // A slide still under way would write the same y as the new one. The new slide starts from
    // wherever the row is now, for example from 60 to -75 when a letter comes during the way out.
    Engine::Tween::Kill(*rect);
    Engine::Tween::To<float>(
        *rect, [rect] { return rect->AnchoredPosition().y; },
        [rect](float v) { rect->SetAnchoredPosition({rect->AnchoredPosition().x, v}); }, y, SlideSeconds)
        .Eased(arriving ? Engine::Ease::OutBack : Engine::Ease::InBack);
}

void WordCollectorUI::OnPlayerPickedLetter(char letter) {
    SlideTo(ShownY, true);
    // Restarts the wait: with pickups at 0 s and 1.5 s the row leaves at 3.5 s, not at 2 s.
    StopRoutine(hideRoutine);
    hideRoutine = StartRoutine(HideLater());
    // The first free slot takes the letter, whatever its place in the word. With every slot filled
    // the letter is not shown, though the row still slides in.
    for (auto& label : allLetterTexts)
        if (label && label->GetText().empty()) {
            label->SetText(std::string(1, letter));
            return;
        }
}

Engine::Routine WordCollectorUI::HideLater() {
    co_await Engine::Wait(HideAfter);
    SlideTo(HiddenY, false);
}

}  // namespace Kiro::UI
