#pragma once
// The debug menu on the overlay, opened by the overlay's debug button in every build. While it is open
// the game stands still. It switches the debug buttons, the log console, the level readout's labels, the
// run's screens and the tutorial flags, shows the total play time, and resets the save with the
// tutorials to play again or already played.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Button;
class Text;
class Toggle;
}  // namespace Engine
namespace Kiro::Events {
class IEvent;
}
namespace Kiro::Game {
class IGame;
}
namespace Kiro::Save {
class ISaveLoad;
}

namespace Kiro::UI {

class LevelDebugUIController;

class DebugMenue : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Toggle> SegmentToggle() const { return segmentToggle; }
    Engine::Ref<Engine::Toggle> DifficultyToggle() const { return difficultyToggle; }
    Engine::Ref<Engine::Toggle> SpeedToggle() const { return speedToggle; }
    Engine::Ref<Engine::Toggle> TimeToggle() const { return timeToggle; }
    Engine::Ref<Engine::Text> BuildText() const { return buildText; }
    Engine::Ref<Engine::Text> FpsText() const { return fpsText; }
    Engine::Ref<Engine::Text> MemoryText() const { return memoryText; }

    /// "0d 1h 2m" for 3725 seconds: whole days, then the hours of the day and the minutes of the hour.
    static std::string FormatPlaytime(float seconds);

    Engine::Ref<Engine::Toggle> debugButtonToggle;
    Engine::Ref<Engine::Toggle> debugConsoleToggle;
    Engine::Ref<Engine::Toggle> showFishCountToggle;
    Engine::Ref<Engine::Toggle> fpsToggle;
    Engine::Ref<Engine::Toggle> memoryToggle;
    Engine::Ref<Engine::Toggle> buildToggle;
    Engine::Ref<Engine::Toggle> speedToggle;
    Engine::Ref<Engine::Toggle> timeToggle;
    Engine::Ref<Engine::Toggle> segmentToggle;
    Engine::Ref<Engine::Toggle> difficultyToggle;
    Engine::Ref<Engine::Toggle> uiToggle;
    Engine::Ref<Engine::Toggle> isMetaKiroTutorialPlayedToggle;
    Engine::Ref<Engine::Toggle> isMetaChestTutorialPlayedToggle;
    Engine::Ref<Engine::Toggle> isOnWaveTutorialPlayedToggle;
    Engine::Ref<Engine::Toggle> isFastForwardTutorialPlayedToggle;
    Engine::Ref<Engine::Toggle> isFastForwardMaxUnlockedToggle;
    Engine::Ref<Engine::Text> fpsText;
    Engine::Ref<Engine::Text> buildText;
    Engine::Ref<Engine::Text> memoryText;
    Engine::Ref<Engine::Text> totalPlaytimeText;
    Engine::Ref<Engine::Button> resetButtonTutorialOn;
    Engine::Ref<Engine::Button> resetButtonTutorialOff;
    Engine::Ref<Engine::Button> closeButton;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void OnCloseButtonPressed();
    void OnResetTutorialOn() { ResetGame(false); }
    void OnResetTutorialOff() { ResetGame(true); }
    /// The save back to its defaults with the tutorials played or not, written, and the game started anew.
    void ResetGame(bool tutorialsPlayed);

    void OnDebugButtonToggled(bool state);
    void OnDebugConsoleToggled(bool state);
    void OnShowFishCountToggled(bool state);
    void OnSpeedToggled(bool state);
    void OnTimeToggled(bool state);
    void OnSegmentToggled(bool state);
    void OnDifficultyToggled(bool state);
    void OnFpsToggled(bool state);
    void OnMemoryToggled(bool state);
    void OnBuildToggled(bool state);
    void OnUiToggled(bool state);
    void OnMetaKiroTutorialToggled(bool state);
    void OnMetaChestTutorialToggled(bool state);
    void OnWaveTutorialToggled(bool state);
    void OnFastForwardTutorialToggled(bool state);
    void OnFastForwardMaxUnlockedToggled(bool state);
    /// The level readout among the active objects, or nullptr.
    static LevelDebugUIController* ActiveReadout();

    Engine::Ref<Events::IEvent> eventCtrl;
    Engine::Ref<Save::ISaveLoad> saveLoadCtrl;
    Engine::Ref<Game::IGame> gameCtrl;
    float origTimeScale = 1;
};

}  // namespace Kiro::UI
