#pragma once
// The game core's services over the course's test content (plain segments 20 units wide, named after
// their pools), a stand-in level and a segment spawner with its states and two markers at x 100.

#include <string>
#include <vector>

#include "core/fsm/FSM_StateManager.h"
#include "core/game/CoreFixture.h"
#include "core/helpers/FloatVariable.h"
#include "engine/assets/Assets.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/Time.h"
#include "world/level/ILevel.h"
#include "world/segment/RandomSetContainer.h"
#include "world/segment/SegmentController.h"
#include "world/segment/SegmentObjectData.h"
#include "world/spawner/GameplaySpawner.h"
#include "world/spawner/GameplaySpawnerStates.h"
#include "world/spawner/SegmentSpawner.h"
#include "world/wave/IWave.h"

namespace Kiro::SpawnerTest {

/// The level as the course reads it: a section, a speed asset, the curve time and the spawner.
class FakeLevel : public Engine::Component, public Level::ILevel {
public:
    // The getters hand out the fields below as they are, so a test changes the level's answer by
    // assigning a field, with no event or frame in between.
    Engine::Ref<ZUB_Core::Types::FloatVariable> CurrentLevelSpeed() override { return speed; }
    Engine::Ref<Spawner::GameplaySpawner> Spawner() override { return spawner; }
    Engine::Ref<Gameplay::GameplayData> Data() override { return data; }
    float CurrentTotalDistance() override { return distance; }
    float CurrentTime() override { return time; }
    Engine::Ref<Engine::Object> PlayerDropOffPos() override { return dropOff; }
    Engine::Ref<Wave::IWave> WaveCtrl() override { return wave; }
    void SetCurrentSequenceIndex(int index) override { sequenceIndex = index; }

    Engine::Ref<ZUB_Core::Types::FloatVariable> speed;
    Engine::Ref<Spawner::GameplaySpawner> spawner;
    Engine::Ref<Gameplay::GameplayData> data;
    Engine::Ref<Engine::Object> dropOff;
    Engine::Ref<Wave::IWave> wave;
    float distance = 0;
    float time = 0;
    // Stays at -1 until the spawner reports an index, which tells "not set" from the first index,
    // 0.
    int sequenceIndex = -1;
};

// A flat wave of the same height at every x. The normalized height is y over that height, so y
// 4.62 gives 0.5; the height must therefore not be set to 0.
class FakeWave : public Engine::Component, public Wave::IWave {
public:
    float WaveHeight() override { return height; }
    void Initialize(Engine::Ref<Gameplay::GameplayData>) override {}
    float GetWaveHeightAtPos(float) override { return height; }
    float GetNormalizedHeightPosOnWave(glm::vec3 pos) override { return pos.y / height; }
    float height = 9.24f;
};

class SpawnerFixture : public CoreTest::CoreFixture {
protected:
    // The delegated constructor runs first, so section already exists, still empty, when it is
    // filled here. That is early enough, because the spawner gets the section only when a test
    // calls Initialize.
    SpawnerFixture() : SpawnerFixture(KIRO_TEST_DIR "/world/assets") {
        section->segmentForLevelStart = Seg("start");
        section->basicSegmentsToSpawn = {Seg("a"), Seg("b"), Seg("c")};
        section->transitionSegmentsToSpawn = {Seg("transition")};
    }
    /// Over another assets folder (the shipped one), with an empty section.
    explicit SpawnerFixture(std::string assetRoot) : CoreFixture(std::move(assetRoot)) {
        auto* registry = ZUB::Common::ServiceLocator::ServiceLocator::Current();
        randomSets = &services->AddComponent<Segment::RandomSetContainer>();
        registry->Register<Segment::IRandomSetContainer>(randomSets);

        levelObject = Engine::Object::Create("Level");
        level = &levelObject->AddComponent<FakeLevel>();
        wave = &levelObject->AddComponent<FakeWave>();
        level->wave = *wave;
        level->speed = Make<ZUB_Core::Types::FloatVariable>();
        level->dropOff = Engine::Object::Create("DropOff", levelObject);
        // Placement offsets are measured from this x of 15, and the expected positions in the
        // object spawner tests depend on it.
        level->dropOff->SetPosition({15, 0, 0});
        registry->Register<Level::ILevel>(level);
        registry->Register<Wave::IWave>(wave);

        auto spawnerObject = Engine::Object::Create("GameplaySpawner", levelObject);
        auto segments = Engine::Object::Create("Segments", spawnerObject);
        gameplay = Engine::Object::Create("Gameplay", levelObject);
        auto startMarker = Engine::Object::Create("StartMarker", segments);
        auto sequenceMarker = Engine::Object::Create("SequenceMarker", segments);
        // Segments are created until their right edges reach this x. With segments 20 wide
        // starting at 0, five of them fill the way to 100.
        startMarker->SetPosition({100, 0, 0});
        sequenceMarker->SetPosition({100, 0, 0});

        auto machine = Engine::Object::Create("States", spawnerObject);
        // Inactive while the states are added, so the machine cannot run before its initial state
        // is set. The fixture leaves it inactive.
        machine->SetActive(false);
        fsm = &machine->AddComponent<ZUB_Core::FSM::FSM_StateManager>();
        State<Spawner::State_GameplaySpawner_Init>(machine, "Init");
        // Takes the first child, so Init has to be the first state created; a state added before
        // it would become the initial one.
        fsm->initialState = Engine::Ref<ZUB_Core::FSM::FSM_GameState>(
            machine->Child(0).GetComponent<ZUB_Core::FSM::FSM_GameState>());
        State<Spawner::State_GameplaySpawner_SpawnStart>(machine, "Start");
        State<Spawner::State_GameplaySpawner_SpawnEndMission>(machine, "EndMission");
        State<Spawner::State_GameplaySpawner_SpawnTutorialSegments>(machine, "Tutorial");
        State<Spawner::State_GameplaySpawner_SpawnFishSegments>(machine, "Fish");
        State<Spawner::State_GameplaySpawner_SpawnBasicSegments>(machine, "Basic");
        State<Spawner::State_GameplaySpawner_SpawnSpecialSegments>(machine, "Special");
        State<Spawner::State_GameplaySpawner_SpawnChillSegments>(machine, "Chill");
        State<Spawner::State_GameplaySpawner_SpawnBlockerSegments>(machine, "Blocker");
        State<Spawner::State_GameplaySpawner_SpawnTransitionSegments>(machine, "Transition");

        spawner = &spawnerObject->AddComponent<Spawner::GameplaySpawner>();
        spawner->fsm = *fsm;
        spawner->segmentSpawnerForStart = startMarker->AddComponent<Spawner::SegmentSpawner>();
        spawner->segmentSpawnerForSequence = sequenceMarker->AddComponent<Spawner::SegmentSpawner>();
        // Objects placed by spawners go under this container, apart from the segments.
        spawner->gameplayContainer = gameplay;
        level->spawner = *spawner;

        section = &Make<Gameplay::GameplayData>();
        level->data = *section;
        // A fixed local time, set before Start, so that timings on the device clock do not depend
        // on when the tests run.
        Engine::Time::SetLocalNow(Engine::DateTime::FromCivil(2030, 1, 1, 10));
        // Comes last, when the services are registered and the spawner is wired, so nothing starts
        // against a half-built level.
        Start();
    }

