/*
 * Runs the debug menu: opening it sets the time scale to 0, its switches act on the running game,
 * and closing restores the scale found at opening. OnEnable connects the controls and shows the
 * current flags; OnDisable disconnects them. The label switches work on texts of this menu or of
 * the level readout, and the tutorial switches write straight into the game data. ResetGame resets
 * the save, releases the running level or meta root, sends the game back to its init state and
 * closes the menu.
 */
#include "screens/debug/DebugMenue.h"

#include "engine/device/Log.h"  // brings the formatter

#include "core/events/IEvent.h"
#include "core/fsm/FSM_StateManager.h"
#include "core/game/GameController.h"
#include "core/game/GameData.h"
#include "core/game/IGame.h"
#include "core/game/State_Game_Init.h"
#include "core/save/ISaveLoad.h"
#include "core/services/ServiceLocator.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "meta/flow/IMeta.h"
#include "meta/shop/IMiniShop.h"
#include "screens/debug/LevelDebugUIController.h"
#include "screens/debug/LogConsole.h"
#include "screens/run/IMainUI.h"
#include "world/level/ILevel.h"

namespace Kiro::UI {

REGISTER_COMPONENT(DebugMenue, "Kiro.UI.DebugMenue");

using ZUB::Common::ServiceLocator::ServiceLocator;

void DebugMenue::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    // OnEnable uses the switches and buttons, and OnUpdate the playtime text, without a null
    // check, so these fields have to be filled.
    fields.Required(FIELD(debugButtonToggle));
    fields.Required(FIELD(debugConsoleToggle));
    fields.Required(FIELD(showFishCountToggle));
    fields.Required(FIELD(fpsToggle));
    fields.Required(FIELD(memoryToggle));
    fields.Required(FIELD(buildToggle));
    fields.Required(FIELD(speedToggle));
    fields.Required(FIELD(timeToggle));
    fields.Required(FIELD(segmentToggle));
    fields.Required(FIELD(difficultyToggle));
    fields.Required(FIELD(uiToggle));
    fields.Required(FIELD(isMetaKiroTutorialPlayedToggle));
    fields.Required(FIELD(isMetaChestTutorialPlayedToggle));
    fields.Required(FIELD(isOnWaveTutorialPlayedToggle));
    fields.Required(FIELD(isFastForwardTutorialPlayedToggle));
    fields.Required(FIELD(isFastForwardMaxUnlockedToggle));
    fields.Required(FIELD(fpsText));
    fields.Required(FIELD(buildText));
    fields.Required(FIELD(memoryText));
    fields.Required(FIELD(totalPlaytimeText));
    fields.Required(FIELD(resetButtonTutorialOn));
    fields.Required(FIELD(resetButtonTutorialOff));
    fields.Required(FIELD(closeButton));
    fields.State("origTimeScale", origTimeScale);
}

void DebugMenue::OnCreate() {
    eventCtrl = ServiceLocator::Find<Events::IEvent>();
    saveLoadCtrl = ServiceLocator::Find<Save::ISaveLoad>();
    gameCtrl = ServiceLocator::Find<Game::IGame>();
}

// A new control has to be added in three places: Describe, here and OnDisable.
void DebugMenue::OnEnable() {
    debugButtonToggle->onValueChanged.Subscribe(this, &DebugMenue::OnDebugButtonToggled);
    debugConsoleToggle->onValueChanged.Subscribe(this, &DebugMenue::OnDebugConsoleToggled);
    showFishCountToggle->onValueChanged.Subscribe(this, &DebugMenue::OnShowFishCountToggled);
    fpsToggle->onValueChanged.Subscribe(this, &DebugMenue::OnFpsToggled);
    memoryToggle->onValueChanged.Subscribe(this, &DebugMenue::OnMemoryToggled);
    buildToggle->onValueChanged.Subscribe(this, &DebugMenue::OnBuildToggled);
    speedToggle->onValueChanged.Subscribe(this, &DebugMenue::OnSpeedToggled);
    timeToggle->onValueChanged.Subscribe(this, &DebugMenue::OnTimeToggled);
    segmentToggle->onValueChanged.Subscribe(this, &DebugMenue::OnSegmentToggled);
    difficultyToggle->onValueChanged.Subscribe(this, &DebugMenue::OnDifficultyToggled);
    uiToggle->onValueChanged.Subscribe(this, &DebugMenue::OnUiToggled);
    isMetaKiroTutorialPlayedToggle->onValueChanged.Subscribe(this, &DebugMenue::OnMetaKiroTutorialToggled);
    isMetaChestTutorialPlayedToggle->onValueChanged.Subscribe(this, &DebugMenue::OnMetaChestTutorialToggled);
    isOnWaveTutorialPlayedToggle->onValueChanged.Subscribe(this, &DebugMenue::OnWaveTutorialToggled);
    isFastForwardTutorialPlayedToggle->onValueChanged.Subscribe(this,
                                                                &DebugMenue::OnFastForwardTutorialToggled);
    isFastForwardMaxUnlockedToggle->onValueChanged.Subscribe(this,
                                                             &DebugMenue::OnFastForwardMaxUnlockedToggled);
    resetButtonTutorialOn->onClick.Subscribe(this, &DebugMenue::OnResetTutorialOn);
    resetButtonTutorialOff->onClick.Subscribe(this, &DebugMenue::OnResetTutorialOff);
    closeButton->onClick.Subscribe(this, &DebugMenue::OnCloseButtonPressed);

    // The switches take the flags as they stand now, since play may have changed them while the
    // menu was closed. Without game data they are left as they were.
    if (auto data = gameCtrl ? gameCtrl->Data() : nullptr) {
        isMetaKiroTutorialPlayedToggle->SetIsOn(data->isMetaKiroTutorialPlayed, false);
        isMetaChestTutorialPlayedToggle->SetIsOn(data->isMetaChestTutorialPlayed, false);
        isOnWaveTutorialPlayedToggle->SetIsOn(data->isOnWaveTutorialPlayed, false);
        isFastForwardTutorialPlayedToggle->SetIsOn(data->isFastForwardMaximizedTutorialPlayed, false);
        isFastForwardMaxUnlockedToggle->SetIsOn(data->isFastForwardMaximumUnlocked, false);
    }

    // Opening always remembers the scale, so a menu opened over a frozen game leaves it frozen.
    origTimeScale = Engine::Time::Scale();
    // Has to follow the line that reads the scale; the other way round, closing would restore 0
    // and leave the game stopped.
    Engine::Time::SetScale(0);
}

