/*
 * Works through the section's high-score list one entry at a time. OnUpdate waits until the run
 * comes close to the current entry's distance, then starts a routine that instantiates the marker
 * and announces it. The passed-highscore event moves the index on and re-arms the wait, so an
 * entry is requested only after the one before it was passed. Both flags start false, so nothing
 * spawns before Initialize.
 */
#include "world/spawner/DistanceHighscoreSpawner.h"

#include "core/events/IEvent.h"
#include "core/game/GameplayData.h"
#include "core/game/IGame.h"
#include "core/services/ServiceLocator.h"
#include "engine/assets/Fields.h"
#include "world/level/ILevel.h"
#include "world/spawner/LevelHighScoreController.h"

namespace Kiro::Spawner {

REGISTER_COMPONENT(DistanceHighscoreSpawner, "Kiro.Spawner.DistanceHighscoreSpawner");

using ZUB::Common::ServiceLocator::ServiceLocator;

void DistanceHighscoreSpawner::Describe(Engine::Fields& fields) {
    Engine::Component::Describe(fields);
    fields.Optional(FIELD(highscorePrefab));
    fields.State(FIELD(CurrentHighscoreIndex));
    fields.State(FIELD(waitForHighscore));
    fields.State(FIELD(canSpawnHighscore));
}

void DistanceHighscoreSpawner::Initialize() {
    waitForHighscore = true;
    canSpawnHighscore = true;
}

void DistanceHighscoreSpawner::OnCreate() {
    gameCtrl = ServiceLocator::Find<Game::IGame>();
    eventCtrl = ServiceLocator::Find<Events::IEvent>();
    if (auto* level = object().GetComponentInParent<Level::ILevel>())
        levelCtrl = Engine::Ref<Level::ILevel>(level);
}

void DistanceHighscoreSpawner::OnEnable() {
    if (eventCtrl)
        eventCtrl->PlayerPassedHighscore().Subscribe(this,
                                                     &DistanceHighscoreSpawner::OnPlayerPassedHighscore);
}

void DistanceHighscoreSpawner::OnDisable() {
    if (eventCtrl)
        eventCtrl->PlayerPassedHighscore().Unsubscribe(this,
                                                       &DistanceHighscoreSpawner::OnPlayerPassedHighscore);
}

void DistanceHighscoreSpawner::OnUpdate() {
    if (!canSpawnHighscore || !waitForHighscore || !gameCtrl || !gameCtrl->CurrentPlayer() || !levelCtrl)
        return;
    auto section = levelCtrl->Data();
    if (!section || CurrentHighscoreIndex < 0 ||
        CurrentHighscoreIndex >= static_cast<int>(section->allHighscores.size()))
        return;
    const float due = section->allHighscores[static_cast<std::size_t>(CurrentHighscoreIndex)].distance;
    // The spawner's own x counts as distance ahead of the run. At a run distance of 100 with the
    // spawner at x 40, the limit is 100 + 40 - 15 = 125, so an entry at 125 is due and one at 126
    // waits.
    if (due <= levelCtrl->CurrentTotalDistance() + object().Position().x - 15) {
        // One marker per entry: no second request while this one loads.
        waitForHighscore = false;
        StartRoutine(SpawnMarker());
    }
}

Engine::Routine DistanceHighscoreSpawner::SpawnMarker() {
    auto request = Engine::Assets::Get().Instantiate(
        highscorePrefab, {Engine::Ref<Engine::Object>(&object()), object().Position(), 0, true});
    const Engine::Ref<Engine::Object> instance = co_await request;
    if (!instance) co_return;
    if (eventCtrl)
        eventCtrl->InvokeLevelHighscoreGoalSpawned(instance->GetComponent<Level::LevelHighScoreController>());
}

// The index rises before the range check. With three entries, passing the third makes it 3, which
// is outside the list, so the new-highscore event goes out and spawning stops. A missing level or
// section ends the list in the same way.
void DistanceHighscoreSpawner::OnPlayerPassedHighscore(Engine::Ref<Level::LevelHighScoreController>) {
    ++CurrentHighscoreIndex;
    auto section = levelCtrl ? levelCtrl->Data() : nullptr;
    if (section && CurrentHighscoreIndex < static_cast<int>(section->allHighscores.size())) {
        waitForHighscore = true;
    } else {
        if (eventCtrl) eventCtrl->InvokePlayerReachedNewHighscore();
        canSpawnHighscore = false;
    }
}

}  // namespace Kiro::Spawner
