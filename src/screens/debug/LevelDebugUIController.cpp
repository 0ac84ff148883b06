/*
 * Feeds the readout in two ways. Speed, time and difficulty index are polled from the loaded level
 * on each update, each behind its own toggle in the debug menu, while the segment line is written
 * once, when the event service reports that the player entered a segment. The level itself arrives
 * through LevelLoaded, so nothing is polled before that event. The two static formatters use no
 * member state.
 */
#include "screens/debug/LevelDebugUIController.h"

#include "engine/device/Log.h"  // brings the formatter

#include "core/events/IEvent.h"
#include "core/game/ILevelCollector.h"
#include "core/helpers/FloatVariable.h"
#include "core/services/ServiceLocator.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "screens/debug/DebugMenue.h"
#include "screens/overlay/IOverlayUI.h"
#include "world/level/ILevel.h"
#include "world/segment/RandomSet.h"
#include "world/segment/SegmentController.h"
#include "world/segment/SegmentDifficultyContainer.h"

namespace Kiro::UI {

REGISTER_COMPONENT(LevelDebugUIController, "Kiro.UI.LevelDebugUIController");

using ZUB::Common::ServiceLocator::ServiceLocator;

void LevelDebugUIController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(speedText));
    fields.Required(FIELD(timeText));
    fields.Required(FIELD(segmentText));
    fields.Required(FIELD(difficultyText));
    fields.Required(FIELD(collectedFishText));
}

void LevelDebugUIController::OnCreate() {
    eventCtrl = ServiceLocator::Find<Events::IEvent>();
    overlayUI = ServiceLocator::Find<IOverlayUI>();
    levelCollector = ServiceLocator::Find<Game::ILevelCollector>();
}

// Pairs with OnDisable, which takes the same two handlers off. A disabled readout therefore misses
// level and segment events, and levelCtrl keeps the level from the last LevelLoaded it received.
void LevelDebugUIController::OnEnable() {
    if (!eventCtrl) return;
    eventCtrl->LevelLoaded().Subscribe(this, &LevelDebugUIController::OnLevelLoaded);
    eventCtrl->PlayerEnteredSegment().Subscribe(this, &LevelDebugUIController::OnPlayerEnteredSegment);
}

void LevelDebugUIController::OnDisable() {
    if (!eventCtrl) return;
    eventCtrl->LevelLoaded().Unsubscribe(this, &LevelDebugUIController::OnLevelLoaded);
    eventCtrl->PlayerEnteredSegment().Unsubscribe(this, &LevelDebugUIController::OnPlayerEnteredSegment);
}

void LevelDebugUIController::OnLevelLoaded(Engine::Ref<Level::ILevel> level) { levelCtrl = level; }

namespace {
bool IsOn(const Engine::Ref<Engine::Toggle>& toggle) { return toggle && toggle->IsOn(); }
}  // namespace

void LevelDebugUIController::OnUpdate() {
    if (!levelCtrl) return;
    // The menu is asked for again on each update, so polling starts as soon as the overlay can
    // supply one.
    DebugMenue* menu = overlayUI ? overlayUI->DebugMenueCtrl() : nullptr;
    if (!menu) return;
    if (IsOn(menu->SpeedToggle())) {
        auto speed = levelCtrl->CurrentLevelSpeed();
        speedText->SetText(fmt::format("{:.2f} m/s", speed ? speed->value : 0.0f));
    }
    if (IsOn(menu->TimeToggle())) timeText->SetText(FormatLevelTime(levelCtrl->CurrentTime()));
    if (IsOn(menu->DifficultyToggle()))
        difficultyText->SetText(std::to_string(levelCtrl->GetCurrentDifficultyIndex()));
}

std::string LevelDebugUIController::FormatLevelTime(float seconds) {
    // Negative input counts as 0 and fractions are dropped. Whole hours are cut off: 3725 s is 62
    // minutes, 62 % 60 = 2, and 5 seconds are left, which gives "02:05".
    const auto total = static_cast<long long>(seconds > 0 ? seconds : 0);
    return fmt::format("{:02}:{:02}", total / 60 % 60, total % 60);
}

void LevelDebugUIController::OnPlayerEnteredSegment(Engine::Ref<Segment::SegmentController> segment) {
    // This goes by the text object's own active state, not by SegmentToggle. A segment entered
    // while the text is hidden is not written later; the line changes at the next entry.
    if (!segment || !segmentText->object().ActiveInHierarchy()) return;
    auto container = segment->DifficultyContainer();
    segmentText->SetText(
        DescribeSegment(segment->object().Name(), container ? &container->object() : nullptr));
}

std::string LevelDebugUIController::DescribeSegment(const std::string& segmentName,
                                                    const Engine::Object* difficultyContainer) {
    std::string setName;
    std::string suffix;
    if (difficultyContainer) {
        setName = "zero";
        for (const auto& child : difficultyContainer->Children()) {
            // Each active child overwrites setName but adds to suffix, so with two active children
            // the last one is named while the random sets of both are listed.
            if (!child->ActiveInHierarchy()) continue;
            setName = child->Name();
            for (auto* set : child->GetComponentsInChildren<Segment::RandomSet>()) {
                suffix += ", RAND ";
                for (const auto& shown : set->object().Children())
                    if (shown->ActiveInHierarchy()) suffix += " " + shown->Name();
            }
        }
    }
    // A name without a space is kept whole, since find then returns npos.
    return segmentName.substr(0, segmentName.find(' ')) + ", SET " + setName + suffix;
}

}  // namespace Kiro::UI
