#pragma once
// Places the section's stored high-score markers as the run reaches their distances. Nothing in the
// game arms it.

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Kiro::Game {
class IGame;
}
namespace Kiro::Events {
class IEvent;
}
namespace Kiro::Level {
class ILevel;
class LevelHighScoreController;
}  // namespace Kiro::Level

namespace Kiro::Spawner {

class DistanceHighscoreSpawner : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    /// Arms the spawner.
    void Initialize();

    Engine::TemplateRef highscorePrefab;
    /// Index into the section's high scores of the next marker; the distance display reads it.
    int CurrentHighscoreIndex = 0;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void OnPlayerPassedHighscore(Engine::Ref<Level::LevelHighScoreController> marker);
    Engine::Routine SpawnMarker();

    Engine::Ref<Level::ILevel> levelCtrl;
    Engine::Ref<Game::IGame> gameCtrl;
    Engine::Ref<Events::IEvent> eventCtrl;
    /// The next marker is still to be requested.
    bool waitForHighscore = false;
    bool canSpawnHighscore = false;
};

}  // namespace Kiro::Spawner