// Clear drops every handler on the switches and the two reset buttons, not just this menu's, so a
// handler added to them elsewhere is gone once the menu closes. The close button loses only this
// menu's own.
void DebugMenue::OnDisable() {
    for (auto* toggle :
         {debugButtonToggle.Get(), debugConsoleToggle.Get(), showFishCountToggle.Get(), fpsToggle.Get(),
          memoryToggle.Get(), buildToggle.Get(), speedToggle.Get(), timeToggle.Get(), segmentToggle.Get(),
          difficultyToggle.Get(), uiToggle.Get(), isMetaKiroTutorialPlayedToggle.Get(),
          isMetaChestTutorialPlayedToggle.Get(), isOnWaveTutorialPlayedToggle.Get(),
          isFastForwardTutorialPlayedToggle.Get(), isFastForwardMaxUnlockedToggle.Get()})
        if (toggle) toggle->onValueChanged.Clear();
    for (auto* button : {resetButtonTutorialOn.Get(), resetButtonTutorialOff.Get()})
        if (button) button->onClick.Clear();
    if (closeButton) closeButton->onClick.Unsubscribe(this, &DebugMenue::OnCloseButtonPressed);
}

void DebugMenue::OnUpdate() {
    // Without a game or its data the time counts as 0 and shows as 0d 0h 0m.
    const float playtime = gameCtrl && gameCtrl->Data() ? gameCtrl->Data()->totalPlaytime : 0.0f;
    totalPlaytimeText->SetText("PlayTime: \n" + FormatPlaytime(playtime));
}

// Rounds down to whole minutes; hours and minutes wrap at 24 and 60 while days run on. For 93784
// seconds, 93784 / 86400 = 1, 26 % 24 = 2 and 1563 % 60 = 3 give "1d 2h 3m". Negative input counts
// as 0, and so does NaN, for which the comparison is false.
std::string DebugMenue::FormatPlaytime(float seconds) {
    const auto total = static_cast<long long>(seconds > 0 ? seconds : 0);
    return fmt::format("{}d {}h {}m", total / 86400, total / 3600 % 24, total / 60 % 60);
}

// Also the last step of ResetGame, which sets origTimeScale first to choose the scale the game
// goes on with.
void DebugMenue::OnCloseButtonPressed() {
    Engine::Time::SetScale(origTimeScale);
    object().SetActive(false);
}

// The order matters. The data is reset first and the three flags are written over the result, so
// the wanted values are in place when Save runs; the old roots are released before the init state
// is entered. The two fast-forward flags are not set here and keep whatever ResetData leaves.
void DebugMenue::ResetGame(bool tutorialsPlayed) {
    if (saveLoadCtrl) saveLoadCtrl->ResetData();
    if (auto data = gameCtrl ? gameCtrl->Data() : nullptr) {
        data->isOnWaveTutorialPlayed = tutorialsPlayed;
        data->isMetaChestTutorialPlayed = tutorialsPlayed;
        data->isMetaKiroTutorialPlayed = tutorialsPlayed;
    }
    if (eventCtrl) eventCtrl->InvokePlayerUpgraded(1);
    if (saveLoadCtrl) saveLoadCtrl->Save();

    // The running game goes: the level or the meta root, with the hold on its template.
    auto& top = Engine::Scene::Current().Top();
    // The search returns an interface, and the cast gets from it to the component that knows its
    // scene object. With no level in the scene it gives null and the step is skipped; the meta
    // root below is handled the same way.
    if (auto* level = dynamic_cast<Engine::Component*>(top.GetComponentInChildren<Level::ILevel>(true)))
        Engine::Assets::Get().ReleaseInstance(level->object());
    if (auto* meta = dynamic_cast<Engine::Component*>(top.GetComponentInChildren<Meta::IMeta>(true)))
        Engine::Assets::Get().ReleaseInstance(meta->object());
    // And the loading screen's preload of the meta root: the new start-up loads it again.
    auto* game = dynamic_cast<Game::GameController*>(gameCtrl.Get());
    // `game` is null when the service is not a GameController; then no preload is released and no
    // state is changed, though the rest of the reset still runs.
    if (game) Engine::Assets::Get().ReleaseTemplate(game->metaPrefab);
    // A mini shop left open would freeze the new start-up as it did the old game.
    if (auto miniShop = ServiceLocator::Find<Meta::IMiniShop>(); miniShop && miniShop->IsActive())
        miniShop->Hide();
    if (eventCtrl) eventCtrl->InvokeGameReset();
    if (game && game->Fsm()) game->Fsm()->ChangeState<Game::State_Game_Init>();
    // The start-up loads in game time: whatever scale the menu found, the new game runs at 1.
    origTimeScale = 1;
    OnCloseButtonPressed();
}

