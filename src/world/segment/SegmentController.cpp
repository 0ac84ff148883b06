/*
 * Places segments end to end, scrolls them and shows one difficulty variant in each. Enabling
 * chooses the variant from the level's current time through the section's speed curve, each update
 * moves the segment left, and the player's entry is passed on to the level and the event service.
 * The collider serves both for alignment and for the width stored in the data asset, so that width
 * is written only when asset and collider are both present.
 */
#include "world/segment/SegmentController.h"

#include <algorithm>
#include <cmath>

#include "core/events/IEvent.h"
#include "core/game/GameplayData.h"
#include "core/helpers/FloatVariable.h"
#include "core/services/ServiceLocator.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "world/level/ILevel.h"
#include "world/mechanics/BossTrigger.h"
#include "world/segment/SegmentDifficultyContainer.h"
#include "world/segment/SegmentDistanceActivator.h"
#include "world/segment/SegmentHelperController.h"
#include "world/segment/SegmentObjectData.h"

namespace Kiro::Segment {

REGISTER_COMPONENT(SegmentController, "Kiro.Segment.SegmentController");
REGISTER_COMPONENT(SegmentDifficultyContainer, "Kiro.Segment.SegmentDifficultyContainer");
REGISTER_COMPONENT(SegmentDistanceActivator, "Kiro.Segment.SegmentDistanceActivator");

void SegmentDistanceActivator::Describe(Engine::Fields& fields) {
    Engine::Component::Describe(fields);
    fields.Optional(FIELD(currentActivationType));
    fields.Optional(FIELD(activateAfter));
}

void SegmentController::Describe(Engine::Fields& fields) {
    LevelObject::Describe(fields);
    fields.Optional(FIELD(speedMultiplier));
    fields.Optional(FIELD(isBossSegment));
    fields.Optional(FIELD(editModeContainer));
    fields.Required(FIELD(playModeContainer));
    fields.Optional(FIELD(currentSequenceIndex));
    fields.State(FIELD(segmentObjectData));
}

void SegmentController::OnCreate() {
    LevelObject::OnCreate();
    eventCtrl = ZUB::Common::ServiceLocator::ServiceLocator::Find<Events::IEvent>();
    if (playModeContainer)
        difficultyContainer = playModeContainer->GetComponentInChildren<SegmentDifficultyContainer>(true);
}

void SegmentController::OnStart() {
    LevelObject::OnStart();
    segmentObjectData = Data.As<SegmentObjectData>();
}

void SegmentController::OnEnable() {
    LevelObject::OnEnable();
    // OnStart binds the asset too; doing it here covers an enabling that comes earlier.
    if (!segmentObjectData) segmentObjectData = Data.As<SegmentObjectData>();
    EnableCurrentDifficulty(false, LevelCtrl() ? LevelCtrl()->CurrentTime() : 0);
    // A boss segment switches its trigger on at each enabling unless a boss fight is already under
    // way. A missing level counts as no fight.
    if (isBossSegment && !(LevelCtrl() && LevelCtrl()->IsBossFight()) && playModeContainer)
        if (auto* trigger = playModeContainer->GetComponentInChildren<Zone::BossTrigger>(true))
            trigger->object().SetActive(true);
}

void SegmentController::OnUpdate() {
    if (!LevelCtrl()) return;
    auto speed = LevelCtrl()->CurrentLevelSpeed();
    if (!speed) return;
    // At level speed 10 and multiplier 1.5, a frame of 0.02 seconds moves the segment 0.3 units.
    const float step = Engine::Time::Delta() * speed->value * speedMultiplier;
    object().Translate({-step, 0, 0});
}

void SegmentController::OnTriggerEnter(Engine::Collider2D& other) {
    if (!other.object().CompareTag("Player") || !LevelCtrl()) return;
    // The level gets the index before the event goes out, so listeners asking the level find it
    // already set.
    LevelCtrl()->SetCurrentSequenceIndex(currentSequenceIndex);
    if (eventCtrl) eventCtrl->InvokePlayerEnteredSegment(Engine::Ref<SegmentController>(this));
}

void SegmentController::AlignToSegment(Engine::Ref<SegmentController> ctrlLastSpawnedSegment) {
    if (!Coll()) SetColl(GetComponent<Engine::Collider2D>());
    auto own = Coll();
    if (!own) return;
    Engine::Ref<Engine::Collider2D> previous;
    if (ctrlLastSpawnedSegment) {
        previous = ctrlLastSpawnedSegment->Coll();
        if (!previous) previous = ctrlLastSpawnedSegment->GetComponent<Engine::Collider2D>();
    }
    // Both colliders are refreshed before their bounds are read; bounds from before a move would
    // leave a gap or an overlap.
    UpdateColliderBounds(own);
    if (previous) UpdateColliderBounds(previous);
    float a = 0, px = 0;
    if (previous) {
        px = previous->object().Position().x;
        a = std::abs(px - previous->Bounds().max.x);
    }
    const glm::vec3 at = object().Position();
    const float b = std::abs(at.x - own->Bounds().min.x);
    // With the previous segment at x 10 and its right edge at 15, a is 5. With this one at x 0 and
    // its left edge at -4, b is 4. The new x is 19, which puts the left edge at 15. Being absolute
    // distances, a and b presume that each origin lies between its collider's edges.
    object().SetPosition({px + a + b, at.y, at.z});
}

void SegmentController::SetSegmentData(Engine::Ref<Level::LevelObjectData> data, float time, bool isPreview) {
    Data = data;
    segmentObjectData = data.As<SegmentObjectData>();
    if (!Coll()) SetColl(GetComponent<Engine::Collider2D>());
    if (segmentObjectData && Coll()) segmentObjectData->size = Coll()->Bounds().Size().x;
    // Only a preview chooses the variant here; in play OnEnable does it.
    if (isPreview) EnableCurrentDifficulty(true, time);
}

void SegmentController::UpdateColliderBounds(Engine::Ref<Engine::Collider2D> coll) {
    if (!coll) return;
    const glm::vec2 offset = coll->Offset();
    coll->SetOffset({offset.x - 0.1f, offset.y});
    // Writes back the saved offset instead of adding 0.1 again, so repeated calls gather no
    // rounding error.
    coll->SetOffset(offset);
}

int SegmentController::DifficultyIndex(const std::vector<glm::vec2>& difficultyRanges, float speed) {
    // For ranges with y 10, 15 and 20, speed 15 gives 2 and speed 25 gives 3, one past the last
    // range. The x values play no part, nor does the order of the ranges.
    return static_cast<int>(std::count_if(difficultyRanges.begin(), difficultyRanges.end(),
                                          [speed](glm::vec2 r) { return r.y <= speed; }));
}

void SegmentController::EnableCurrentDifficulty(bool isPreview, float time) {
    if (isPreview) {
        // The collider is fetched first because StoreData measures it. StoreData also finds the
        // container, so a preview does not depend on OnCreate having run.
        SetColl(GetComponent<Engine::Collider2D>());
        StoreData();
    }
    if (!difficultyContainer) return;
    // Falls back to searching the scene, if there is one. When that finds no level either, the
    // index stays 0 and the first variant is shown.
    if (!LevelCtrl())
        if (auto* level =
                Engine::Scene::CurrentOrNull() ? Engine::FindObjectOfType<Level::ILevel>() : nullptr)
            SetLevelCtrl(Engine::Ref<Level::ILevel>(level));
    auto& variants = difficultyContainer->object();
    for (std::size_t i = 0; i < variants.ChildCount(); ++i) variants.Child(i).SetActive(false);
    if (variants.ChildCount() == 0) return;
    int index = 0;
    if (auto section = LevelCtrl() ? LevelCtrl()->Data() : nullptr) {
        // The clamp keeps the speed between startSpeed and maxSpeed even where the curve
        // overshoots. From 10 to 20, a curve value of 0.5 gives 15 and one of 1.2 gives 20.
        const float d =
            std::clamp(section->speedCurve.Evaluate(time / section->maxOutSpeedAfter), 0.0f, 1.0f);
        const float speed = section->startSpeed + (section->maxSpeed - section->startSpeed) * d;
        if (isPreview) StoreData();
        index = DifficultyIndex(section->difficultyRanges, speed);
    }
    // There may be more ranges than variants: index 3 with three variants shows the last one, 2.
    index = std::clamp(index, 0, static_cast<int>(variants.ChildCount()) - 1);
    variants.Child(static_cast<std::size_t>(index)).SetActive(true);
}

void SegmentController::StoreData() {
    if (playModeContainer)
        difficultyContainer = playModeContainer->GetComponentInChildren<SegmentDifficultyContainer>(true);
    if (segmentObjectData && Coll()) segmentObjectData->size = Coll()->Bounds().Size().x;
}

void SegmentController::CreateEditModeContainer() {
    SegmentHelperController::CreateEditMode(Engine::Ref<SegmentController>(this));
}

}  // namespace Kiro::Segment
