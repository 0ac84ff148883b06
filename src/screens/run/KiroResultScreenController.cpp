/*
 * Plays the result screen as a timed chain of reveals, credits the run's XP, bonus coins and
 * letter rewards on the way, and ends by raising ContinueButtonPressed. Show resets the screen and
 * starts AnimationSequence; a skip stops that routine and sets up the end state directly. As a
 * skip can cut in halfway, the flags isXPAdded, isModifierApplied and isLetterChestDrawn keep each
 * credit to once per screen. Both paths finish in MoveChestToTheCenter, which waits for the
 * continue button if there is a chest; the step number records progress and decides whether a skip
 * is still accepted.
 */
#include "screens/run/KiroResultScreenController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/audio/ISfx.h"
#include "core/audio/SfxData.h"
#include "core/game/GameData.h"
#include "core/game/IGame.h"
#include "core/game/ILevelCollector.h"
#include "core/services/ServiceLocator.h"
#include "creatures/letters/IWordsCollector.h"
#include "creatures/letters/LetterContainerController.h"
#include "engine/animation/AnimationState.h"
#include "engine/device/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Fade.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "meta/chests/ChestData.h"
#include "meta/economy/EconomyTypes.h"
#include "meta/economy/GameModifierData.h"
#include "meta/economy/ICurrencyManager.h"
#include "meta/economy/MetaData.h"
#include "screens/overlay/IOverlayUI.h"
#include "screens/run/KiroResultRewardContainer.h"

namespace Kiro::UI {

REGISTER_COMPONENT(KiroResultScreenController, "Kiro.UI.KiroResultScreenController");

using Meta::CurrencyType;
using Meta::GameModifierType;
using ZUB::Common::ServiceLocator::ServiceLocator;

namespace {
constexpr float Reveal = 0.3f;          // seconds of a fade or a slide
constexpr float Beat = 0.5f;            // seconds between two steps
constexpr float RecordEffect = 0.5f;    // real seconds the record's effect shows
constexpr float SpacingTime = 0.5f;     // seconds of a row's spacing change
constexpr float LettersHold = 1.4f;     // seconds the complete word stays before it turns into rewards
constexpr float LettersSqueeze = -150;  // the letter row's spacing as the letters gather
constexpr float RewardsSqueeze = -200;  // the reward row's spacing before it spreads out
constexpr float LabelFlight = 1;        // seconds the extra-coins label flies and fades
// OnSkipButtonPressed compares the step with 7, so renumbering the sequence also moves the point
// where a skip is refused.
constexpr int LastStep = 13;            // the sequence is over
}  // namespace

// The required texts, buttons and button strip are used without a null test, while the optional
// parts are tested where they are used; a field moved from required to optional needs such tests
// added.
void KiroResultScreenController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(lowerButtonsContainer));
    fields.Required(FIELD(distanceText));
    fields.Required(FIELD(coinRewardText));
    fields.Required(FIELD(xpRewardText));
    fields.Optional(FIELD(extraCoinsText));
    fields.Required(FIELD(ingredientsScoreText));
    fields.Optional(FIELD(extraCoinsTarget));
    fields.Required(FIELD(mainScreenCanvas));
    fields.Required(FIELD(lowerBgCanvas));
    fields.Required(FIELD(distanceCanvas));
    fields.Required(FIELD(xpCanvas));
    fields.Required(FIELD(coinsCanvas));
    fields.Required(FIELD(lettersCanvas));
    fields.Required(FIELD(rewardCanvas));
    fields.Optional(FIELD(chestFadeOutCanvas));
    fields.Optional(FIELD(extraCoinsCanvas));
    fields.Required(FIELD(ingredientsScoreCanvas));
    fields.Required(FIELD(continueBtn));
    fields.Required(FIELD(skipBtn));
    fields.Optional(FIELD(letterContainerCtrl));
    fields.Optional(FIELD(rewardContainerCtrl));
    fields.Optional(FIELD(letterGridLayout));
    fields.Optional(FIELD(rewardGridLayout));
    fields.Optional(FIELD(numberPopForLettersObj));
    fields.Optional(FIELD(chestDropAnim));
    fields.Optional(FIELD(chestClosedIdleAnim));
    fields.Optional(FIELD(chestDespawnAnim));
    fields.Optional(FIELD(chestIcon));
    fields.Optional(FIELD(chestCenterPos));
    fields.Optional(FIELD(chestGlowObj));
    fields.Optional(FIELD(chestEmptyObj));
    fields.Optional(FIELD(distanceNumberPop));
    fields.Optional(FIELD(normalCoinObj));
    fields.Optional(FIELD(modifiedCoinObj));
    fields.Optional(FIELD(highScoreObj));
    fields.Optional(FIELD(highScoreEffectObj));
    fields.State("Step", step);
    fields.State("CanContinue", canContinue);
}

