/*
 * Drives the options pop-up: a press on a switch flips a flag in the game data and then passes
 * through the matching update method, which brings the report, the row and the event hub into line
 * with it. Initialize must run first, as it fetches the services that the handlers use; until then
 * the game data is out of reach and the switches and links have no effect. Button handlers are
 * attached while the screen is enabled and removed when it is disabled. The support button builds
 * its mail from device facts in three static helpers that use no instance state.
 */
#include "meta/flow/OptionsScreenController.h"

#include "core/audio/IMusic.h"
#include "core/audio/ISfx.h"
#include "core/events/IEvent.h"
#include "core/game/GameData.h"
#include "core/game/IGame.h"
#include "core/services/ServiceLocator.h"
#include "engine/assets/Fields.h"
#include "engine/device/Application.h"
#include "engine/device/DeviceInfo.h"
#include "engine/ui/Button.h"
#include "meta/economy/ICurrencyManager.h"
#include "meta/flow/AudioOptionController.h"
#include "meta/progression/IPlayerXP.h"
#include "meta/progression/PlayerXPData.h"
#include "online/analytics/IFirebaseAnalytics.h"
#include "screens/overlay/IOverlayUI.h"

namespace Kiro::Meta {

REGISTER_COMPONENT(OptionsScreenController, "Kiro.Meta.OptionsScreenController");

using Analytics::AnalyticEvent;
using Analytics::AnalyticParam;
using ZUB::Common::ServiceLocator::ServiceLocator;

void OptionsScreenController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    // The required references are used without a test in OnEnable and in the update methods; only
    // the debug button may be missing.
    fields.Required(FIELD(musicOptionCtrl));
    fields.Required(FIELD(sfxOptionCtrl));
    fields.Required(FIELD(backBtn));
    fields.Required(FIELD(termsBtn));
    fields.Required(FIELD(privacyBtn));
    fields.Required(FIELD(supportBtn));
    fields.Optional(FIELD(debugMenueBtn));
}

void OptionsScreenController::Initialize(MetaData&) {
    sfxCtrl = ServiceLocator::Find<Audio::ISfx>();
    musicCtrl = ServiceLocator::Find<Audio::IMusic>();
    gameCtrl = ServiceLocator::Find<Game::IGame>();
    analyticsCtrl = ServiceLocator::Find<Analytics::IFirebaseAnalytics>();
    playerXpCtrl = ServiceLocator::Find<IPlayerXP>();
    currencyCtrl = ServiceLocator::Find<ICurrencyManager>();
    overlayUICtrl = ServiceLocator::Find<UI::IOverlayUI>();
    eventCtrl = ServiceLocator::Find<Events::IEvent>();
    // The updates come after the lookups because they need the game, analytics and event services.
    // They report and announce the stored flags even if nothing has changed, so each further
    // Initialize, such as the one MetaController::UpdradeTruck brings about through the hub, sends
    // them again.
    UpdateMusicToggle();
    UpdateSfxToggle();
}

void OptionsScreenController::Show() {
    object().SetActive(true);
    if (analyticsCtrl) analyticsCtrl->InvokeEvent(AnalyticEvent::options_pop_open, {});
}

void OptionsScreenController::Hide() { object().SetActive(false); }

void OptionsScreenController::OnEnable() {
    // Each subscription here needs its counterpart in OnDisable. If one were left over when the
    // screen reopened, a single press would flip the flag twice and leave it as it was.
    musicOptionCtrl->OnOffButtonPressed.Subscribe(this, &OptionsScreenController::ToggleMusic);
    sfxOptionCtrl->OnOffButtonPressed.Subscribe(this, &OptionsScreenController::ToggleSfx);
    termsBtn->onClick.Subscribe(this, &OptionsScreenController::OnTermsButtonPressed);
    privacyBtn->onClick.Subscribe(this, &OptionsScreenController::OnPrivacyButtonPressed);
    supportBtn->onClick.Subscribe(this, &OptionsScreenController::OnSupportButtonPressed);
    backBtn->onClick.Subscribe(this, &OptionsScreenController::OnBackButtonPressed);
    if (debugMenueBtn)
        debugMenueBtn->onClick.Subscribe(this, &OptionsScreenController::OnDebugMenueButtonPressed);
    debugCounter = 0;
}

