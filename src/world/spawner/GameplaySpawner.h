#pragma once
// The segment spawner: decides which segment of the current run section comes next and places it,
// through a small machine of spawn states (see GameplaySpawnerStates.h).

#include <vector>

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"

namespace ZUB_Core::FSM {
class FSM_StateManager;
}
namespace Kiro::Environment {
class EnvironmentController;
}
namespace Kiro::Level {
class LevelLoader;
}
namespace Kiro::Gameplay {
class GameplayData;
}
namespace Kiro::Segment {
class SegmentController;
class SegmentObjectData;
}  // namespace Kiro::Segment

namespace Kiro::Spawner {

class SegmentSpawner;

using SegmentList = std::vector<Engine::Ref<Segment::SegmentObjectData>>;

class GameplaySpawner : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Starts spawning a section: new random source and bags, the container at x 0, the backgrounds,
    /// and the machine running (a running machine stays in its state).
    void Initialize(Engine::Ref<Gameplay::GameplayData> settings);
    /// The current device time starts the section's sequence (the argument is not used).
    void SetSequenceStartTime(Engine::DateTime now);

    void CreateEnvironment();
    void ClearContainer(Engine::Ref<Engine::Object> container);
    void CreateObject(const Engine::TemplateRef& assetRef, Engine::Ref<Engine::Object> parent);

    void SetLastSpawnedSegment(Engine::Ref<Segment::SegmentController> segCtrl);
    void UpdateIndexCounter() { ++IndexCounter; }
    /// A segment has been recorded as the last one (it may have been released since).
    bool HasRecordedSegment() const { return segmentRecorded; }

    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> Fsm() const { return fsm; }
    Engine::Ref<SegmentSpawner> SegmentSpawnerForStart() const { return segmentSpawnerForStart; }
    Engine::Ref<SegmentSpawner> SegmentSpawnerForSequence() const { return segmentSpawnerForSequence; }
    Engine::Ref<Engine::Object> GameplayContainer() const { return gameplayContainer; }

    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> fsm;
    Engine::Ref<SegmentSpawner> segmentSpawnerForStart;
    Engine::Ref<SegmentSpawner> segmentSpawnerForSequence;
    Engine::Ref<Environment::EnvironmentController> envController;
    Engine::Ref<Level::LevelLoader> levelLoader;
    /// Parent of what the object spawners create.
    Engine::Ref<Engine::Object> gameplayContainer;

    /// The run section being spawned.
    Engine::Ref<Gameplay::GameplayData> Data;
    /// The last segment whose creation completed.
    Engine::Ref<Segment::SegmentController> LastSpawnedSegment;
    /// Completed segment creations over the level's life.
    int IndexCounter = 0;
    Engine::DateTime SequenceStartTime;
    Engine::RandomSource Rng;
    // The shuffle bags: working copies of the section's lists of the same names.
    SegmentList fishCollectSegmentsToSpawn;
    SegmentList chillSegmentsToSpawn;
    SegmentList basicSegmentsToSpawn;
    SegmentList specialSegmentsToSpawn;
    SegmentList blockerSegmentsToSpawn;
    SegmentList transitionSegmentsToSpawn;

private:
    bool segmentRecorded = false;
};

}  // namespace Kiro::Spawner
