#pragma once
// The pause screen: the title word's letters taken so far, the last chest the run earned, the music and
// sound switches, and a way back to the meta screen behind a confirmation, which discards what the run
// collected.

#include "engine/animation/AnimationRef.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class SkeletonGraphic;
}  // namespace Engine
namespace Kiro::Audio {
class IMusic;
class ISfx;
}  // namespace Kiro::Audio
namespace Kiro::Analytics {
class IFirebaseAnalytics;
}
namespace Kiro::Game {
class IGame;
class ILevelCollector;
}  // namespace Kiro::Game
namespace Kiro::Events {
class IEvent;
}
namespace Kiro::Meta {
class AudioOptionController;
class ICurrencyManager;
}  // namespace Kiro::Meta
namespace Kiro::UI::Letter {
class LetterContainerController;
}

namespace Kiro::UI {

class IOverlayUI;
class MainUIController;

class PauseScreenController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Show(Engine::Ref<MainUIController> hub);
    void Hide();
    Engine::Ref<Engine::Button> MetaBtn() const { return metaBtn; }

    Engine::Ref<Engine::Button> metaBtn;
    Engine::Ref<Engine::Button> closeBtn;
    Engine::Ref<Engine::Button> resumeBtn;
    Engine::Ref<Engine::Button> quitBtn;
    Engine::Ref<Letter::LetterContainerController> letterCtrl;
    Engine::Ref<Meta::AudioOptionController> musicOptionCtrl;
    Engine::Ref<Meta::AudioOptionController> sfxOptionCtrl;
    Engine::Ref<Engine::SkeletonGraphic> chestIcon;
    Engine::AnimationRef chestIdleAnim;
    Engine::Ref<Engine::Object> confirmScreenObj;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    /// The row and the sound services in line with the game data's switch; each sends its analytics.
    void UpdateMusicToggle();
    void UpdateSfxToggle();
    void ToggleMusic();
    void ToggleSfx();
    void MetaButtonPressed();
    void OnResumeButtonPressed();
    /// Sends what the run had collected, clears it, fades to black and leaves the run.
    void OnQuitButtonPressed();
    void SendHomeEvent();
    /// The skin of the last chest the run earned, idling; without one the chest stays as it is.
    void ShowLastChest();

    Engine::Ref<MainUIController> mainUICtrl;
    Engine::Ref<IOverlayUI> overlayUI;
    Engine::Ref<Audio::ISfx> sfxCtrl;
    Engine::Ref<Audio::IMusic> musicCtrl;
    Engine::Ref<Game::IGame> gameCtrl;
    Engine::Ref<Game::ILevelCollector> levelCollector;
    Engine::Ref<Analytics::IFirebaseAnalytics> analyticsCtrl;
    Engine::Ref<Meta::ICurrencyManager> currencyCtrl;
    Engine::Ref<Events::IEvent> eventCtrl;
};

}  // namespace Kiro::UI
