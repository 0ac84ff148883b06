/*
 * Entering the zone stops the level, announces the pause and starts a routine that shows the
 * elements in order, each until its condition is met. OnUpdate keeps the thumb flag that the
 * routine's two thumb conditions poll. After the last element the guide is hidden and the unpaused
 * event goes out.
 */
#include "world/mechanics/TriggerPlayerTutorialSequence.h"

#include "core/events/IEvent.h"
#include "core/game/ILevelCollector.h"
#include "engine/assets/Fields.h"
#include "engine/input/Input.h"
#include "online/analytics/IFirebaseAnalytics.h"
#include "screens/overlay/IOverlayUI.h"
#include "world/level/ILevel.h"

namespace Kiro::Level {

REGISTER_COMPONENT(TriggerPlayerTutorialSequence, "Kiro.Level.TriggerPlayerTutorialSequence");

namespace {
constexpr int OnWaveTutorialId = 2;
constexpr float ShowWait = 0.15f;    // real seconds a step shows before it can advance
constexpr float FirstClickWait = 1;  // real seconds more before the first tap counts
}  // namespace

void TriggerPlayerTutorialSequence::Describe(Engine::Fields& fields) {
    TriggerPlayerBase::Describe(fields);
    fields.Optional(FIELD(sequenceElements));
    fields.State(FIELD(currentSequenceIndex));
}

// Also while the run is paused: this frame's presses and releases.
void TriggerPlayerTutorialSequence::OnUpdate() {
    // The flag holds the thumb's state between the frames of press and release. A thumb already
    // down when an OnThumbDown step appears therefore meets it right after ShowWait, with no new
    // press.
    if (Engine::Input::GetMouseButtonDown(0)) isThumbDown = true;
    if (Engine::Input::GetMouseButtonUp(0)) isThumbDown = false;
}

void TriggerPlayerTutorialSequence::OnPlayerEntered(Engine::Ref<Player::IPlayer>) {
    currentSequenceIndex = 0;
    if (LevelCtrl) LevelCtrl->SetIsLevelRunning(false);
    if (EventCtrl) EventCtrl->InvokeLevelPaused();
    if (LevelCollector) {
        // Raised before the analytics call, which reads the index back and so reports the segment
        // now starting.
        LevelCollector->SetCurrentTutorialIndex(LevelCollector->CurrentTutorialIndex() + 1);
        if (AnalyticsCtrl)
            AnalyticsCtrl->SendTutorialSegmentAnalyticEvent(LevelCollector->CurrentTutorialIndex(),
                                                            OnWaveTutorialId);
    }
    StartRoutine(PlaySequence());
}

Engine::Routine TriggerPlayerTutorialSequence::PlaySequence() {
    auto* granny = OverlayUI ? OverlayUI->GrannyCtrl() : nullptr;
    // An empty sequence skips the loop and goes straight to the closing steps.
    while (currentSequenceIndex >= 0 &&
           static_cast<std::size_t>(currentSequenceIndex) < sequenceElements.size()) {
        // A copy, because the routine is suspended at the waits below and a reference would dangle
        // if the vector were changed meanwhile.
        const Tutorial::SequenceElement element =
            sequenceElements[static_cast<std::size_t>(currentSequenceIndex)];
        if (granny)
            granny->Show(element.grannyText, UI::ScreenSide::Right, element.thumbPos, element.showThumb, true,
                         BubbleHeightPos, BubbleHeight, BubbleWidth);
        co_await Engine::WaitRealtime{ShowWait};
        using Condition = Tutorial::SequenceElement::ConditionType;
        switch (element.condition) {
            case Condition::SimpleClick:
                // On step 0 a tap counts only after 0.15 + 1 = 1.15 seconds, on later steps after
                // 0.15.
                if (currentSequenceIndex == 0) co_await Engine::WaitRealtime{FirstClickWait};
                co_await Engine::Until{[] { return Engine::Input::GetMouseButtonDown(0); }};
                break;
            case Condition::OnThumbDown:
                co_await Engine::Until{[this] { return isThumbDown; }};
                break;
            case Condition::OnThumbUp:
                co_await Engine::Until{[this] { return !isThumbDown; }};
                break;
            case Condition::Timed:
                co_await Engine::WaitRealtime{element.time};
                break;
            case Condition::CustomEvent:
                // Nothing to wait for here: the step gives way to the next one after ShowWait
                // alone.
                break;
        }
        ++currentSequenceIndex;
    }
    if (granny) granny->Hide();
    if (LevelCtrl) LevelCtrl->SetIsLevelRunning(false);
    if (EventCtrl) EventCtrl->InvokeLevelUnpaused();
}

}  // namespace Kiro::Level