void KiroResultScreenController::OnCreate() {
    FetchServices();
    overlayUI = ServiceLocator::Find<IOverlayUI>();
    sfxCtrl = ServiceLocator::Find<Audio::ISfx>();
    currencyCtrl = ServiceLocator::Find<Meta::ICurrencyManager>();
}

// Show calls this again, so the run's figures come from the services registered at that moment,
// not from those found when the screen was made.
void KiroResultScreenController::FetchServices() {
    gameCtrl = ServiceLocator::Find<Game::IGame>();
    levelCollectorCtrl = ServiceLocator::Find<Game::ILevelCollector>();
    wordsCollectorCtrl = ServiceLocator::Find<Word::IWordsCollector>();
}

void KiroResultScreenController::OnEnable() {
    continueBtn->onClick.Subscribe(this, &KiroResultScreenController::OnContinueButtonPressed);
    skipBtn->onClick.Subscribe(this, &KiroResultScreenController::OnSkipButtonPressed);
}

void KiroResultScreenController::OnDisable() {
    if (continueBtn) continueBtn->onClick.Clear();
    if (skipBtn) skipBtn->onClick.Clear();
}

void KiroResultScreenController::Show() {
    FetchServices();
    InitializeAllElements();
    object().SetActive(true);
    StartRoutine(AnimationSequence());
}

void KiroResultScreenController::UpdateCoinsText() {
    coinRewardText->SetText(
        std::to_string(levelCollectorCtrl ? levelCollectorCtrl->CollectedCoinScore() : 0));
}

// --- what the run brought ---

Engine::Ref<Meta::ChestData> KiroResultScreenController::RunChest() const {
    // Of several chests the one collected last is shown. An empty ref stands for a run without a
    // chest.
    if (!levelCollectorCtrl || levelCollectorCtrl->CollectedChests().empty()) return {};
    return levelCollectorCtrl->CollectedChests().back();
}

int KiroResultScreenController::RunXP() const {
    if (!levelCollectorCtrl || !gameCtrl || !gameCtrl->Data()) return 0;
    // The fraction is cut off: 2 XP a metre over 151.7 metres gives 303.4, so 303. Missing
    // services or data give 0.
    return static_cast<int>(gameCtrl->Data()->xpPerMeter * levelCollectorCtrl->TotalDistance());
}

bool KiroResultScreenController::IsModifierActive() const {
    return gameCtrl && gameCtrl->HasGameModifierType(GameModifierType::GameModifierExtraCoins);
}

// Without the modifier's asset no bonus is paid: the label would promise what nothing defines.
float KiroResultScreenController::ExtraCoinsPercentage() const {
    auto meta = gameCtrl ? gameCtrl->MetaData() : nullptr;
    if (!meta) return 0;
    // The first matching entry decides. The value is in percent, so 50 means half as many coins
    // again; 0 leaves the total as it is.
    for (auto& modifier : meta->allGameModifiers)
        if (modifier && modifier->type == GameModifierType::GameModifierExtraCoins)
            return modifier->extraCoinsPercentage;
    return 0;
}

// --- the pieces of the screen ---

void KiroResultScreenController::Play(const Audio::AudioData& sound) {
    if (sfxCtrl) sfxCtrl->Play(&sound, false, true);
}

