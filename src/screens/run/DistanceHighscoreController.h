#pragma once
// The rival marker of the heads-up display: the next rival's head, name and the metres still to go. While
// a rival's marker stands on the course and on screen, the HUD marker rides above it.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Camera;
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace Kiro::Events {
class IEvent;
}
namespace Kiro::Level {
class ILevel;
class LevelHighScoreController;
}  // namespace Kiro::Level

namespace Kiro::UI {

class DistanceHighscoreController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void OnLevelHighscoreGoalSpawned(Engine::Ref<Level::LevelHighScoreController> marker);
    void OnLevelHighscorePassed(Engine::Ref<Level::LevelHighScoreController> marker);
    void OnPlayerReachedNewHighscore();

    Engine::Ref<Engine::Image> sprite;
    Engine::Ref<Engine::Text> playerNameText;
    Engine::Ref<Engine::Text> distanceText;
    Engine::Ref<Engine::Object> arrowObj;
    Engine::Ref<Engine::Object> lowerPanelObj;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void UpdateInfo();
    void UpdatePosition();

    Engine::Ref<Level::ILevel> levelCtrl;
    Engine::Ref<Events::IEvent> eventCtrl;
    Engine::Ref<Level::LevelHighScoreController> highScoreController;
    Engine::Ref<Engine::Camera> mainCam;
    Engine::RectTransform* rectTrans = nullptr;
};

}  // namespace Kiro::UI
