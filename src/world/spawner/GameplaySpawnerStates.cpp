/*
 * Decides what kind of segment comes next, one state per kind. Init leads to the start segments,
 * or to fish in debug mode; the start leads to the tutorial or, once a mission begins, to the
 * sequence. There, fish leads to basic, basic alternates with special and chill until its time is
 * up, and blocker and transition follow until the player enters a new section and fish begins
 * again. Each spawning state polls IsSegmentDue in its fixed update and creates one segment at a
 * time, and the shared results are kept in the GameplaySpawner.
 */
#include "world/spawner/GameplaySpawnerStates.h"

#include <cmath>

#include "core/debug/IDebug.h"
#include "core/events/IEvent.h"
#include "core/fsm/FSM_StateManager.h"
#include "core/game/GameData.h"
#include "core/game/GameplayData.h"
#include "core/game/IGame.h"
#include "core/game/ILevelCollector.h"
#include "core/services/ServiceLocator.h"
#include "engine/device/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/Random.h"
#include "rider/boat/BoatController.h"
#include "world/level/ILevel.h"
#include "world/segment/SegmentController.h"
#include "world/segment/SegmentObjectData.h"
#include "world/segment/ShuffleBag.h"
#include "world/spawner/SegmentSpawner.h"

namespace Kiro::Spawner {

REGISTER_COMPONENT(State_GameplaySpawner_Init, "Kiro.Spawner.State_GameplaySpawner_Init");
REGISTER_COMPONENT(State_GameplaySpawner_SpawnStart, "Kiro.Spawner.State_GameplaySpawner_SpawnStart");
REGISTER_COMPONENT(State_GameplaySpawner_SpawnEndMission,
                   "Kiro.Spawner.State_GameplaySpawner_SpawnEndMission");
REGISTER_COMPONENT(State_GameplaySpawner_SpawnTutorialSegments,
                   "Kiro.Spawner.State_GameplaySpawner_SpawnTutorialSegments");
REGISTER_COMPONENT(State_GameplaySpawner_SpawnFishSegments,
                   "Kiro.Spawner.State_GameplaySpawner_SpawnFishSegments");
REGISTER_COMPONENT(State_GameplaySpawner_SpawnBasicSegments,
                   "Kiro.Spawner.State_GameplaySpawner_SpawnBasicSegments");
REGISTER_COMPONENT(State_GameplaySpawner_SpawnSpecialSegments,
                   "Kiro.Spawner.State_GameplaySpawner_SpawnSpecialSegments");
REGISTER_COMPONENT(State_GameplaySpawner_SpawnChillSegments,
                   "Kiro.Spawner.State_GameplaySpawner_SpawnChillSegments");
REGISTER_COMPONENT(State_GameplaySpawner_SpawnBlockerSegments,
                   "Kiro.Spawner.State_GameplaySpawner_SpawnBlockerSegments");
REGISTER_COMPONENT(State_GameplaySpawner_SpawnTransitionSegments,
                   "Kiro.Spawner.State_GameplaySpawner_SpawnTransitionSegments");

using ZUB::Common::ServiceLocator::ServiceLocator;

namespace {
// A missing game or missing data counts as not played, which sends the start state on to the
// tutorial.
bool TutorialPlayed(const Engine::Ref<Game::IGame>& game) {
    auto data = game ? game->Data() : nullptr;
    return data && data->isOnWaveTutorialPlayed;
}
}  // namespace

// --- Base ---------------------------------------------------------------------------------------------

void State_GameplaySpawner_Base::OnCreate() {
    Ctrl = GetComponentInParent<GameplaySpawner>();
    // Taken once at creation, so the spawner's fsm must be assigned by then; without it the states
    // make no transitions.
    if (Ctrl) Fsm = Ctrl->fsm;
    GameCtrl = ServiceLocator::Find<Game::IGame>();
    EventCtrl = ServiceLocator::Find<Events::IEvent>();
    DebugCtrl = ServiceLocator::Find<Game::IDebug>();
    LevelCollector = ServiceLocator::Find<Game::ILevelCollector>();
}

void State_GameplaySpawner_Base::OnActivate() {
    LevelCtrl = ServiceLocator::Find<Level::ILevel>();
    // The section is copied at each activation. A state that is active during a section switch
    // keeps the old one until it is activated again, while the bags in Ctrl are already new.
    Data = Ctrl ? Ctrl->Data : nullptr;
    RegisterEvents();
}

void State_GameplaySpawner_Base::OnDeactivate() { UnregisterEvents(); }

// Holds nothing itself: it passes control on during its own activation.
void State_GameplaySpawner_Init::OnActivate() {
    State_GameplaySpawner_Base::OnActivate();
    if (!Fsm) return;
    if (DebugCtrl && DebugCtrl->IsDebugMode())
        Fsm->ChangeState<State_GameplaySpawner_SpawnFishSegments>();
    else
        Fsm->ChangeState<State_GameplaySpawner_SpawnStart>();
}

// --- Spawning base ------------------------------------------------------------------------------------

void State_GameplaySpawner_SpawnBase::OnActivate() {
    currentSegXPos = StartX;
    // Deactivation can stop a routine before it lowers this flag. A leftover true would make
    // IsSegmentDue refuse every segment of the next visit, so it is cleared on entry.
    waitForSegmentCreation = false;
    State_GameplaySpawner_Base::OnActivate();
}

void State_GameplaySpawner_SpawnBase::OnDeactivate() {
    StopAllRoutines();
    State_GameplaySpawner_Base::OnDeactivate();
}

Engine::Ref<Segment::SegmentObjectData> State_GameplaySpawner_SpawnBase::GetRandomSegment(
    SegmentList& modifiedList, const SegmentList& origList) {
    if (!Ctrl) return {};
    // The draw changes the bag in place and refills it from the original list when it runs out.
    // Null comes back only if the list holds a null entry or both bag and list are empty.
    return Segment::DrawFromBag(modifiedList, origList, Ctrl->Rng).value_or(nullptr);
}

// False while a creation is running and before a first segment has been recorded, so the sequence
// depends on an earlier state having laid one.
bool State_GameplaySpawner_SpawnBase::IsSegmentDue(const Engine::Ref<SegmentSpawner>& marker) const {
    if (waitForSegmentCreation || !marker || !Ctrl || !Ctrl->HasRecordedSegment()) return false;
    auto last = Ctrl->LastSpawnedSegment;
    // Released before it passed the marker (a despawner, a cleared level): the course has a gap to fill.
    if (!last) return true;
    auto coll = last->Coll();
    // The last segment's right edge must lie strictly left of the marker. With the marker at x 50,
    // an edge at 49.9 is due and one at 50 is not. A segment without a collider never becomes due.
    return coll && coll->Bounds().max.x < marker->object().Position().x;
}

Engine::Ref<SegmentSpawner> State_GameplaySpawner_SpawnBase::SequenceMarker() const {
    return Ctrl ? Ctrl->segmentSpawnerForSequence : nullptr;
}

// Creates one segment and records it. Each early exit leaves LastSpawnedSegment, currentSegXPos
// and IndexCounter as they were, and callers rely on this: an unchanged counter or edge is how
// they notice a failure.
Engine::Routine State_GameplaySpawner_SpawnBase::CreateSegment(
    Engine::Ref<SegmentSpawner> spawnerCtrl, Engine::Ref<Segment::SegmentObjectData> segData, float spawnPos,
    bool /*isStartSegment*/) {
    if (!spawnerCtrl || !segData || !Ctrl) co_return;
    const Engine::DateTime started = Engine::Time::LocalNow();
    auto request = Engine::Assets::Get().Instantiate(
        segData->assetRef, {spawnerCtrl->object().ParentRef(), glm::vec3(spawnPos, 0, 0), 0, true});
    const Engine::Ref<Engine::Object> instance = co_await request;
    if (!request.Succeeded() || !instance) {
        Engine::Log::Warning("segment {} could not be created", segData->AssetPath());
        co_return;
    }
    // The counter is appended before it is raised, so the first segment gets 0 and instances of
    // one template can be told apart by name.
    instance->SetName(instance->Name() + std::to_string(Ctrl->IndexCounter));
    Engine::Ref<Segment::SegmentController> segment = instance->GetComponent<Segment::SegmentController>();
    if (!segment) {
        Engine::Log::Warning("segment {} has no SegmentController", segData->AssetPath());
        // The instance already exists in the scene at this point, and no reference to it is kept
        // after the return, so it is released here.
        Engine::Assets::Get().ReleaseInstance(*instance);
        co_return;
    }
    // Alignment needs the previous segment, so it must run before SetLastSpawnedSegment replaces
    // it. The collider bounds are updated after the data is set and before the right edge is read
    // from them.
    segment->AlignToSegment(Ctrl->LastSpawnedSegment);
    segment->SetSegmentData(segData, 0, false);
    Segment::SegmentController::UpdateColliderBounds(segment->Coll());
    // CreateInitialSegments uses this edge to see how far the course reaches. Without a collider
    // the instance's position stands in for it.
    currentSegXPos = segment->Coll() ? segment->Coll()->Bounds().max.x : instance->Position().x;
    Ctrl->SetLastSpawnedSegment(segment);
    Ctrl->UpdateIndexCounter();
    const auto seconds = static_cast<int>(std::fmod(Engine::Time::LocalNow().SecondsSince(started), 60.0));
    Engine::Log::Info("created segment {} in {} seconds", segData->AssetPath(), seconds);
}

// Common path of the sequence states: draw, create beyond the marker, then let the state react.
// The entry has left the bag even if its creation fails later.
Engine::Routine State_GameplaySpawner_SpawnBase::SpawnFromBag(SegmentList& bag, const SegmentList& list) {
    auto segment = GetRandomSegment(bag, list);
    const auto marker = SequenceMarker();
    if (!segment || !marker) co_return;
    // Raised before the wait, so fixed updates during the load find nothing due and start no
    // second segment.
    waitForSegmentCreation = true;
    // Ctrl needs no check of its own here, because SequenceMarker returns null without it.
    const int before = Ctrl->IndexCounter;
    co_await CreateSegment(marker, segment, marker->object().Position().x + FarOffset, false);
    waitForSegmentCreation = false;
    // The counter moves only on success, for example from 4 to 5. After a failure it still reads
    // 4, the state stays active, and the next due check draws another segment. The flag is lowered
    // first because OnSegmentCreated may change the state.
    if (Ctrl->IndexCounter != before) OnSegmentCreated();
}

// --- Start and end of mission -------------------------------------------------------------------------

void State_GameplaySpawner_SpawnStart::OnActivate() {
    State_GameplaySpawner_SpawnBase::OnActivate();
    // The outcome is stored because the tutorial flag can change while this state is active;
    // OnDeactivate must undo exactly what was subscribed here.
    subscribedToMission = TutorialPlayed(GameCtrl) && EventCtrl;
    if (subscribedToMission)
        EventCtrl->LevelMissionStarted().Subscribe(this,
                                                   &State_GameplaySpawner_SpawnStart::OnAbilitySelected);
    // Once the opening stretch is laid, later activations of this state skip it.
    if (!initialSegmentsCreated) StartRoutine(CreateInitialSegments());
}

void State_GameplaySpawner_SpawnStart::OnDeactivate() {
    if (subscribedToMission && EventCtrl)
        EventCtrl->LevelMissionStarted().Unsubscribe(this,
                                                     &State_GameplaySpawner_SpawnStart::OnAbilitySelected);
    subscribedToMission = false;
    State_GameplaySpawner_SpawnBase::OnDeactivate();
}

// Lays start segments until their right edge reaches the start marker. With the marker at x 30 and
// edges at 12, 24 and 36, three are created. Each is requested at StartX, and CreateSegment aligns
// it to the one before.
Engine::Routine State_GameplaySpawner_SpawnStart::CreateInitialSegments() {
    initialSegmentsCreated = false;
    auto marker = Ctrl ? Ctrl->segmentSpawnerForStart : nullptr;
    while (marker && Data && currentSegXPos < marker->object().Position().x) {
        const float before = currentSegXPos;
        co_await CreateSegment(marker, Data->segmentForLevelStart, StartX, true);
        // A start segment that failed or has no width would never reach the marker.
        if (!(currentSegXPos > before)) {
            Engine::Log::Warning("the start segments do not reach the start marker");
            break;
        }
    }
    // Also set when the loop broke off or had no marker or section, since OnFixedUpdate does
    // nothing until then. It precedes the state change because OnDeactivate stops this state's
    // routines.
    initialSegmentsCreated = true;
    if (!TutorialPlayed(GameCtrl) && Fsm) Fsm->ChangeState<State_GameplaySpawner_SpawnTutorialSegments>();
}

// Keeps extending the course with start segments while the player has not yet begun a mission.
void State_GameplaySpawner_SpawnStart::OnFixedUpdate() {
    if (!initialSegmentsCreated || !Ctrl || !IsSegmentDue(Ctrl->segmentSpawnerForStart)) return;
    waitForSegmentCreation = true;
    StartRoutine(CreateSegments());
    // Runs as soon as the creation has been started, without waiting for the segment to exist.
    StartSegmentCreated();
}

Engine::Routine State_GameplaySpawner_SpawnStart::CreateSegments() {
    auto marker = Ctrl->segmentSpawnerForStart;
    co_await CreateSegment(marker, Data ? Data->segmentForLevelStart : nullptr,
                           marker ? marker->object().Position().x : 0, true);
    // Lowered after a failure as well, so a later fixed update can try again.
    waitForSegmentCreation = false;
}

void State_GameplaySpawner_SpawnStart::OnAbilitySelected() {
    // The start time is set before the change of state because the basic state measures its
    // elapsed time from it.
    if (Ctrl) Ctrl->SetSequenceStartTime(Engine::Time::LocalNow());
    if (!Fsm) return;
    // With the booster selected the fish segment is skipped, and the basic state adds a head start
    // to its clock.
    if (LevelCollector && LevelCollector->IsFastForwardBoosterSelected())
        Fsm->ChangeState<State_GameplaySpawner_SpawnBasicSegments>();
    else
        Fsm->ChangeState<State_GameplaySpawner_SpawnFishSegments>();
}

void State_GameplaySpawner_SpawnEndMission::OnActivate() {
    State_GameplaySpawner_SpawnStart::OnActivate();
    // Re-arms the boat arrival, which then happens once per activation although start segments go
    // on being created.
    startSegmentCreated = false;
}

// The first start segment of this state brings in the boat: the boat collects the player before
// the arrival event is sent. Later segments return at the guard.
void State_GameplaySpawner_SpawnEndMission::StartSegmentCreated() {
    if (startSegmentCreated) return;
    if (LevelCtrl)
        if (auto boat = LevelCtrl->BoatCtrl()) boat->CollectPlayer();
    if (EventCtrl) EventCtrl->InvokePlayerBoatArrived();
    startSegmentCreated = true;
}

// --- Tutorial -----------------------------------------------------------------------------------------

void State_GameplaySpawner_SpawnTutorialSegments::OnActivate() {
    // Each visit plays the tutorial from its first segment.
    spawnIndex = 0;
    State_GameplaySpawner_SpawnBase::OnActivate();
}

void State_GameplaySpawner_SpawnTutorialSegments::RegisterEvents() {
    if (EventCtrl)
        EventCtrl->PlayerEnteredNewGameplay().Subscribe(
            this, &State_GameplaySpawner_SpawnTutorialSegments::OnPlayerEnteredNewGameplay);
}

void State_GameplaySpawner_SpawnTutorialSegments::UnregisterEvents() {
    if (EventCtrl)
        EventCtrl->PlayerEnteredNewGameplay().Unsubscribe(
            this, &State_GameplaySpawner_SpawnTutorialSegments::OnPlayerEnteredNewGameplay);
}

void State_GameplaySpawner_SpawnTutorialSegments::OnFixedUpdate() {
    // The tutorial takes the section's basic segments in list order, not from a bag. After the
    // last one it spawns nothing more and waits for the player to enter a new section.
    if (!Data || spawnIndex >= static_cast<int>(Data->basicSegmentsToSpawn.size())) return;
    if (!IsSegmentDue(SequenceMarker())) return;
    waitForSegmentCreation = true;
    StartRoutine(SpawnNext());
}

Engine::Routine State_GameplaySpawner_SpawnTutorialSegments::SpawnNext() {
    auto marker = Ctrl->segmentSpawnerForSequence;
    co_await CreateSegment(marker, Data->basicSegmentsToSpawn[static_cast<std::size_t>(spawnIndex)],
                           marker ? marker->object().Position().x : 0, false);
    waitForSegmentCreation = false;
    // The index advances even if the creation failed, so a template that cannot be created is
    // passed over instead of being requested again and again.
    ++spawnIndex;
}

void State_GameplaySpawner_SpawnTutorialSegments::OnPlayerEnteredNewGameplay() {
    if (Fsm) Fsm->ChangeState<State_GameplaySpawner_SpawnFishSegments>();
}

// --- The sequence -------------------------------------------------------------------------------------

void State_GameplaySpawner_SpawnFishSegments::OnActivate() {
    State_GameplaySpawner_SpawnBase::OnActivate();
    // With an empty list no segment would ever be created, and OnSegmentCreated is what leads out
    // of this state, so it moves on at once.
    if (Data && Data->fishCollectSegmentsToSpawn.empty() && Fsm)
        Fsm->ChangeState<State_GameplaySpawner_SpawnBasicSegments>();
}

void State_GameplaySpawner_SpawnFishSegments::OnFixedUpdate() {
    if (Data && IsSegmentDue(SequenceMarker()))
        StartRoutine(SpawnFromBag(Ctrl->fishCollectSegmentsToSpawn, Data->fishCollectSegmentsToSpawn));
}

// One fish segment is enough; the first success hands over to the basic state.
void State_GameplaySpawner_SpawnFishSegments::OnSegmentCreated() {
    if (Fsm) Fsm->ChangeState<State_GameplaySpawner_SpawnBasicSegments>();
}

// Draws new thresholds on every entry, including each return from a special or chill segment. The
// two segment counters are not reset here, so basics laid before a chill segment still count
// towards the next special one.
void State_GameplaySpawner_SpawnBasicSegments::OnActivate() {
    State_GameplaySpawner_SpawnBase::OnActivate();
    if (Data) {
        const auto count = [](glm::vec2 range) {
            // Cuts the drawn value to whole segments: 3.7 becomes 3.
            return static_cast<int>(std::trunc(Engine::Random::Range(range.x, range.y)));
        };
        spawnChillSegmentAfter = count(Data->spawnChillSegmentEveryNth);
        spawnSpecialSegmentAfter = count(Data->spawnSpecialSegmentEveryNth);
        // Unlike the two counts above, this one stays fractional because it is compared with
        // elapsed seconds.
        spawnBlockerSegmentAfter = Engine::Random::Range(Data->spawnBlockerSegmentAfterEveryNth.x,
                                                         Data->spawnBlockerSegmentAfterEveryNth.y);
    }
    const bool fastForward = LevelCollector && LevelCollector->IsFastForwardBoosterSelected();
    // The booster counts as 60 seconds already played: with a blocker threshold of 90, the blocker
    // comes 30 seconds after the sequence start.
    fastForwardTimeModifier = std::chrono::seconds(fastForward ? 60 : 0);
}

void State_GameplaySpawner_SpawnBasicSegments::OnFixedUpdate() {
    if (!Data || !Ctrl) return;
    // Device time: pauses and the revive offer count.
    const double elapsed = Engine::Time::LocalNow().SecondsSince(Ctrl->SequenceStartTime) +
                           static_cast<double>(fastForwardTimeModifier.count());
    // Time is checked before spawning, so no further basic segment is started once the blocker is
    // due. A section without blockers stays with basic segments however long it lasts.
    if (elapsed >= spawnBlockerSegmentAfter && !Data->blockerSegmentsToSpawn.empty()) {
        if (Fsm) Fsm->ChangeState<State_GameplaySpawner_SpawnBlockerSegments>();
        return;
    }
    if (IsSegmentDue(SequenceMarker()))
        StartRoutine(SpawnFromBag(Ctrl->basicSegmentsToSpawn, Data->basicSegmentsToSpawn));
}

void State_GameplaySpawner_SpawnBasicSegments::OnSegmentCreated() {
    ++basicSpawnCounterForSpecial;
    ++basicSpawnCounterForChill;
    if (!Fsm || !Data) return;
    // Special is tested first and so wins when both are due. With thresholds of 6 and 3, chill
    // comes after the third basic segment, and the sixth brings special.
    if (basicSpawnCounterForSpecial >= spawnSpecialSegmentAfter && !Data->specialSegmentsToSpawn.empty()) {
        basicSpawnCounterForSpecial = 0;
        // Nothing returns after the state change below, so this reset is also what keeps the chill
        // test from firing on the same segment; that holds for a chill threshold of at least 1.
        basicSpawnCounterForChill = 0;
        Fsm->ChangeState<State_GameplaySpawner_SpawnSpecialSegments>();
    }
    if (basicSpawnCounterForChill >= spawnChillSegmentAfter && !Data->chillSegmentsToSpawn.empty()) {
        basicSpawnCounterForChill = 0;
        Fsm->ChangeState<State_GameplaySpawner_SpawnChillSegments>();
    }
}

// The basic state enters here only when the section has special segments, so the bag can be
// refilled.
void State_GameplaySpawner_SpawnSpecialSegments::OnFixedUpdate() {
    if (Data && IsSegmentDue(SequenceMarker()))
        StartRoutine(SpawnFromBag(Ctrl->specialSegmentsToSpawn, Data->specialSegmentsToSpawn));
}

// A single special segment, then back to basic, where new thresholds are drawn.
void State_GameplaySpawner_SpawnSpecialSegments::OnSegmentCreated() {
    if (Fsm) Fsm->ChangeState<State_GameplaySpawner_SpawnBasicSegments>();
}

void State_GameplaySpawner_SpawnChillSegments::OnFixedUpdate() {
    if (Data && IsSegmentDue(SequenceMarker()))
        StartRoutine(SpawnFromBag(Ctrl->chillSegmentsToSpawn, Data->chillSegmentsToSpawn));
}

// Returns after one chill segment. The special counter kept its value meanwhile, so a chill break
// does not postpone the special segment.
void State_GameplaySpawner_SpawnChillSegments::OnSegmentCreated() {
    if (Fsm) Fsm->ChangeState<State_GameplaySpawner_SpawnBasicSegments>();
}

void State_GameplaySpawner_SpawnBlockerSegments::OnFixedUpdate() {
    if (Data && IsSegmentDue(SequenceMarker()))
        StartRoutine(SpawnFromBag(Ctrl->blockerSegmentsToSpawn, Data->blockerSegmentsToSpawn));
}

// A blocker is always followed by the transition state, which bridges the course to the next
// section.
void State_GameplaySpawner_SpawnBlockerSegments::OnSegmentCreated() {
    if (Fsm) Fsm->ChangeState<State_GameplaySpawner_SpawnTransitionSegments>();
}

void State_GameplaySpawner_SpawnTransitionSegments::RegisterEvents() {
    if (EventCtrl)
        EventCtrl->PlayerEnteredNewGameplay().Subscribe(
            this, &State_GameplaySpawner_SpawnTransitionSegments::OnPlayerEnteredNewGameplay);
}

void State_GameplaySpawner_SpawnTransitionSegments::UnregisterEvents() {
    if (EventCtrl)
        EventCtrl->PlayerEnteredNewGameplay().Unsubscribe(
            this, &State_GameplaySpawner_SpawnTransitionSegments::OnPlayerEnteredNewGameplay);
}

// Lays transition segments one after another as they fall due, for as long as the player has not
// entered the new section.
void State_GameplaySpawner_SpawnTransitionSegments::OnFixedUpdate() {
    if (Data && IsSegmentDue(SequenceMarker()))
        StartRoutine(SpawnFromBag(Ctrl->transitionSegmentsToSpawn, Data->transitionSegmentsToSpawn));
}

// Entering the new section restarts the cycle with fish. That state copies Data on activation and
// so picks up the section the spawner holds by then.
void State_GameplaySpawner_SpawnTransitionSegments::OnPlayerEnteredNewGameplay() {
    waitForSegmentCreation = false;
    if (Fsm) Fsm->ChangeState<State_GameplaySpawner_SpawnFishSegments>();
}

}  // namespace Kiro::Spawner