void KiroResultScreenController::Fade(Engine::CanvasGroup* group, float to, float seconds) {
    if (!group) return;
    group->object().SetActive(true);
    Engine::Fade::Alpha(*group, to, seconds);
}

void KiroResultScreenController::Opacity(Engine::CanvasGroup* group, float alpha) {
    if (!group) return;
    // Tweens run apart from the routines, so a fade begun by the sequence could outlive a skip and
    // write over this value if it were not ended here. Unlike Fade, this does not switch the
    // object on.
    Engine::Tween::Kill(*group);
    group->alpha = alpha;
}

void KiroResultScreenController::MoveButtons(float by, float seconds) {
    auto& strip = *lowerButtonsContainer;
    // The move is relative to where the strip stands now, so lowerings and raises must pair up:
    // the reset lowers it by ButtonsDrop, and step 12 or the skip raises it once by the same
    // amount. A second raise would leave the strip too high.
    const glm::vec3 to = strip.LocalPosition() + glm::vec3(0, by, 0);
    if (seconds <= 0) return strip.SetLocalPosition(to);
    Engine::Tween::LocalMove(strip, to, seconds).Eased(Engine::Ease::OutBack);
}

void KiroResultScreenController::PulseRecord() {
    if (!highScoreObj) return;
    highScoreObj->SetActive(true);
    Engine::Tween::Kill(*highScoreObj);
    highScoreObj->SetLocalScale(glm::vec3(1));
    Engine::Tween::PunchScale(*highScoreObj, glm::vec3(RecordPulse), Reveal, 0, 0);
}

void KiroResultScreenController::ShowChest(const Engine::AnimationRef& animation, bool loop) {
    if (chestEmptyObj) chestEmptyObj->SetActive(false);
    if (chestGlowObj) chestGlowObj->SetActive(true);
    if (!chestIcon) return;
    chestIcon->object().SetActive(true);
    if (auto chest = RunChest(); chest && !chest->chestSkinName.empty())
        chestIcon->GetSkeleton().SetSkin(chest->chestSkinName);
    if (animation.IsSet() && animation.Get()) chestIcon->AnimationState().SetAnimation(0, animation, loop);
}

void KiroResultScreenController::ShowEmptySlot() {
    if (chestEmptyObj) chestEmptyObj->SetActive(true);
    if (chestIcon) chestIcon->object().SetActive(false);
    if (chestGlowObj) chestGlowObj->SetActive(false);
}

// Once per screen, whichever of the sequence and the skip gets there.
void KiroResultScreenController::DrawLetterChest() {
    if (isLetterChestDrawn) return;
    // Set before the data is checked, so a try that finds no letter chest is not repeated either.
    // The one list goes to the collector and to the row; the row grants each item as its tile
    // appears, so a second draw would pay out twice.
    isLetterChestDrawn = true;
    auto meta = gameCtrl ? gameCtrl->MetaData() : nullptr;
    if (!meta || !meta->letterChest) return;
    auto rewards = meta->letterChest->GetRewards();
    if (levelCollectorCtrl) levelCollectorCtrl->SetCollectedRewards(rewards);
    if (rewardContainerCtrl) rewardContainerCtrl->Initialize(rewards);
}

