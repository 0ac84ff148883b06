#pragma once
// One level's row on the roadmap: "LV n", its unlock, a glow on the player's current level, and the
// unlock locked until the player reaches the level.

#include <string>

#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Engine {
class Text;
}
namespace Kiro::Events {
class IEvent;
}
namespace Kiro::Game {
class IGame;
}

namespace Kiro::Meta {

class UnlockLevelElementController;

class UnlockLevelController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Makes the row's element from `elementPrefab` and shows the player's level against this one.
    void Initialize(int level, const Engine::TemplateRef& elementPrefab, const std::string& name,
                    const Engine::Sprite& icon);
    void OnPlayerUpgraded(int playerLevel);

    UnlockLevelElementController* LevelElementCtrl() const { return levelElementCtrl.Get(); }
    void SetLevelElementCtrl(Engine::Ref<UnlockLevelElementController> element) {
        levelElementCtrl = element;
    }
    int CurrentLevel() const { return currentLevel; }
    void SetCurrentLevel(int level) { currentLevel = level; }

    Engine::Ref<Engine::Text> levelText;
    Engine::Ref<Engine::Text> levelHeaderText;
    Engine::Ref<Engine::Object> container;
    Engine::Ref<Engine::Object> levelGlowObj;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<UnlockLevelElementController> levelElementCtrl;
    int currentLevel = 0;
    Engine::Ref<Events::IEvent> eventCtrl;
    Engine::Ref<Game::IGame> gameCtrl;
};

}  // namespace Kiro::Meta
