#pragma once
// One stretch of the course: the root of a segment template. It shows the difficulty variant for the
// run's speed, scrolls left with the level and tells the level when the rider enters it.

#include "world/level/LevelObject.h"

namespace Kiro::Segment {

class SegmentDifficultyContainer;
class SegmentObjectData;

class SegmentController : public Level::LevelObject {
public:
    void Describe(Engine::Fields& fields) override;

    /// Moves this segment so that its collider's left edge touches the right edge of the previous
    /// segment's collider (x 0 without one).
    void AlignToSegment(Engine::Ref<SegmentController> ctrlLastSpawnedSegment);
    /// Binds the data asset and writes the collider's width into it.
    void SetSegmentData(Engine::Ref<Level::LevelObjectData> data, float time, bool isPreview);
    /// Nudges the collider so that its bounds are those of the current position.
    static void UpdateColliderBounds(Engine::Ref<Engine::Collider2D> coll);
    /// Shows the difficulty variant for the speed reached at that curve time.
    void EnableCurrentDifficulty(bool isPreview, float time);
    /// Finds the difficulty container and writes the collider's width into the data asset.
    void StoreData();
    /// The index of the variant shown at that speed: the count of ranges whose y it has reached.
    static int DifficultyIndex(const std::vector<glm::vec2>& difficultyRanges, float speed);

    // Editing commands: the first goes through SegmentHelperController; a segment is always laid out
    // for play, so the two switches have nothing to do.
    void CreateEditModeContainer();
    void SwitchToPlayMode() {}
    void SwitchToEditMode() {}

    bool IsBossSegment() const { return isBossSegment; }
    Engine::Ref<SegmentObjectData> SegmentData() const { return segmentObjectData; }
    Engine::Ref<Engine::Object> PlayModeContainer() const { return playModeContainer; }
    /// The object whose children are the difficulty variants; none until found.
    Engine::Ref<SegmentDifficultyContainer> DifficultyContainer() const { return difficultyContainer; }

    /// Factor on the level speed for this segment's scrolling.
    float speedMultiplier = 1;
    bool isBossSegment = false;
    Engine::Ref<Engine::Object> editModeContainer;
    Engine::Ref<Engine::Object> playModeContainer;
    /// Handed to the level when the rider enters the segment.
    int currentSequenceIndex = 0;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnTriggerEnter(Engine::Collider2D& other) override;

private:
    Engine::Ref<SegmentDifficultyContainer> difficultyContainer;
    Engine::Ref<SegmentObjectData> segmentObjectData;
    Engine::Ref<Events::IEvent> eventCtrl;
};

}  // namespace Kiro::Segment