void KiroResultScreenController::InitializeAllElements() {
    isXPAdded = false;
    isModifierApplied = isLetterChestDrawn = isSkipped = canContinue = isContinueRaised = false;
    step = 0;
    for (auto* o : {chestEmptyObj.Get(), highScoreObj.Get(), highScoreEffectObj.Get(), chestGlowObj.Get()})
        if (o) o->SetActive(false);
    if (chestIcon) chestIcon->object().SetActive(false);
    Opacity(lowerBgCanvas.Get(), 0);
    Opacity(mainScreenCanvas.Get(), 0);
    object().SetActive(true);
    Opacity(distanceCanvas.Get(), 0);
    MoveButtons(-ButtonsDrop, 0);
    for (auto* group : {xpCanvas.Get(), coinsCanvas.Get(), lettersCanvas.Get(), rewardCanvas.Get(),
                        chestFadeOutCanvas.Get(), extraCoinsCanvas.Get(), ingredientsScoreCanvas.Get()})
        Opacity(group, 0);
    isContinueButtonPressed = false;
    if (letterGridLayout) origLetterGridSpacing = letterGridLayout->Spacing().x;
    // The spread at step 10 returns to this width, so it must be read before step 9 squeezes the
    // row.
    if (rewardGridLayout) origRewardGridSpacing = rewardGridLayout->Spacing().x;
    if (numberPopForLettersObj) numberPopForLettersObj->SetActive(false);
    const bool modified = IsModifierActive();
    if (normalCoinObj) normalCoinObj->SetActive(!modified);
    if (modifiedCoinObj) modifiedCoinObj->SetActive(modified);
    // Pressed before the rewards are counted, continue would leave without them.
    continueBtn->interactable = false;
    continueBtn->object().SetActive(true);
    skipBtn->object().SetActive(true);
    skipBtn->interactable = true;
}

// --- the reveal ---

Engine::Routine KiroResultScreenController::AnimationSequence() {
    auto sfx = sfxCtrl ? sfxCtrl->Data() : nullptr;
    // Takes a pointer to a member of the sound data, so a step just names its sound; without the
    // service or its data it stays silent.
    auto play = [this, sfx](Audio::AudioData Audio::SfxData::* sound) {
        if (sfx) Play((*sfx).*sound);
    };
    step = 0;
    play(&Audio::SfxData::sfxResultCheers);
    Fade(mainScreenCanvas.Get(), 1, Reveal);
    co_await Engine::Wait(Reveal);

    step = 1;
    if (!RunChest()) {
        ShowEmptySlot();
        Fade(lowerBgCanvas.Get(), 1, Reveal);
        co_await Engine::Wait(Reveal);
    } else {
        ShowChest(chestDropAnim, false);
        co_await Engine::Wait(Beat);
        step = 2;
        play(&Audio::SfxData::sfxResultChestDrop);
        Fade(lowerBgCanvas.Get(), 1, Reveal);
        co_await Engine::Wait(Reveal);
    }

    step = 3;
    Opacity(distanceCanvas.Get(), 1);
    play(&Audio::SfxData::sfxResultNumberPop);
    // The ingredient count runs beside the distance count, and only the distance is waited for.
    // Both take about a second; a new record holds the sequence half a second longer.
    StartRoutine(AnimateIngredientScoreValue());
    co_await AnimateDistanceValue();

    step = 4;
    if (distanceNumberPop) distanceNumberPop->SetActive(true);
    const int xp = RunXP();
    xpRewardText->SetText(std::to_string(xp));
    if (levelCollectorCtrl) levelCollectorCtrl->AddXPScore(xp);
    // Set right after the credit, with no wait between, so a skip sees either both or neither and
    // does not add the XP again.
    isXPAdded = true;
    play(&Audio::SfxData::sfxResultHighScorePop);
    co_await AnimateCurrency(xpCanvas);

    step = 5;
    UpdateCoinsText();
    play(&Audio::SfxData::sfxResultHighScorePop);
    co_await AnimateCurrency(coinsCanvas);

    step = 6;
    // The step stays 6 while the bonus counts up, so the skip still works then; isModifierApplied
    // keeps it from paying again.
    if (IsModifierActive() && levelCollectorCtrl && levelCollectorCtrl->CollectedCoinScore() > 0) {
        co_await ApplyCoinModifier();
        step = 7;
    }
    skipBtn->object().SetActive(false);
    co_await Engine::Wait(Beat);

    step = 8;
    if (letterContainerCtrl) letterContainerCtrl->InitializeAnimated();
    Opacity(lettersCanvas.Get(), 1);
    if (wordsCollectorCtrl && wordsCollectorCtrl->IsCompleted()) {
        co_await Engine::Wait(LettersHold);
        step = 9;
        // Squeezed while its canvas is still transparent, so the rewards first appear gathered and
        // spread out at step 10.
        if (rewardGridLayout) rewardGridLayout->SetSpacing({RewardsSqueeze, rewardGridLayout->Spacing().y});
        co_await AnimateGridLayoutSpacing(letterGridLayout, LettersSqueeze,
                                          static_cast<int>(Engine::Ease::InBack));
        step = 10;
        if (numberPopForLettersObj) numberPopForLettersObj->SetActive(true);
        Opacity(lettersCanvas.Get(), 0);
        Opacity(rewardCanvas.Get(), 1);
        DrawLetterChest();
        play(&Audio::SfxData::sfxResultNumberPop);
        if (currencyCtrl) {
            currencyCtrl->ShowCurrency(CurrencyType::Coin);
            currencyCtrl->ShowCurrency(CurrencyType::Gem);
        }
        co_await AnimateGridLayoutSpacing(rewardGridLayout, origRewardGridSpacing,
                                          static_cast<int>(Engine::Ease::OutBack));
        step = 11;
        if (numberPopForLettersObj) numberPopForLettersObj->SetActive(false);
        co_await Engine::Wait(Beat);
    } else {
        co_await Engine::Wait(Beat);
    }

    step = 12;
    play(&Audio::SfxData::sfxResultContinuePop);
    canContinue = true;
    continueBtn->interactable = true;
    MoveButtons(ButtonsDrop, Reveal);
    // With a chest this waits for the continue button, so the last step is reached after the press
    // and the chest's move; without one it returns at once.
    co_await MoveChestToTheCenter();
    step = LastStep;
}