void OptionsScreenController::OnDisable() {
    // Unlike in OnEnable, the required references are tested here too, so the method copes with
    // rows or buttons that are already gone.
    if (musicOptionCtrl)
        musicOptionCtrl->OnOffButtonPressed.Unsubscribe(this, &OptionsScreenController::ToggleMusic);
    if (sfxOptionCtrl)
        sfxOptionCtrl->OnOffButtonPressed.Unsubscribe(this, &OptionsScreenController::ToggleSfx);
    // The rows lose only this screen's handler, but Clear empties the whole click list of a
    // button. A listener added from elsewhere therefore lasts only until the screen is next
    // disabled.
    for (auto* button :
         {termsBtn.Get(), privacyBtn.Get(), supportBtn.Get(), backBtn.Get(), debugMenueBtn.Get()})
        if (button) button->onClick.Clear();
}

// Switches.

void OptionsScreenController::UpdateMusicToggle() {
    auto data = gameCtrl ? gameCtrl->Data() : nullptr;
    if (!data) return;
    // The flag is read once, and that one value goes to the report, the row, the stored data and
    // the event, so the four can't disagree.
    const bool on = data->isMusicOn;
    if (analyticsCtrl) analyticsCtrl->SendMusicAnalyticEvent(AnalyticEvent::options_music, on ? 1 : 0);
    on ? musicOptionCtrl->SetOn() : musicOptionCtrl->SetOff();
    data->isMusicOn = on;
    if (eventCtrl) eventCtrl->InvokeAudioMusicOptionChanged(on);
}

void OptionsScreenController::UpdateSfxToggle() {
    auto data = gameCtrl ? gameCtrl->Data() : nullptr;
    if (!data) return;
    const bool on = data->isSfxOn;
    if (analyticsCtrl) analyticsCtrl->SendSfxAnalyticEvent(AnalyticEvent::options_sfx, on ? 1 : 0);
    on ? sfxOptionCtrl->SetOn() : sfxOptionCtrl->SetOff();
    data->isSfxOn = on;
    if (eventCtrl) eventCtrl->InvokeAudioSfxOptionChanged(on);
}

void OptionsScreenController::ToggleMusic() {
    // The flip has to come before the update, which reads the flag afresh. With music on, a press
    // stores false, reports 0, sets the row to off and announces false.
    if (auto data = gameCtrl ? gameCtrl->Data() : nullptr) data->isMusicOn = !data->isMusicOn;
    UpdateMusicToggle();
}

void OptionsScreenController::ToggleSfx() {
    if (auto data = gameCtrl ? gameCtrl->Data() : nullptr) data->isSfxOn = !data->isSfxOn;
    UpdateSfxToggle();
}

// Buttons.

void OptionsScreenController::OnBackButtonPressed() {
    // Listeners are called while the screen is still active; hiding it first would run them after
    // it has been switched off.
    BackButtonPressed.Invoke();
    Hide();
}

void OptionsScreenController::OnTermsButtonPressed() {
    // The press is reported even when there is no game data and so no page to open.
    if (analyticsCtrl) analyticsCtrl->InvokeEvent(AnalyticEvent::options_terms_of_service, {});
    if (auto data = gameCtrl ? gameCtrl->Data() : nullptr) Engine::Application::OpenUrl(data->termsURL);
}

void OptionsScreenController::OnPrivacyButtonPressed() {
    if (analyticsCtrl) analyticsCtrl->InvokeEvent(AnalyticEvent::options_privacy_link, {});
    if (auto data = gameCtrl ? gameCtrl->Data() : nullptr) Engine::Application::OpenUrl(data->privacyURL);
}

