#pragma once
// The result screen at the end of a run: cheers, the chest the run brings home drops into its slot, the
// fish and the distance count up (a new record pops), the distance's XP and the run's coins rise into
// view (the extra-coins modifier adds its share), the title word's letters line up and, when the word is
// complete, turn into the letter chest's rewards; then the continue button slides in. Skip jumps to the
// end at once. Continue flies the chest to the middle and lets the run go home.

#include <vector>

#include "engine/animation/AnimationRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace Engine {
class Button;
class CanvasGroup;
class GridLayoutGroup;
class SkeletonGraphic;
class Text;
class TrackEntry;
}  // namespace Engine
namespace Kiro::Audio {
struct AudioData;
class ISfx;
}  // namespace Kiro::Audio
namespace Kiro::Game {
class IGame;
class ILevelCollector;
}  // namespace Kiro::Game
namespace Kiro::Meta {
class ChestData;
class ICurrencyManager;
}  // namespace Kiro::Meta
namespace Kiro::UI::Letter {
class LetterContainerController;
}
namespace Kiro::Word {
class IWordsCollector;
}

namespace Kiro::UI {

class IOverlayUI;
class KiroResultRewardContainer;

class KiroResultScreenController : public Engine::Component {
public:
    static constexpr float ButtonsDrop = 300;   // canvas units the button strip and the groups travel
    static constexpr float RecordPulse = 1.5f;  // added to each axis of the record badge at its peak

    void Describe(Engine::Fields& fields) override;

    /// Sets the screen up and starts the reveal; once a run.
    void Show();
    /// The coins label from the run's tally.
    void UpdateCoinsText();
    /// The player may leave.
    Engine::Event<> ContinueButtonPressed;

    /// Where the sequence is: 0 to 12 while it runs, 13 once it is over; skip and continue say so too.
    int Step() const { return step; }
    bool IsSkipped() const { return isSkipped; }
    /// The rewards have been counted or skipped past: continue does something from here on.
    bool CanContinue() const { return canContinue; }

    Engine::Ref<Engine::Object> lowerButtonsContainer;
    Engine::Ref<Engine::Text> distanceText, coinRewardText, xpRewardText, extraCoinsText,
        ingredientsScoreText;
    Engine::Ref<Engine::Object> extraCoinsTarget;
    Engine::Ref<Engine::CanvasGroup> mainScreenCanvas, lowerBgCanvas, distanceCanvas, xpCanvas, coinsCanvas,
        lettersCanvas, rewardCanvas, chestFadeOutCanvas, extraCoinsCanvas, ingredientsScoreCanvas;
    Engine::Ref<Engine::Button> continueBtn, skipBtn;
    Engine::Ref<Letter::LetterContainerController> letterContainerCtrl;
    Engine::Ref<KiroResultRewardContainer> rewardContainerCtrl;
    Engine::Ref<Engine::GridLayoutGroup> letterGridLayout, rewardGridLayout;
    Engine::Ref<Engine::Object> numberPopForLettersObj;
    Engine::AnimationRef chestDropAnim, chestClosedIdleAnim, chestDespawnAnim;
    Engine::Ref<Engine::SkeletonGraphic> chestIcon;
    Engine::Ref<Engine::Object> chestCenterPos;
    Engine::Ref<Engine::Object> chestGlowObj, chestEmptyObj;
    Engine::Ref<Engine::Object> distanceNumberPop;
    Engine::Ref<Engine::Object> normalCoinObj, modifiedCoinObj;
    Engine::Ref<Engine::Object> highScoreObj, highScoreEffectObj;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void FetchServices();

    void InitializeAllElements();
    Engine::Routine AnimationSequence();
    Engine::Routine AnimateIngredientScoreValue();
    Engine::Routine AnimateDistanceValue();
    Engine::Routine AnimateCurrency(Engine::Ref<Engine::CanvasGroup> group);
    Engine::Routine AnimateGridLayoutSpacing(Engine::Ref<Engine::GridLayoutGroup> grid, float targetValue,
                                             int ease);
    Engine::Routine ApplyCoinModifier();
    Engine::Routine AnimateCoinValue(int source, int target);
    Engine::Routine MoveChestToTheCenter();
    void OnContinueButtonPressed();
    void OnSkipButtonPressed();
    void OnChestDespawnAnimComplete();
    void OnDespawnEntryComplete(Engine::TrackEntry& entry);

    Engine::Ref<Meta::ChestData> RunChest() const;
    int RunXP() const;
    bool IsModifierActive() const;
    float ExtraCoinsPercentage() const;
    void ShowChest(const Engine::AnimationRef& animation, bool loop);
    void ShowEmptySlot();
    void DrawLetterChest();
    void Play(const Audio::AudioData& sound);
    void Fade(Engine::CanvasGroup* group, float to, float seconds);
    void Opacity(Engine::CanvasGroup* group, float alpha);
    void MoveButtons(float by, float seconds);
    void PulseRecord();

    Engine::Ref<Game::IGame> gameCtrl;
    Engine::Ref<Game::ILevelCollector> levelCollectorCtrl;
    Engine::Ref<IOverlayUI> overlayUI;
    Engine::Ref<Word::IWordsCollector> wordsCollectorCtrl;
    Engine::Ref<Audio::ISfx> sfxCtrl;
    Engine::Ref<Meta::ICurrencyManager> currencyCtrl;
    bool isContinueButtonPressed = false;
    float origLetterGridSpacing = 0;
    float origRewardGridSpacing = 0;
    bool isXPAdded = false;
    bool isModifierApplied = false;
    bool isLetterChestDrawn = false;
    bool isSkipped = false;
    bool canContinue = false;
    bool isContinueRaised = false;
    int step = 0;
};

}  // namespace Kiro::UI
