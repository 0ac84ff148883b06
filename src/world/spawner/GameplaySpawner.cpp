/*
 * Holds what the spawn states share: the current section, the shuffle bags, the random source, the
 * last segment and the creation counter. Initialize loads a section into these fields, rebuilds
 * the backgrounds and finally switches the state machine on. The states then draw from the bags
 * and report each finished segment back through SetLastSpawnedSegment and UpdateIndexCounter.
 */
#include "world/spawner/GameplaySpawner.h"

#include "core/fsm/FSM_StateManager.h"
#include "core/game/GameplayData.h"
#include "core/helpers/EnvironmentController.h"
#include "engine/assets/Fields.h"
#include "world/level/LevelLoader.h"
#include "world/segment/SegmentController.h"
#include "world/segment/SegmentObjectData.h"
#include "world/spawner/SegmentSpawner.h"

namespace Kiro::Spawner {

REGISTER_COMPONENT(GameplaySpawner, "Kiro.Spawner.GameplaySpawner");
REGISTER_COMPONENT(SegmentSpawner, "Kiro.Spawner.SegmentSpawner");

void GameplaySpawner::Describe(Engine::Fields& fields) {
    Engine::Component::Describe(fields);
    fields.Required(FIELD(fsm));
    fields.Required(FIELD(segmentSpawnerForStart));
    fields.Required(FIELD(segmentSpawnerForSequence));
    fields.Optional(FIELD(envController));
    fields.Optional(FIELD(levelLoader));
    fields.Required(FIELD(gameplayContainer));
    fields.State(FIELD(Data));
    fields.State(FIELD(LastSpawnedSegment));
    fields.State(FIELD(IndexCounter));
    fields.Computed("SequenceSeconds", [this] {
        return static_cast<float>(Engine::Time::LocalNow().SecondsSince(SequenceStartTime));
    });
}

void GameplaySpawner::Initialize(Engine::Ref<Gameplay::GameplayData> settings) {
    Data = settings;
    // GetRandomSegment draws from this source, so the seed chosen here decides the order in which
    // the section's segments leave their bags.
    Rng = Engine::RandomSource(static_cast<std::uint64_t>(Engine::Random::Range(0, 10000)));
    // The bags are copies because drawing removes entries; the section's own lists stay whole for
    // refilling. Null settings empty all six.
    fishCollectSegmentsToSpawn = settings ? settings->fishCollectSegmentsToSpawn : SegmentList{};
    chillSegmentsToSpawn = settings ? settings->chillSegmentsToSpawn : SegmentList{};
    basicSegmentsToSpawn = settings ? settings->basicSegmentsToSpawn : SegmentList{};
    specialSegmentsToSpawn = settings ? settings->specialSegmentsToSpawn : SegmentList{};
    blockerSegmentsToSpawn = settings ? settings->blockerSegmentsToSpawn : SegmentList{};
    transitionSegmentsToSpawn = settings ? settings->transitionSegmentsToSpawn : SegmentList{};
    if (levelLoader) levelLoader->SetGameplayContainerPos(0);
    if (envController) envController->Clear();
    CreateEnvironment();
    // A section switch leaves a running machine in its state.
    if (!fsm) return;
    // This comes last because a state copies Data when it activates, so the section and its bags
    // must already be in place.
    if (!fsm->object().ActiveSelf()) fsm->object().SetActive(true);
    if (!fsm->Enabled()) fsm->SetEnabled(true);
}

void GameplaySpawner::SetSequenceStartTime(Engine::DateTime) { SequenceStartTime = Engine::Time::LocalNow(); }

void GameplaySpawner::CreateEnvironment() {
    if (!Data || !envController) return;
    if (Data->skyBackground) {
        ClearContainer(envController->skyBg);
        CreateObject(Data->skyBackground->assetRef, envController->skyBg);
    }
    if (Data->underwaterBackground) {
        ClearContainer(envController->underwaterBg);
        CreateObject(Data->underwaterBackground->assetRef, envController->underwaterBg);
    }
}

void GameplaySpawner::ClearContainer(Engine::Ref<Engine::Object> container) {
    if (!container) return;
    // Counting down keeps the remaining indexes valid if a release removes the child at once. The
    // test reads i before lowering it, so the unsigned counter ends correctly after child 0 and an
    // empty container is skipped.
    for (std::size_t i = container->ChildCount(); i-- > 0;)
        Engine::Assets::Get().ReleaseInstance(container->Child(i));
}

void GameplaySpawner::CreateObject(const Engine::TemplateRef& assetRef, Engine::Ref<Engine::Object> parent) {
    auto request = Engine::Assets::Get().Instantiate(assetRef, {parent, glm::vec3(0), 0, true});
    request.OnComplete(this, [](const Engine::Ref<Engine::Object>& instance) {
        // The zero is local here, which puts the background at its container's origin wherever
        // that container stands. A failed request gives no instance and changes nothing.
        if (instance) instance->SetLocalPosition(glm::vec3(0));
    });
}

// The separate flag lets IsSegmentDue tell a segment that was released later from one that never
// existed, since the reference is empty in both cases. Passing null clears the flag too.
void GameplaySpawner::SetLastSpawnedSegment(Engine::Ref<Segment::SegmentController> segCtrl) {
    LastSpawnedSegment = segCtrl;
    segmentRecorded = static_cast<bool>(segCtrl);
}

}  // namespace Kiro::Spawner
