#pragma once
// The options pop-up of the meta screen: music and sound switches, the maker's terms of service and
// privacy pages, and a support mail pre-filled with the device's technical data. The switches write the
// audio flags of the game data and announce the change on the event hub, where the audio services
// follow it.

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "meta/flow/IMetaScreenController.h"

namespace Engine {
class Button;
}
namespace Kiro::Analytics {
class IFirebaseAnalytics;
}
namespace Kiro::Audio {
class IMusic;
class ISfx;
}  // namespace Kiro::Audio
namespace Kiro::Events {
class IEvent;
}
namespace Kiro::Game {
class IGame;
}
namespace Kiro::UI {
class IOverlayUI;
}

namespace Kiro::Meta {

class AudioOptionController;
class ICurrencyManager;
class IPlayerXP;

class OptionsScreenController : public Engine::Component, public IMetaScreenController {
public:
    void Describe(Engine::Fields& fields) override;

    /// Fetches the services and shows (and announces) the stored audio settings.
    void Initialize(MetaData& metaData) override;
    /// Opens the screen and reports it.
    void Show() override;
    void Hide() override;

    /// Reads the music flag, reports it, shows it on the row, writes it back and announces it.
    void UpdateMusicToggle();
    void UpdateSfxToggle();
    void ToggleMusic();
    void ToggleSfx();

    /// The subject and the body of the support mail, escaped for a mailto link: spaces become %20, and
    /// line breaks, reserved and non-ASCII bytes %xx in lower case.
    static std::string MyEscapeURL(std::string_view text);
    /// The support mail's body: the device's processor and graphics facts.
    static std::string SupportMailBody();
    /// "mailto:" + address + "?subject=" + escaped subject + "&body=" + escaped body.
    static std::string SupportMailLink(std::string_view supportAddress, std::string_view body);

    Engine::Event<> BackButtonPressed;

    Engine::Ref<AudioOptionController> musicOptionCtrl;
    Engine::Ref<AudioOptionController> sfxOptionCtrl;
    Engine::Ref<Engine::Button> backBtn;
    Engine::Ref<Engine::Button> termsBtn;
    Engine::Ref<Engine::Button> privacyBtn;
    Engine::Ref<Engine::Button> supportBtn;
    Engine::Ref<Engine::Button> debugMenueBtn;

    static constexpr std::string_view SupportSubject = "Nomki Kiro Support";

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnBackButtonPressed();
    void OnTermsButtonPressed();
    void OnPrivacyButtonPressed();
    void OnSupportButtonPressed();
    void OnDebugMenueButtonPressed() {}

    Engine::Ref<Audio::ISfx> sfxCtrl;
    Engine::Ref<Audio::IMusic> musicCtrl;
    Engine::Ref<Game::IGame> gameCtrl;
    Engine::Ref<Analytics::IFirebaseAnalytics> analyticsCtrl;
    Engine::Ref<IPlayerXP> playerXpCtrl;
    Engine::Ref<ICurrencyManager> currencyCtrl;
    Engine::Ref<UI::IOverlayUI> overlayUICtrl;
    Engine::Ref<Events::IEvent> eventCtrl;
    int debugCounter = 0;
};

}  // namespace Kiro::Meta