Engine::Routine KiroResultScreenController::AnimateIngredientScoreValue() {
    Fade(ingredientsScoreCanvas.Get(), 1, Reveal);
    const int target = levelCollectorCtrl ? levelCollectorCtrl->CollectedIngredients() : 0;
    float t = 0;
    // The test comes before the increment, so a final pass runs with t past 1 and the clamp writes
    // the exact target. For 40 ingredients, t at 0.5 shows 20 and t at 1.02 shows 40. The count
    // takes about a second whatever the amount.
    while (t <= 1) {
        t += Engine::Time::Delta();
        ingredientsScoreText->SetText(
            std::to_string(static_cast<int>(static_cast<float>(target) * std::clamp(t, 0.0f, 1.0f))));
        co_await Engine::NextFrame{};
    }
}

Engine::Routine KiroResultScreenController::AnimateDistanceValue() {
    const float target = levelCollectorCtrl ? levelCollectorCtrl->TotalDistance() : 0;
    float t = 0;
    while (t <= 1) {
        t += Engine::Time::Delta();
        distanceText->SetText(std::to_string(static_cast<int>(target * std::clamp(t, 0.0f, 1.0f))) + "M");
        // No wait after the final number, so the record is judged in the same frame.
        if (t <= 1) co_await Engine::NextFrame{};
    }
    auto data = gameCtrl ? gameCtrl->Data() : nullptr;
    // Equalling the record does not count as a new one. The label drops the fraction but the
    // record keeps it: 1234.6 metres show as 1234M and are stored as 1234.6.
    if (!data || !(target > data->highScoreDistance)) co_return;
    if (sfxCtrl && sfxCtrl->Data()) Play(sfxCtrl->Data()->sfxResultHighScorePop);
    data->highScoreDistance = target;
    if (highScoreEffectObj) highScoreEffectObj->SetActive(true);
    PulseRecord();
    co_await Engine::WaitRealtime(RecordEffect);
    if (highScoreEffectObj) highScoreEffectObj->SetActive(false);
}

Engine::Routine KiroResultScreenController::AnimateCurrency(Engine::Ref<Engine::CanvasGroup> group) {
    if (!group) co_return;
    auto& o = group->object();
    // Taken before the shift, so the group must stand at its resting place on entry; it then
    // slides back up to that point. The half-second wait outlasts the 0.3-second slide, so the
    // next step starts with the group at rest.
    const glm::vec3 home = o.LocalPosition();
    o.SetLocalPosition(home - glm::vec3(0, ButtonsDrop, 0));
    Fade(group.Get(), 1, Reveal);
    Engine::Tween::LocalMove(o, home, Reveal).Eased(Engine::Ease::OutBack);
    co_await Engine::Wait(Beat);
}

