#pragma once
// The segment spawner's states. A run goes: start segments while the rider waits on the boat, one
// fish-collect segment, basic segments with special and chill ones by counts, one blocker segment when
// the section's time is up, then transition segments until the rider enters the next section.

#include <chrono>

#include "core/fsm/FSM_GameState.h"
#include "engine/scene/Routine.h"
#include "world/spawner/GameplaySpawner.h"

namespace Kiro::Game {
class IGame;
class IDebug;
class ILevelCollector;
}  // namespace Kiro::Game
namespace Kiro::Events {
class IEvent;
}
namespace Kiro::Level {
class ILevel;
}

namespace Kiro::Spawner {

class State_GameplaySpawner_Base : public ZUB_Core::FSM::FSM_GameState {
public:
    void OnActivate() override;
    void OnDeactivate() override;
    virtual void RegisterEvents() {}
    virtual void UnregisterEvents() {}

    Engine::Ref<GameplaySpawner> Ctrl;
    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> Fsm;
    /// The section as it was when the state was entered.
    Engine::Ref<Gameplay::GameplayData> Data;
    Engine::Ref<Game::IGame> GameCtrl;
    Engine::Ref<Events::IEvent> EventCtrl;
    Engine::Ref<Game::IDebug> DebugCtrl;
    Engine::Ref<Game::ILevelCollector> LevelCollector;
    Engine::Ref<Level::ILevel> LevelCtrl;

protected:
    void OnCreate() override;
};

/// Leaves at once: to the fish state in debug mode, else to the start state.
class State_GameplaySpawner_Init : public State_GameplaySpawner_Base {
public:
    void OnActivate() override;
};

class State_GameplaySpawner_SpawnBase : public State_GameplaySpawner_Base {
public:
    void OnActivate() override;
    void OnDeactivate() override;

    /// Creates one segment at (spawnPos, 0, 0) under the marker's parent, aligns it to the last one and
    /// records it.
    Engine::Routine CreateSegment(Engine::Ref<SegmentSpawner> spawnerCtrl,
                                  Engine::Ref<Segment::SegmentObjectData> segData, float spawnPos,
                                  bool isStartSegment);
    /// The shuffle-bag draw; none when the section's list is empty.
    Engine::Ref<Segment::SegmentObjectData> GetRandomSegment(SegmentList& modifiedList,
                                                             const SegmentList& origList);
    /// The last segment has passed the marker (or has been released) and nothing is being created.
    bool IsSegmentDue(const Engine::Ref<SegmentSpawner>& marker) const;

    /// The right edge of the segment this state created last.
    float currentSegXPos = -50;
    /// A creation requested by this state is under way.
    bool waitForSegmentCreation = false;

protected:
    /// Draws from a bag and creates the segment far right of the sequence marker; then OnSegmentCreated.
    Engine::Routine SpawnFromBag(SegmentList& bag, const SegmentList& list);
    virtual void OnSegmentCreated() {}
    /// The sequence marker's x, where the drawing states' trigger looks.
    Engine::Ref<SegmentSpawner> SequenceMarker() const;
    static constexpr float FarOffset = 1000;  // world units right of the marker until aligned
    static constexpr float StartX = -50;
};

class State_GameplaySpawner_SpawnStart : public State_GameplaySpawner_SpawnBase {
public:
    void OnActivate() override;
    void OnDeactivate() override;
    /// Called right after each start segment is requested on the boat.
    virtual void StartSegmentCreated() {}

    bool initialSegmentsCreated = false;

protected:
    void OnFixedUpdate() override;
    Engine::Routine CreateInitialSegments();
    Engine::Routine CreateSegments();
    void OnAbilitySelected();

private:
    bool subscribedToMission = false;
};

/// Entered by nothing in the game: start segments, and the boat collects the rider at the first.
class State_GameplaySpawner_SpawnEndMission : public State_GameplaySpawner_SpawnStart {
public:
    void OnActivate() override;
    void StartSegmentCreated() override;

    bool startSegmentCreated = false;
};

/// The tutorial section's basic segments in list order, then nothing until the next section.
class State_GameplaySpawner_SpawnTutorialSegments : public State_GameplaySpawner_SpawnBase {
public:
    void OnActivate() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

    int spawnIndex = 0;

protected:
    void OnFixedUpdate() override;
    Engine::Routine SpawnNext();
    void OnPlayerEnteredNewGameplay();
};

class State_GameplaySpawner_SpawnFishSegments : public State_GameplaySpawner_SpawnBase {
public:
    void OnActivate() override;

protected:
    void OnFixedUpdate() override;
    void OnSegmentCreated() override;
};

class State_GameplaySpawner_SpawnBasicSegments : public State_GameplaySpawner_SpawnBase {
public:
    void OnActivate() override;

    int spawnSpecialSegmentAfter = 0;
    int spawnChillSegmentAfter = 0;
    float spawnBlockerSegmentAfter = 0;  // seconds of device time since the sequence started
    // Counted over the level's life, not reset on entry.
    int basicSpawnCounterForSpecial = 0;
    int basicSpawnCounterForChill = 0;
    std::chrono::seconds fastForwardTimeModifier{0};

protected:
    void OnFixedUpdate() override;
    void OnSegmentCreated() override;
};

class State_GameplaySpawner_SpawnSpecialSegments : public State_GameplaySpawner_SpawnBase {
protected:
    void OnFixedUpdate() override;
    void OnSegmentCreated() override;
};

class State_GameplaySpawner_SpawnChillSegments : public State_GameplaySpawner_SpawnBase {
protected:
    void OnFixedUpdate() override;
    void OnSegmentCreated() override;
};

class State_GameplaySpawner_SpawnBlockerSegments : public State_GameplaySpawner_SpawnBase {
protected:
    void OnFixedUpdate() override;
    void OnSegmentCreated() override;
};

class State_GameplaySpawner_SpawnTransitionSegments : public State_GameplaySpawner_SpawnBase {
public:
    void RegisterEvents() override;
    void UnregisterEvents() override;

protected:
    void OnFixedUpdate() override;
    void OnPlayerEnteredNewGameplay();
};

}  // namespace Kiro::Spawner