    // Gives each state a child object of its own under the machine, in the order of the calls.
    template <class T>
    void State(Engine::Ref<Engine::Object> machine, const char* name) {
        Engine::Object::Create(name, machine)->AddComponent<T>();
    }
    // The name is the asset's file name under "seg/", so Seg("a") loads "seg/a" from the assets
    // folder the fixture was built over.
    static Engine::Ref<Segment::SegmentObjectData> Seg(const std::string& name) {
        return Engine::Assets::Get().Data<Segment::SegmentObjectData>("seg/" + name);
    }
    /// The states' class names, for comparing with the machine's current state.
    std::string Current() const {
        return fsm->currentState ? fsm->currentState->Type().name : std::string("none");
    }
    // Compares exact types, so naming a base class of the current state gives false, and so does a
    // machine with no current state.
    template <class T>
    bool In() const {
        const ZUB_Core::FSM::FSM_GameState* state = fsm->currentState.Get();
        return state && typeid(*state) == typeid(T);
    }
    /// The segments under the markers' container, left to right as created.
    std::vector<Engine::Object*> Segments() const {
        // The markers share this container but have no SegmentController, which keeps them out of
        // the list. Segments being destroyed are skipped too. The pointers may dangle after a
        // later Step, so fetch the list again.
        std::vector<Engine::Object*> out;
        auto& container = *spawner->segmentSpawnerForSequence->object().Parent();
        for (auto& child : container.Children())
            if (child->GetComponent<Segment::SegmentController>() && !child->IsBeingDestroyed())
                out.push_back(child.get());
        return out;
    }
    /// "start" for the instance "Seg_start(Clone)3".
    static std::string Pool(const Engine::Object& segment) {
        const std::string& name = segment.Name();
        // Drops the four characters "Seg_" and stops before the bracket: in "Seg_start(Clone)3"
        // the bracket is at 9, so 9 - 4 = 5 characters remain, "start".
        return name.substr(4, name.find('(') - 4);
    }
    std::vector<std::string> Pools() const {
        std::vector<std::string> out;
        for (auto* s : Segments()) out.push_back(Pool(*s));
        return out;
    }
    /// Moves every segment left (the level's scrolling, without its frame timing).
    void Scroll(float dx) {
        // The markers stay where they are, which is how the last right edge comes to pass them and
        // a new segment falls due. The level's distance is not changed; a test that needs it sets
        // it itself.
        for (auto* s : Segments()) s->Translate({-dx, 0, 0}, true);
    }
    /// One frame with at least one physics step.
    void Step(int n = 1) {
        // Forty steps make one second of game time.
        for (int i = 0; i < n; ++i) runtime.FrameWithoutDrawing(0.025f);
    }
    /// Scrolls until `count` segments exist, at most `steps` times.
    void ScrollUntil(std::size_t count, int steps = 400) {
        // Reaching the limit is not reported, so callers check the count themselves. At 2 units a
        // step a segment 20 wide passes in ten steps, and the default 400 steps cover 800 units.
        for (int i = 0; i < steps && Segments().size() < count; ++i) {
            Scroll(2);
            Step();
        }
    }

    // The raw pointers below refer to components and data that others own, and the fixture never
    // deletes them. Destroying the level object in a test would leave level, wave, fsm and spawner
    // dangling.
    Segment::RandomSetContainer* randomSets = nullptr;
    Engine::Ref<Engine::Object> levelObject;
    Engine::Ref<Engine::Object> gameplay;
    FakeLevel* level = nullptr;
    FakeWave* wave = nullptr;
    ZUB_Core::FSM::FSM_StateManager* fsm = nullptr;
    Spawner::GameplaySpawner* spawner = nullptr;
    Gameplay::GameplayData* section = nullptr;
};

}  // namespace Kiro::SpawnerTest
