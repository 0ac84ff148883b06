#pragma once
// The revive offer's screen: the gem and video buttons, the decline button, the price and the countdown.
// Which buttons show follows the offer's kind and whether a video is ready.

#include "core/game/ReviveData.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine
namespace Kiro::Ad {
class IVideoAdController;
}
namespace Kiro::Game {
class IGame;
class ILevelCollector;
}  // namespace Kiro::Game

namespace Kiro::UI {

class ReviveScreenController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void SetGemsText(int amount);
    /// The whole seconds left.
    void UpdateCountdownText(float timer);
    /// Shows or hides the screen; a video button only while a video is ready and the offer takes one.
    void Show(bool show, Game::ReviveData::ReviveType reviveType);

    Engine::Ref<Engine::Button> GemBtn() const { return gemBtn; }
    Engine::Ref<Engine::Button> VideoBtn() const { return videoBtn; }
    Engine::Ref<Engine::Button> CloseBtn() const { return closeBtn; }

    Engine::Ref<Engine::Button> gemBtn;
    Engine::Ref<Engine::Button> videoBtn;
    Engine::Ref<Engine::Button> closeBtn;
    Engine::Ref<Engine::Text> headlineText;
    Engine::Ref<Engine::Text> countdownText;
    Engine::Ref<Engine::Text> gemsText;

private:
    void OnCreate() override;

    Engine::Ref<Game::ILevelCollector> levelCollector;
    Engine::Ref<Game::IGame> gameCtrl;
    Engine::Ref<Ad::IVideoAdController> adCtrl;
};

}  // namespace Kiro::UI
