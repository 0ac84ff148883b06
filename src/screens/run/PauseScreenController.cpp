/*
 * Shows the run's progress, mirrors two audio switches and leads out of the run through a
 * confirmation. Show fills in the content and then activates the object; OnEnable hooks up the
 * buttons and brings the switches in line, and OnDisable takes the handlers off again. The game
 * data owns the switch state: the toggle handlers flip it there and leave the rest to the update
 * methods, which pass it to the option row, analytics and the event service. Quitting reads the
 * level collector for its report before resetting it.
 */
#include "screens/run/PauseScreenController.h"

#include "core/audio/IMusic.h"
#include "core/audio/ISfx.h"
#include "core/events/IEvent.h"
#include "core/game/GameData.h"
#include "core/game/IGame.h"
#include "core/game/ILevelCollector.h"
#include "core/services/ServiceLocator.h"
#include "creatures/letters/LetterContainerController.h"
#include "engine/animation/AnimationState.h"
#include "engine/ui/Button.h"
#include "engine/ui/SkeletonGraphic.h"
#include "meta/chests/ChestData.h"
#include "meta/economy/ICurrencyManager.h"
#include "meta/flow/AudioOptionController.h"
#include "online/analytics/IFirebaseAnalytics.h"
#include "screens/overlay/IOverlayUI.h"
#include "screens/run/MainUIController.h"

namespace Kiro::UI {

REGISTER_COMPONENT(PauseScreenController, "Kiro.UI.PauseScreenController");

using ZUB::Common::ServiceLocator::ServiceLocator;

void PauseScreenController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(metaBtn));
    fields.Optional(FIELD(closeBtn));
    fields.Required(FIELD(resumeBtn));
    fields.Required(FIELD(quitBtn));
    fields.Optional(FIELD(letterCtrl));
    fields.Optional(FIELD(musicOptionCtrl));
    fields.Optional(FIELD(sfxOptionCtrl));
    fields.Optional(FIELD(chestIcon));
    fields.Optional(FIELD(chestIdleAnim));
    fields.Required(FIELD(confirmScreenObj));
}

void PauseScreenController::OnCreate() {
    eventCtrl = ServiceLocator::Find<Events::IEvent>();
    gameCtrl = ServiceLocator::Find<Game::IGame>();
    overlayUI = ServiceLocator::Find<IOverlayUI>();
    sfxCtrl = ServiceLocator::Find<Audio::ISfx>();
    musicCtrl = ServiceLocator::Find<Audio::IMusic>();
    levelCollector = ServiceLocator::Find<Game::ILevelCollector>();
    analyticsCtrl = ServiceLocator::Find<Analytics::IFirebaseAnalytics>();
    currencyCtrl = ServiceLocator::Find<Meta::ICurrencyManager>();
}

void PauseScreenController::Show(Engine::Ref<MainUIController> hub) {
    mainUICtrl = hub;
    if (letterCtrl) letterCtrl->Initialize();
    // Tried again here in case the collector was not registered yet when this component was
    // created. The other services are looked up only once.
    if (!levelCollector) levelCollector = ServiceLocator::Find<Game::ILevelCollector>();
    ShowLastChest();
    object().SetActive(true);
}

void PauseScreenController::ShowLastChest() {
    // The empty check has to come before back(), which is undefined on an empty container.
    if (!chestIcon || !levelCollector || levelCollector->CollectedChests().empty()) return;
    const auto& last = levelCollector->CollectedChests().back();
    if (!last) return;
    chestIcon->GetSkeleton().SetSkin(last->chestSkinName);
    chestIcon->AnimationState().SetAnimation(0, chestIdleAnim, true);
    chestIcon->object().SetActive(true);
}

// Doubles as the close button's handler. It leaves the run's tallies alone, unlike
// OnQuitButtonPressed.
void PauseScreenController::Hide() { object().SetActive(false); }

void PauseScreenController::OnEnable() {
    if (metaBtn) metaBtn->onClick.Subscribe(this, &PauseScreenController::MetaButtonPressed);
    if (closeBtn) closeBtn->onClick.Subscribe(this, &PauseScreenController::Hide);
    if (quitBtn) quitBtn->onClick.Subscribe(this, &PauseScreenController::OnQuitButtonPressed);
    if (resumeBtn) resumeBtn->onClick.Subscribe(this, &PauseScreenController::OnResumeButtonPressed);
    if (musicOptionCtrl)
        musicOptionCtrl->OnOffButtonPressed.Subscribe(this, &PauseScreenController::ToggleMusic);
    if (sfxOptionCtrl) sfxOptionCtrl->OnOffButtonPressed.Subscribe(this, &PauseScreenController::ToggleSfx);
    // Run on each enable, so the rows pick up a setting changed while the screen was closed.
    // Analytics and the changed events therefore go out on each opening too, not only when a
    // switch is pressed.
    UpdateMusicToggle();
    UpdateSfxToggle();
}

void PauseScreenController::OnDisable() {
    // Clear empties a button's whole listener list, while the option rows below lose only this
    // screen's handlers. Code that subscribes through MetaBtn() has to do so again after each
    // disable.
    for (auto* button : {metaBtn.Get(), closeBtn.Get(), quitBtn.Get(), resumeBtn.Get()})
        if (button) button->onClick.Clear();
    if (musicOptionCtrl)
        musicOptionCtrl->OnOffButtonPressed.Unsubscribe(this, &PauseScreenController::ToggleMusic);
    if (sfxOptionCtrl) sfxOptionCtrl->OnOffButtonPressed.Unsubscribe(this, &PauseScreenController::ToggleSfx);
}