// Switches.

void DebugMenue::OnDebugButtonToggled(bool state) {
    if (eventCtrl) eventCtrl->InvokeShowDebugButtons(state);
}

// The `true` lets the search find a console that is switched off; otherwise it could not be
// switched on again.
void DebugMenue::OnDebugConsoleToggled(bool state) {
    if (auto* console = Engine::FindObjectOfType<LogConsole>(true)) console->object().SetActive(state);
}

// Searches without that flag, so it gives null when no readout is active, for example after
// OnUiToggled has switched it off. The label switches that ask for it then do nothing.
LevelDebugUIController* DebugMenue::ActiveReadout() {
    return Engine::FindObjectOfType<LevelDebugUIController>();
}

namespace {
void ShowLabel(const Engine::Ref<Engine::Text>& label, bool state) {
    if (label) label->object().SetActive(state);
}
}  // namespace

void DebugMenue::OnShowFishCountToggled(bool state) {
    if (auto* readout = ActiveReadout()) ShowLabel(readout->CollectedFishText(), state);
}
void DebugMenue::OnSpeedToggled(bool state) {
    if (auto* readout = ActiveReadout()) ShowLabel(readout->SpeedText(), state);
}
void DebugMenue::OnTimeToggled(bool state) {
    if (auto* readout = ActiveReadout()) ShowLabel(readout->TimeText(), state);
}
void DebugMenue::OnSegmentToggled(bool state) {
    if (auto* readout = ActiveReadout()) ShowLabel(readout->SegmentText(), state);
}
void DebugMenue::OnDifficultyToggled(bool state) {
    if (auto* readout = ActiveReadout()) ShowLabel(readout->DifficultyText(), state);
}
void DebugMenue::OnFpsToggled(bool state) { ShowLabel(fpsText, state); }
void DebugMenue::OnMemoryToggled(bool state) { ShowLabel(memoryText, state); }
void DebugMenue::OnBuildToggled(bool state) { ShowLabel(buildText, state); }

void DebugMenue::OnUiToggled(bool state) {
    // The run's screens are hidden by their canvas, not by switching their object off: that would stop
    // their state machine, and switching it on again would start the run's screens over.
    if (auto* hub = dynamic_cast<Engine::Component*>(Engine::FindObjectOfType<IMainUI>(true)))
        if (auto* canvas = hub->object().GetComponent<Engine::Canvas>()) canvas->SetEnabled(state);
    // Needs `true` because this same switch may have turned the readout off earlier.
    if (auto* readout = Engine::FindObjectOfType<LevelDebugUIController>(true))
        readout->object().SetActive(state);
}

namespace {
// Asked for at each change rather than kept, so a switch writes to the data the controller holds
// at that moment. It gives null without a game or data, and the switch then changes nothing.
Game::GameData* DataOf(const Engine::Ref<Game::IGame>& game) { return game ? game->Data().Get() : nullptr; }
}  // namespace

// This handler and the four after it change only the data object; none of them saves it.
void DebugMenue::OnMetaKiroTutorialToggled(bool state) {
    if (auto* data = DataOf(gameCtrl)) data->isMetaKiroTutorialPlayed = state;
}
void DebugMenue::OnMetaChestTutorialToggled(bool state) {
    if (auto* data = DataOf(gameCtrl)) data->isMetaChestTutorialPlayed = state;
}
void DebugMenue::OnWaveTutorialToggled(bool state) {
    if (auto* data = DataOf(gameCtrl)) data->isOnWaveTutorialPlayed = state;
}
void DebugMenue::OnFastForwardTutorialToggled(bool state) {
    if (auto* data = DataOf(gameCtrl)) data->isFastForwardMaximizedTutorialPlayed = state;
}
void DebugMenue::OnFastForwardMaxUnlockedToggled(bool state) {
    if (auto* data = DataOf(gameCtrl)) data->isFastForwardMaximumUnlocked = state;
}

}  // namespace Kiro::UI
