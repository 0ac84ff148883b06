#pragma once
// Preloads the run's segment templates before the run starts and publishes the progress, clears the level
// of its level objects, and places the container under which the run's segments go.

#include <vector>

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace ZUB::Pool {
class PoolManager;
}
namespace Kiro::Environment {
class EnvironmentController;
}
namespace Kiro::Game {
class IGame;
}
namespace Kiro::Gameplay {
class GameplayData;
}
namespace Kiro::Segment {
class SegmentObjectData;
}

namespace Kiro::Level {

class LevelLoader : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// A timed routine: loads, one after another, the start segment and fish-collect segments of every
    /// section and, while the on-wave tutorial is unplayed, the tutorial section's first basic segment;
    /// each template once, and none that is loaded already.
    Engine::Routine LoadLevelAssets(std::vector<Engine::Ref<Kiro::Gameplay::GameplayData>> allGameplays);
    /// A timed routine: parses every template the sections name (their segments and backgrounds) and
    /// those name in turn (creatures, shots, effects), a frame's worth at a time, so that the run parses
    /// none on first use. No hold is kept: the templates stay for the run and go when memory is next freed.
    /// Run it beside the level's start, not before it: it changes nothing in the world, and the level
    /// must start on the frame it would without it.
    Engine::Routine ParseAhead(std::vector<Engine::Ref<Kiro::Gameplay::GameplayData>> allGameplays);
    /// Releases and destroys every level object below the loader, inactive ones too, and empties the
    /// background containers.
    void ClearLevel();
    void SetGameplayContainerPos(float xPos);
    /// Each entry's template, in order, duplicates included.
    static std::vector<Engine::TemplateRef> GetAssetRefsFromSegmentData(
        const std::vector<Engine::Ref<Kiro::Segment::SegmentObjectData>>& segments);

    /// 0..1.
    float LevelObjsLoadedPercentage() const { return levelObjsLoadedPercentage; }

    Engine::Ref<Engine::Object> gameplayContainerTrans;
    Engine::Ref<Kiro::Environment::EnvironmentController> envController;
    Engine::Ref<ZUB::Pool::PoolManager> poolManager;
    std::string levelAssetsLabel;  // an editor note

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPoolLoadedPercentChanged(float percent) { levelObjsLoadedPercentage = percent; }

    float levelObjsLoadedPercentage = 0;
    Engine::Ref<Kiro::Game::IGame> gameCtrl;
};

}  // namespace Kiro::Level