// Reads the flag and never flips it, so it can serve both OnEnable and ToggleMusic. With the flag
// set, analytics gets 1, the row is switched on and listeners get true.
void PauseScreenController::UpdateMusicToggle() {
    auto data = gameCtrl ? gameCtrl->Data() : Engine::Ref<Game::GameData>();
    if (!data) return;
    const bool on = data->isMusicOn;
    if (analyticsCtrl)
        analyticsCtrl->SendMusicAnalyticEvent(Analytics::AnalyticEvent::game_paused_music, on ? 1 : 0);
    if (musicOptionCtrl && on) musicOptionCtrl->SetOn();
    if (musicOptionCtrl && !on) musicOptionCtrl->SetOff();
    data->isMusicOn = on;
    // Raised last, when the row and the game data already agree with the value passed, so a
    // listener that reads either finds the same state.
    if (eventCtrl) eventCtrl->InvokeAudioMusicOptionChanged(on);
}

// Works as UpdateMusicToggle does, on the sound flag with its own analytics event and its own
// signal; a change to one usually belongs in both.
void PauseScreenController::UpdateSfxToggle() {
    auto data = gameCtrl ? gameCtrl->Data() : Engine::Ref<Game::GameData>();
    if (!data) return;
    const bool on = data->isSfxOn;
    if (analyticsCtrl)
        analyticsCtrl->SendSfxAnalyticEvent(Analytics::AnalyticEvent::game_paused_sfx, on ? 1 : 0);
    if (sfxOptionCtrl && on) sfxOptionCtrl->SetOn();
    if (sfxOptionCtrl && !on) sfxOptionCtrl->SetOff();
    data->isSfxOn = on;
    if (eventCtrl) eventCtrl->InvokeAudioSfxOptionChanged(on);
}

// The flag has to be flipped first, because UpdateMusicToggle takes the new state from the game
// data. Without game data neither step does anything.
void PauseScreenController::ToggleMusic() {
    if (auto data = gameCtrl ? gameCtrl->Data() : Engine::Ref<Game::GameData>())
        data->isMusicOn = !data->isMusicOn;
    UpdateMusicToggle();
}

void PauseScreenController::ToggleSfx() {
    if (auto data = gameCtrl ? gameCtrl->Data() : Engine::Ref<Game::GameData>())
        data->isSfxOn = !data->isSfxOn;
    UpdateSfxToggle();
}

// Opens the confirmation only; nothing of the run is lost until the quit button is pressed.
void PauseScreenController::MetaButtonPressed() {
    if (confirmScreenObj) confirmScreenObj->SetActive(true);
}

void PauseScreenController::OnResumeButtonPressed() {
    // Closes just the confirmation. The pause screen stays up, and closeBtn is what hides it.
    if (confirmScreenObj) confirmScreenObj->SetActive(false);
}

void PauseScreenController::OnQuitButtonPressed() {
    // Must come before the collector is initialized on the next step, since the report is built
    // from the tallies that call resets.
    SendHomeEvent();
    if (levelCollector) levelCollector->Initialize();
    if (overlayUI) overlayUI->FadeInBlackScreen(1);
    if (mainUICtrl) mainUICtrl->InvokeHomeButtonClicked();
    object().SetActive(false);
}

void PauseScreenController::SendHomeEvent() {
    // The collector supplies most of the figures, so without it no event is sent. A missing hub,
    // game or currency service only makes its own figures fall back to a default.
    if (!analyticsCtrl || !levelCollector) return;
    using Analytics::AnalyticParam;
    const auto& tally = *levelCollector;
    const float xpPerMeter = gameCtrl && gameCtrl->Data() ? gameCtrl->Data()->xpPerMeter : 0.0f;
    // With no hub the count is reported as -1, which keeps "unknown" apart from a real count of 0.
    const int letters = mainUICtrl ? mainUICtrl->GetLetterCount("NOMKI") : -1;
    const int kiroLetters = mainUICtrl ? mainUICtrl->GetLetterCount("KIRO") : -1;
    // The XP is worked out from the exact distance and cut to a whole number afterwards. At 2 XP
    // per metre and 10.6 m it reports 21 XP and a distance of 10, where cutting the distance first
    // would give 20.
    analyticsCtrl->InvokeEvent(
        Analytics::AnalyticEvent::game_paused_home,
        {{AnalyticParam::xp_reward, static_cast<int>(xpPerMeter * tally.TotalDistance())},
         {AnalyticParam::coin_reward, tally.CollectedCoinScore()},
         {AnalyticParam::bento_tier, tally.CurrentChestIndex()},
         {AnalyticParam::letters_nomki, letters},
         {AnalyticParam::letters_kiro, kiroLetters},
         {AnalyticParam::distance, static_cast<int>(tally.TotalDistance())},
         {AnalyticParam::revive_amount, tally.ReviveCounter()},
         {AnalyticParam::booster_fastForward, tally.IsFastForwardBoosterSelected() ? 1 : 0},
         {AnalyticParam::booster_shield, tally.IsShieldBoosterSelected() ? 1 : 0},
         {AnalyticParam::bento_meter_count, mainUICtrl ? mainUICtrl->GetBentoScore() : 0},
         {AnalyticParam::bento_meter_percentage, mainUICtrl ? mainUICtrl->GetBentoFill() : 0.0f},
         {AnalyticParam::coin_meter,
          currencyCtrl ? currencyCtrl->GetAvailableAmount(Meta::CurrencyType::Coin) : 0},
         {AnalyticParam::gem_meter,
          currencyCtrl ? currencyCtrl->GetAvailableAmount(Meta::CurrencyType::Gem) : 0},
         {AnalyticParam::round_playtime, tally.CurrentPlayTime()}});
}

}  // namespace Kiro::UI