Engine::Routine KiroResultScreenController::AnimateGridLayoutSpacing(
    Engine::Ref<Engine::GridLayoutGroup> grid, float targetValue, int ease) {
    if (grid) {
        auto& g = *grid;
        Engine::Tween::To<glm::vec2>(
            g, [&g] { return g.Spacing(); }, [&g](glm::vec2 s) { g.SetSpacing(s); },
            {targetValue, g.Spacing().y}, SpacingTime)
            .Eased(static_cast<Engine::Ease>(ease));
    }
    co_await Engine::WaitRealtime(SpacingTime);
}

Engine::Routine KiroResultScreenController::ApplyCoinModifier() {
    // Once per screen: the sequence and the skip may both come here.
    if (isModifierApplied || !levelCollectorCtrl) co_return;
    isModifierApplied = true;
    const float percentage = ExtraCoinsPercentage();
    if (extraCoinsText) {
        extraCoinsText->SetText(fmt::format("+{}%", percentage));
        if (extraCoinsCanvas) {
            Opacity(extraCoinsCanvas.Get(), 1);
            extraCoinsCanvas->object().SetActive(true);
            Fade(extraCoinsCanvas.Get(), 0, LabelFlight);
        }
        extraCoinsText->object().SetActive(true);
        if (extraCoinsTarget)
            Engine::Tween::Move(extraCoinsText->object(), extraCoinsTarget->Position(), LabelFlight);
    }
    // Read before the credit changes the total. With 200 coins and 50 percent the bonus is 100 and
    // the count runs from 200 to 300. Both casts cut off the fraction: 15 coins at 10 percent give
    // a bonus of 1 and a target of 16.
    const int source = levelCollectorCtrl->CollectedCoinScore();
    const int bonus = static_cast<int>(percentage / 100 * static_cast<float>(source));
    const int target =
        static_cast<int>(percentage / 100 * static_cast<float>(source) + static_cast<float>(source));
    // Credited before the count, so a skip or a leave during it keeps the bonus.
    levelCollectorCtrl->AddCoinScore(bonus);
    co_await AnimateCoinValue(source, target);
    // The label ends on the collector's own total, whatever rounding the count finished with.
    UpdateCoinsText();
}

Engine::Routine KiroResultScreenController::AnimateCoinValue(int source, int target) {
    float t = 0;
    while (t <= 1) {
        t += Engine::Time::Delta();
        coinRewardText->SetText(std::to_string(static_cast<int>(
            std::clamp(t, 0.0f, 1.0f) * static_cast<float>(target - source) + static_cast<float>(source))));
        co_await Engine::NextFrame{};
    }
}

Engine::Routine KiroResultScreenController::MoveChestToTheCenter() {
    // OnContinueButtonPressed tests the same condition and raises the event itself when there is
    // no chest or icon. The two tests must stay alike: if they disagreed, a press could lead to no
    // event at all and the screen would stay.
    if (!RunChest() || !chestIcon) co_return;
    co_await Engine::Until{[this] { return isContinueButtonPressed; }};
    auto& chest = chestIcon->object();
    if (chestCenterPos) {
        // Keeps its place on screen under the new parent, so the move starts from where the chest
        // stood.
        chest.SetParent(chestCenterPos, true);
        Engine::Tween::Move(chest, chestCenterPos->Position(), Beat);
    }
    Fade(chestFadeOutCanvas.Get(), 1, Beat);
    co_await Engine::Wait(Beat);
    // Without an animation no Complete event would come, so the end is called directly.
    if (!chestDespawnAnim.IsSet() || !chestDespawnAnim.Get()) {
        OnChestDespawnAnimComplete();
        co_return;
    }
    auto& entry = chestIcon->AnimationState().SetAnimation(0, chestDespawnAnim, false);
    entry.Complete.Subscribe(this, &KiroResultScreenController::OnDespawnEntryComplete);
}

void KiroResultScreenController::OnDespawnEntryComplete(Engine::TrackEntry& /*entry*/) {
    OnChestDespawnAnimComplete();
}

