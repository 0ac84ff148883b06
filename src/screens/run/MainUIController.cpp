/*
 * Joins the run's screens to the services behind them. OnCreate looks the services up, and
 * Initialize then stores the level and switches on the state manager, which drives the screens
 * from there. The remaining methods are called from outside: some show or fade a panel, others
 * work out figures from the run's collectors. Each service is checked for null where it is used,
 * so a missing one costs only its own feature or yields a fallback figure.
 */
#include "screens/run/MainUIController.h"

#include "core/events/IEvent.h"
#include "core/fsm/FSM_StateManager.h"
#include "core/game/GameData.h"
#include "core/game/IGame.h"
#include "core/game/ILevelCollector.h"
#include "core/services/ServiceLocator.h"
#include "creatures/letters/IWordsCollector.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Fade.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/chests/ChestData.h"
#include "meta/economy/MetaData.h"
#include "online/analytics/IFirebaseAnalytics.h"
#include "screens/run/BoosterScreenController.h"
#include "screens/run/BoosterToasts.h"
#include "screens/run/KiroResultScreenController.h"
#include "screens/run/LevelLoadingScreenController.h"
#include "screens/run/OnWaveModifierUIController.h"
#include "screens/run/PauseScreenController.h"
#include "screens/run/ReviveScreenController.h"
#include "world/level/ILevel.h"

namespace Kiro::UI {

REGISTER_COMPONENT(MainUIController, "Kiro.UI.MainUIController");

using ZUB::Common::ServiceLocator::ServiceLocator;

void MainUIController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(fsm));
    fields.Optional(FIELD(darkScreenImg));
    fields.Optional(FIELD(boosterScreenCtrl));
    fields.Optional(FIELD(reviveScreenCtrl));
    fields.Optional(FIELD(centralTextPanel));
    fields.Optional(FIELD(centralText));
    fields.Optional(FIELD(startScreenCanvas));
    fields.Optional(FIELD(fastForwardPanel));
    fields.Optional(FIELD(fastForwardDistanceText));
    fields.Required(FIELD(mainScreenCanvas));
    fields.Optional(FIELD(pauseButton));
    fields.Optional(FIELD(pauseCloseButton));
    fields.Optional(FIELD(pausePanelCtrl));
    fields.Required(FIELD(levelLoadingScreenCtrl));
    fields.Optional(FIELD(resultScreenCtrl));
    fields.Optional(FIELD(boosterToastScreenCtrl));
    fields.Optional(FIELD(modifierUICtrl));
}

void MainUIController::OnCreate() {
    gameCtrl = ServiceLocator::Find<Game::IGame>();
    eventCtrl = ServiceLocator::Find<Events::IEvent>();
    levelCollector = ServiceLocator::Find<Game::ILevelCollector>();
    wordsCollector = ServiceLocator::Find<Word::IWordsCollector>();
    analyticsCtrl = ServiceLocator::Find<Analytics::IFirebaseAnalytics>();
}

void MainUIController::Initialize(Engine::Ref<Kiro::Level::ILevel> levelCtrl) {
    // Stored before the state manager is switched on, so a state entered by that switch can
    // already read the level. Without a state manager the level is still kept, but nothing starts.
    LevelCtrl = levelCtrl;
    if (!fsm) return;
    fsm->object().SetActive(true);
    fsm->SetEnabled(true);
}

// Listeners on this component's own event hear the click first, then the game-wide event service
// passes it on.
void MainUIController::InvokeHomeButtonClicked() {
    homeButtonClicked.Invoke();
    if (eventCtrl) eventCtrl->InvokeGoToMetaPressed();
}

void MainUIController::InvokePlayAgainButtonClicked() { playAgainButtonClicked.Invoke(); }

void MainUIController::FadeCanvas(Engine::CanvasGroup& canvas, float startValue, float targetValue,
                                  float duration) {
    // The start value is applied and the object switched on before the fade begins, so the first
    // visible frame already has the right opacity. A target of 0 leaves the object's active state
    // alone here.
    canvas.alpha = startValue;
    if (targetValue > 0) canvas.object().SetActive(true);
    Engine::Fade::Alpha(canvas, targetValue, duration);
}

void MainUIController::ShowDarkOverlay(float value) {
    if (!darkScreenImg) return;
    // Only the alpha is written; the image keeps its tint.
    darkScreenImg->color.a = value;
    darkScreenImg->object().SetActive(value > 0);
}

void MainUIController::ShowReviveScreen(bool show, Game::ReviveData::ReviveType reviveType) {
    if (reviveScreenCtrl) reviveScreenCtrl->Show(show, reviveType);
    ShowDarkOverlay(show ? 0.5f : 0.0f);
}

void MainUIController::ShowCentralText(const std::string& text, bool show, bool showBlackBgBar) {
    if (centralText) centralText->SetText(text);
    if (!centralTextPanel) return;
    centralTextPanel->object().SetActive(show);
    // Switches just the panel's image component, separately from its object, so the panel can be
    // active without its dark bar.
    centralTextPanel->SetEnabled(showBlackBgBar);
    if (show) StartRoutine(HideCentralTextLater());
}

Engine::Routine MainUIController::HideCentralTextLater() {
    co_await Engine::Wait(2);
    if (centralTextPanel) centralTextPanel->object().SetActive(false);
}

// 0 and -1 differ: 0 means this is the run's word but no letter has been taken yet, while -1 means
// another word or no collector.
int MainUIController::GetLetterCount(const std::string& word) {
    if (!wordsCollector || wordsCollector->GetCurrentWord() != word) return -1;
    return static_cast<int>(wordsCollector->CollectedLetters().size());
}

int MainUIController::GetDistanceRecord() {
    if (!levelCollector || !gameCtrl || !gameCtrl->Data()) return 0;
    const float distance = levelCollector->TotalDistance();
    // A tie is no record: with a high score of 1200, a run of 1200 gives 0 and 1200.5 gives 1.
    // Each call past the high score sends the event again, so call this once per run to log it
    // once.
    if (distance <= gameCtrl->Data()->highScoreDistance) return 0;
    if (analyticsCtrl)
        analyticsCtrl->InvokeEvent(Analytics::AnalyticEvent::distance_record,
                                   {{Analytics::AnalyticParam::distance, distance}});
    return 1;
}

// Takes the cost of the chests already earned off the run's total. With 25 ingredients and earned
// chests that needed 10 and 12, 3 remain toward the next one.
int MainUIController::GetBentoScore() {
    if (!levelCollector) return 0;
    int earned = 0;
    for (auto& chest : levelCollector->CollectedChests())
        if (chest) earned += chest->ingredientsNeeded;
    return levelCollector->CollectedIngredients() - earned;
}

// Continuing that example, a next chest that needs 12 gives 3 / 12 = 0.25. The result is not
// clamped, and without meta data or a collector it is 0.
float MainUIController::GetBentoFill() {
    auto meta = gameCtrl ? gameCtrl->MetaData() : nullptr;
    if (!meta || !levelCollector) return 0;
    const auto next = static_cast<std::size_t>(levelCollector->CurrentChestIndex());
    // Once every chest of the ladder is earned no chest is next: the meter stays full.
    if (next >= meta->allChests.size() || !meta->allChests[next]) return 1;
    const int need = meta->allChests[next]->ingredientsNeeded;
    // A chest that needs nothing counts as full, which also keeps the division below away from
    // zero.
    if (need <= 0) return 1;
    // Both sides become floats first, since integer division would turn 3 / 12 into 0.
    return static_cast<float>(GetBentoScore()) / static_cast<float>(need);
}

}  // namespace Kiro::UI