void OptionsScreenController::OnSupportButtonPressed() {
    if (analyticsCtrl) {
        // A missing service gives 0 rather than dropping the parameter, so the report carries the
        // same three values each time.
        const int level = playerXpCtrl && playerXpCtrl->Data() ? playerXpCtrl->Data()->currentLevel : 0;
        const int coins = currencyCtrl ? currencyCtrl->GetAvailableAmount(CurrencyType::Coin) : 0;
        const int gems = currencyCtrl ? currencyCtrl->GetAvailableAmount(CurrencyType::Gem) : 0;
        analyticsCtrl->InvokeEvent(AnalyticEvent::options_support, {{AnalyticParam::xp_level, level},
                                                                    {AnalyticParam::coin_meter, coins},
                                                                    {AnalyticParam::gem_meter, gems}});
    }
    // Despite its name, supportURL has to hold a bare mail address, since SupportMailLink puts
    // "mailto:" in front of it.
    if (auto data = gameCtrl ? gameCtrl->Data() : nullptr)
        Engine::Application::OpenMail(SupportMailLink(data->supportURL, SupportMailBody()));
}

// The support mail.

std::string OptionsScreenController::SupportMailBody() {
    namespace Device = Engine::DeviceInfo;
    // The text stays unescaped here, with plain line breaks and device names as they come.
    // SupportMailLink escapes it once; doing so here as well would turn each "%" of the first pass
    // into "%25".
    return "How can we help you? \n\nYour System Info:\nProcessor Frequency: " +
           std::to_string(Device::ProcessorFrequencyMHz()) +
           "\nProcessor Count: " + std::to_string(Device::ProcessorCount()) +
           "\nProcessor Type: " + Device::ProcessorType() +
           "\nGraphics Device Name: " + Device::GraphicsDeviceName() +
           "\nGraphics Device Type: " + Device::GraphicsDeviceType() +
           "\nGraphics Memory Size: " + std::to_string(Device::GraphicsMemoryMB()) +
           "\nGraphics Shader Level: " + std::to_string(Device::GraphicsShaderLevel());
}

// Escaping keeps an "&", "=" or "#" in the subject or the body from being taken for part of the
// link's own structure. A body of "Hi there" ends the link with "&body=Hi%20there".
std::string OptionsScreenController::SupportMailLink(std::string_view supportAddress, std::string_view body) {
    // The address goes in as it is; only the subject and the body are escaped.
    return "mailto:" + std::string(supportAddress) + "?subject=" + MyEscapeURL(SupportSubject) +
           "&body=" + MyEscapeURL(body);
}

std::string OptionsScreenController::MyEscapeURL(std::string_view text) {
    constexpr std::string_view reserved = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";
    constexpr char hex[] = "0123456789abcdef";
    std::string out;
    // This is a lower bound: an escaped byte takes three characters, so the string may still grow.
    out.reserve(text.size());
    // Bytes of the text's UTF-8: a space is written as %20 (the plus of form escaping, swapped back).
    for (const char c : text) {
        // Plain char may be signed, and a byte above 127 would then be negative and index outside
        // the hex table after the shift.
        const auto byte = static_cast<unsigned char>(c);
        if (byte == ' ') {
            out += "%20";
        } else if (byte < 32 || byte > 126 || reserved.find(c) != std::string_view::npos) {
            // The high half of the byte comes first, then the low half. A line break, 10, gives 0
            // and 10 and so "%0a"; "é" is the two bytes C3 and A9 in UTF-8 and becomes "%c3%a9".
            out += '%';
            out += hex[byte >> 4];
            out += hex[byte & 15];
        } else {
            // Letters and digits pass unchanged, and so do the signs ( ) * - . _ and ~, which are
            // not in the reserved list.
            out += c;
        }
    }
    return out;
}

}  // namespace Kiro::Meta
