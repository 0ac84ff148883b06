#pragma once
// The run's screen hub, under the level: the screens and canvases of a run, the host of the run's screen
// states, a few screen operations and the figures the run's analytics send. The level files it as IMainUI
// while the level is enabled. The screens that open during a run join it as they come into the game.

#include <string>

#include "core/game/ReviveData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Routine.h"
#include "screens/run/IMainUI.h"

namespace ZUB_Core::FSM {
class FSM_StateManager;
}
namespace Engine {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine
namespace Kiro::Analytics {
class IFirebaseAnalytics;
}
namespace Kiro::Events {
class IEvent;
}
namespace Kiro::Game {
class IGame;
class ILevelCollector;
}  // namespace Kiro::Game
namespace Kiro::Word {
class IWordsCollector;
}

namespace Kiro::UI {

class BoosterScreenController;
class BoosterToastScreenController;
class KiroResultScreenController;
class LevelLoadingScreenController;
class OnWaveModifierUIController;
class PauseScreenController;
class ReviveScreenController;

class MainUIController : public Engine::Component, public IMainUI {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Event<>& PlayAgainButtonClicked() override { return playAgainButtonClicked; }
    /// Keeps the level and switches the screen states on, which enter the loading screen.
    void Initialize(Engine::Ref<Kiro::Level::ILevel> levelCtrl) override;
    /// Leaves the run for the meta screen.
    void InvokeHomeButtonClicked() override;
    Engine::Event<>& HomeButtonClicked() { return homeButtonClicked; }
    void InvokePlayAgainButtonClicked();

    /// A central line of text, gone again after 2 s.
    void ShowCentralText(const std::string& text, bool show, bool showBlackBgBar);
    /// The dark veil at that opacity; off at 0.
    void ShowDarkOverlay(float value);
    /// The revive offer's screen with the dark veil at half opacity, or both off.
    void ShowReviveScreen(bool show, Game::ReviveData::ReviveType reviveType);
    /// The group's opacity from start to target over game seconds; it is switched on for a visible target.
    void FadeCanvas(Engine::CanvasGroup& canvas, float startValue, float targetValue, float duration);

    /// Letters taken this run when the run's word is that word, else -1.
    int GetLetterCount(const std::string& word);
    /// 1 (and "distance_record" sent) when the run is past the high score, else 0.
    int GetDistanceRecord();
    /// Ingredients gathered toward the next chest.
    int GetBentoScore();
    /// The same as a share of the next chest's need.
    float GetBentoFill();

    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> Fsm() const { return fsm; }
    Engine::Ref<Engine::CanvasGroup> StartScreenCanvas() const { return startScreenCanvas; }
    Engine::Ref<Engine::Object> FastForwardPanel() const { return fastForwardPanel; }
    Engine::Ref<Engine::Text> FastForwardDistanceText() const { return fastForwardDistanceText; }
    Engine::Ref<Engine::CanvasGroup> MainScreenCanvas() const { return mainScreenCanvas; }
    Engine::Ref<Engine::Button> PauseButton() const { return pauseButton; }
    Engine::Ref<Engine::Button> PauseCloseButton() const { return pauseCloseButton; }
    Engine::Ref<LevelLoadingScreenController> LevelLoadingScreenController() const {
        return levelLoadingScreenCtrl;
    }
    Engine::Ref<PauseScreenController> PausePanelCtrl() const { return pausePanelCtrl; }
    Engine::Ref<KiroResultScreenController> ResultScreenCtrl() const { return resultScreenCtrl; }
    Engine::Ref<BoosterToastScreenController> BoosterToastScreenCtrl() const {
        return boosterToastScreenCtrl;
    }
    Engine::Ref<BoosterScreenController> BoosterScreenCtrl() const { return boosterScreenCtrl; }
    Engine::Ref<ReviveScreenController> ReviveScreenCtrl() const { return reviveScreenCtrl; }
    Engine::Ref<OnWaveModifierUIController> ModifierUICtrl() const { return modifierUICtrl; }
    Engine::Ref<Kiro::Level::ILevel> LevelCtrl;

    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> fsm;
    Engine::Ref<Engine::Image> darkScreenImg;
    Engine::Ref<BoosterScreenController> boosterScreenCtrl;
    Engine::Ref<ReviveScreenController> reviveScreenCtrl;
    Engine::Ref<Engine::Image> centralTextPanel;
    Engine::Ref<Engine::Text> centralText;
    Engine::Ref<Engine::CanvasGroup> startScreenCanvas;
    Engine::Ref<Engine::Object> fastForwardPanel;
    Engine::Ref<Engine::Text> fastForwardDistanceText;
    Engine::Ref<Engine::CanvasGroup> mainScreenCanvas;
    Engine::Ref<Engine::Button> pauseButton;
    Engine::Ref<Engine::Button> pauseCloseButton;
    Engine::Ref<PauseScreenController> pausePanelCtrl;
    Engine::Ref<UI::LevelLoadingScreenController> levelLoadingScreenCtrl;
    Engine::Ref<KiroResultScreenController> resultScreenCtrl;
    Engine::Ref<BoosterToastScreenController> boosterToastScreenCtrl;
    Engine::Ref<OnWaveModifierUIController> modifierUICtrl;

private:
    void OnCreate() override;
    Engine::Routine HideCentralTextLater();

    Engine::Event<> playAgainButtonClicked;
    Engine::Event<> homeButtonClicked;
    Engine::Ref<Events::IEvent> eventCtrl;
    Engine::Ref<Game::ILevelCollector> levelCollector;
    Engine::Ref<Game::IGame> gameCtrl;
    Engine::Ref<Word::IWordsCollector> wordsCollector;
    Engine::Ref<Analytics::IFirebaseAnalytics> analyticsCtrl;
};

}  // namespace Kiro::UI