void KiroResultScreenController::OnChestDespawnAnimComplete() {
    // The direct calls and the animation's Complete all lead here; the flag lets the event out
    // once per screen.
    if (isContinueRaised) return;
    isContinueRaised = true;
    ContinueButtonPressed.Invoke();
}

void KiroResultScreenController::OnContinueButtonPressed() {
    if (!canContinue || isContinueButtonPressed) return;
    if (sfxCtrl && sfxCtrl->Data()) Play(sfxCtrl->Data()->sfxResultContinuePressed);
    // Releases the wait in MoveChestToTheCenter, which leads to the event after the chest's exit;
    // without a chest the event is raised right here.
    isContinueButtonPressed = true;
    if (!RunChest() || !chestIcon) OnChestDespawnAnimComplete();
    skipBtn->object().SetActive(false);
    continueBtn->object().SetActive(false);
}

void KiroResultScreenController::OnSkipButtonPressed() {
    // The button is gone from step 7 on (from 6 without the modifier's bonus).
    if (isSkipped || step >= 7) return;
    isSkipped = true;
    skipBtn->object().SetActive(false);
    // Ends the sequence along with the counts it started; left running, they would write partial
    // figures over the final ones below. It has to come before the routines this method starts
    // itself, or they would be stopped too.
    StopAllRoutines();
    step = 12;

    if (!RunChest()) {
        ShowEmptySlot();
    } else {
        ShowChest(chestClosedIdleAnim, true);
    }
    Fade(lowerBgCanvas.Get(), 1, Reveal);
    Opacity(distanceCanvas.Get(), 1);
    Opacity(ingredientsScoreCanvas.Get(), 1);
    ingredientsScoreText->SetText(
        std::to_string(levelCollectorCtrl ? levelCollectorCtrl->CollectedIngredients() : 0));

    // The record by the whole distance, without the sound and the effect of the count.
    const int whole = levelCollectorCtrl ? static_cast<int>(levelCollectorCtrl->TotalDistance()) : 0;
    distanceText->SetText(std::to_string(whole) + "M");
    // If the count has already stored the record, that value is not below the whole metres, so
    // there is no second pulse.
    if (auto data = gameCtrl ? gameCtrl->Data() : nullptr;
        data && data->highScoreDistance < static_cast<float>(whole)) {
        data->highScoreDistance = static_cast<float>(whole);
        PulseRecord();
    }

    const int xp = RunXP();
    xpRewardText->SetText(std::to_string(xp));
    Opacity(xpCanvas.Get(), 1);
    if (!isXPAdded && levelCollectorCtrl) {
        levelCollectorCtrl->AddXPScore(xp);
        isXPAdded = true;
    }

    // If the sequence had credited the bonus, the total already holds it: a skip halfway from 200
    // to 300 shows 300, and ApplyCoinModifier returns at once. Otherwise the label shows 200 and
    // the routine counts up from there.
    UpdateCoinsText();
    Opacity(coinsCanvas.Get(), 1);
    if (IsModifierActive() && levelCollectorCtrl && levelCollectorCtrl->CollectedCoinScore() > 0)
        StartRoutine(ApplyCoinModifier());

    if (letterContainerCtrl) letterContainerCtrl->Initialize();
    Opacity(lettersCanvas.Get(), 1);
    if (wordsCollectorCtrl && wordsCollectorCtrl->IsCompleted()) {
        // The reward row needs no spreading here: the squeeze starts at step 9 and a skip is
        // refused from step 7, so the row still has its own spacing.
        if (numberPopForLettersObj) numberPopForLettersObj->SetActive(true);
        Opacity(lettersCanvas.Get(), 0);
        Opacity(rewardCanvas.Get(), 1);
        DrawLetterChest();
    }

    canContinue = true;
    continueBtn->interactable = true;
    MoveButtons(ButtonsDrop, Reveal);
    // The sequence was stopped before its own call to this, so one routine waits for the continue
    // button.
    StartRoutine(MoveChestToTheCenter());
    step = LastStep;
}

}  // namespace Kiro::UI
