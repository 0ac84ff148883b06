/*
 * Turns the run's ingredient tally into progress toward the next chest and animates the meter on
 * the collector's two events. An ingredient refreshes the text and bar and starts a delayed flash;
 * a chest cancels running routines, then starts the longer change to the next chest.
 * isAnimatingToNextChest links the two, holding back new flashes while that change runs. Once as
 * many chests are collected as the meta data lists, the meter stops counting and slides away.
 */
#include "screens/run/ChestMeterController.h"

#include "core/audio/ISfx.h"
#include "core/audio/SfxData.h"
#include "core/game/IGame.h"
#include "core/game/ILevelCollector.h"
#include "core/services/ServiceLocator.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Fade.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/chests/ChestData.h"
#include "meta/economy/MetaData.h"

namespace Kiro::UI {

REGISTER_COMPONENT(ChestMeterController, "Kiro.UI.ChestMeterController");

using ZUB::Common::ServiceLocator::ServiceLocator;

namespace {
constexpr float FlashDelay = 0.85f;  // real seconds after an ingredient
constexpr float GoneY = -10;         // where the meter slides to once every chest is earned
}  // namespace

void ChestMeterController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(chestScoreText));
    fields.Required(FIELD(chestIcon));
    fields.Required(FIELD(chestMeterImg));
    fields.Optional(FIELD(chestFlashImg));
    fields.Optional(FIELD(chestHighlighterCanvas));
    fields.Optional(FIELD(numberPopFxObj));
    fields.Optional(FIELD(gleenAnimObj));
    fields.Optional(FIELD(flashAnimObj));
    fields.Optional(FIELD(glowObj));
    fields.State(FIELD(isAnimatingToNextChest));
}

void ChestMeterController::OnCreate() {
    levelCollector = ServiceLocator::Find<Game::ILevelCollector>();
    sfxCtrl = ServiceLocator::Find<Audio::ISfx>();
    gameCtrl = ServiceLocator::Find<Game::IGame>();
    if (gameCtrl) metaData = gameCtrl->MetaData();
    canvas = GetComponentInParent<Engine::Canvas>();
}

void ChestMeterController::OnEnable() {
    // Without a collector nothing is subscribed and Counting stays false, so the meter keeps the
    // template's look.
    if (!levelCollector) return;
    levelCollector->IngredientsUpdated().Subscribe(this, &ChestMeterController::OnIngredientsUpdated);
    levelCollector->ChestAdded().Subscribe(this, &ChestMeterController::OnChestAdded);
}

void ChestMeterController::OnDisable() {
    if (!levelCollector) return;
    levelCollector->IngredientsUpdated().Unsubscribe(this, &ChestMeterController::OnIngredientsUpdated);
    levelCollector->ChestAdded().Unsubscribe(this, &ChestMeterController::OnChestAdded);
}

// Fills in the meter before the first event arrives, in case the tally already holds a run.
void ChestMeterController::OnStart() {
    isAnimatingToNextChest = false;
    UpdateTextAndMeter();
}

bool ChestMeterController::Counting() const {
    // Before the first run since start-up the tally holds no run: the meter keeps its own look.
    if (!levelCollector || !metaData || !levelCollector->PlayedLevel()) return false;
    // With 5 chests listed, 4 collected still counts and 5 does not. From then on the text and bar
    // keep their last values.
    return levelCollector->CollectedChests().size() < metaData->allChests.size();
}

void ChestMeterController::UpdateTextAndMeter() {
    if (!Counting()) return;
    // Ingredients spent on collected chests are taken off the total. With 620 gathered, one 500
    // chest collected and a next chest needing 300, the text reads "120/300" and the bar stands at
    // 0.4.
    int score = levelCollector->CollectedIngredients();
    for (auto& chest : levelCollector->CollectedChests())
        if (chest) score -= chest->ingredientsNeeded;
    // A negative index is treated as the first chest. Clamping before the cast matters, as a
    // negative int would become a huge size_t.
    const auto index = static_cast<std::size_t>(std::max(levelCollector->CurrentChestIndex(), 0));
    // The conditional yields a temporary, and binding it to a const reference keeps it alive to
    // the end of the method.
    const auto& next =
        index < metaData->allChests.size() ? metaData->allChests[index] : Engine::Ref<Meta::ChestData>();
    const int needed = next ? next->ingredientsNeeded : 0;
    chestScoreText->SetText(std::to_string(score) + "/" + std::to_string(needed));
    // A chest that needs nothing, or a hole in the ladder, shows an empty bar.
    chestMeterImg->fillAmount = needed > 0 ? static_cast<float>(score) / static_cast<float>(needed) : 0;
}

void ChestMeterController::OnIngredientsUpdated() {
    if (!Counting()) return;
    UpdateTextAndMeter();
    // The numbers are refreshed even during the change to the next chest; just the flash is
    // skipped, since it would punch the same icon.
    if (!isAnimatingToNextChest) StartRoutine(FlashChest());
}

void ChestMeterController::OnChestAdded() {
    if (!levelCollector || !metaData) return;
    // The last chest gets no sound or change animation, because there is no next chest to show.
    if (levelCollector->CollectedChests().size() >= metaData->allChests.size()) {
        MoveOut();
        return;
    }
    if (sfxCtrl && sfxCtrl->Data()) sfxCtrl->Play(&sfxCtrl->Data()->sfxBentoComplete, false, true);
    // Stopping the routines also stops the steps that would have tidied up after them. The icon's
    // scale and the flash and gleen objects are therefore reset by hand before the new animation
    // starts.
    StopAllRoutines();
    chestIcon->object().SetLocalScale(glm::vec3(1));
    if (chestFlashImg) chestFlashImg->object().SetActive(false);
    if (gleenAnimObj) gleenAnimObj->object().SetActive(false);
    StartRoutine(AnimateNextChest());
    UpdateTextAndMeter();
}

// The running tween is killed and the scale put back to 1 first, otherwise a punch cut short would
// leave its scale as the base of the next. The strength follows the parent canvas: 1.15 on a
// canvas scaled to 0.5 punches by 0.575, and without a canvas the factor is 1.
void ChestMeterController::PunchChestIcon(float scaleValue, float duration) {
    auto& icon = chestIcon->object();
    Engine::Tween::Kill(icon);
    icon.SetLocalScale(glm::vec3(1));
    const float canvasScale = canvas ? canvas->object().LocalScale().x : 1;
    Engine::Tween::PunchScale(icon, glm::vec3(scaleValue * canvasScale), duration, 0, 0);
}

Engine::Routine ChestMeterController::FlashChest() {
    co_await Engine::WaitRealtime(FlashDelay);
    PunchChestIcon(1.05f, 0.25f);
    if (chestFlashImg) {
        auto& flash = *chestFlashImg;
        // An earlier flash may still be fading, so it is killed and the colour cleared before the
        // object is shown. The new one then takes 0.1 s in and 0.2 s out.
        Engine::Tween::Kill(flash);
        flash.color = Engine::Color::Clear();
        flash.object().SetActive(true);
        Engine::Sequence seq(flash);
        seq.Append(Engine::Fade::Color(flash, Engine::Color::White(), 0.1f))
            .Append(Engine::Fade::Color(flash, Engine::Color::White().WithAlpha(0), 0.2f))
            .OnComplete([&flash] { flash.object().SetActive(false); });
    }
    StartRoutine(ShowAnimAndHideAfter(gleenAnimObj));
}

// The animator is taken by value because the routine goes on after the caller's statement has
// ended and needs its own reference across the wait.
Engine::Routine ChestMeterController::ShowAnimAndHideAfter(Engine::Ref<Engine::Animator> animator) {
    if (!animator) co_return;
    animator->object().SetActive(true);
    // Without a controller there is no animation to wait for.
    co_await Engine::Until([animator] {
        // The null test comes first, so an animator that goes away during the wait ends it instead
        // of being read. Otherwise the wait ends at 95% of the current state.
        return !animator || !animator->controller || animator->GetCurrentState().normalizedTime >= 0.95f;
    });
    if (animator) animator->object().SetActive(false);
}

Engine::Routine ChestMeterController::AnimateNextChest() {
    isAnimatingToNextChest = true;
    PunchChestIcon(1.15f, 0.35f);
    if (glowObj) glowObj->SetActive(true);
    StartRoutine(ShowAnimAndHideAfter(flashAnimObj));
    // Read before the wait, so the sprite set afterwards matches the index at the moment the
    // animation began. An index out of range or an empty slot keeps the present sprite.
    const int earned = levelCollector->CurrentChestIndex();
    co_await Engine::WaitRealtime(0.2f);

    if (earned >= 0 && static_cast<std::size_t>(earned) < metaData->allChests.size() &&
        metaData->allChests[static_cast<std::size_t>(earned)])
        chestIcon->SetSprite(metaData->allChests[static_cast<std::size_t>(earned)]->chestIcon);
    if (numberPopFxObj) numberPopFxObj->SetActive(true);
    if (chestHighlighterCanvas) {
        auto& highlight = *chestHighlighterCanvas;
        highlight.alpha = 1;
        highlight.object().SetActive(true);
        Engine::Fade::Alpha(highlight, 0, 0.2f).OnComplete([&highlight] {
            highlight.object().SetActive(false);
        });
    }
    if (glowObj) glowObj->SetActive(false);
    co_await Engine::Wait(0.5f);

    if (numberPopFxObj) numberPopFxObj->SetActive(false);
    Engine::Tween::Scale(chestIcon->object(), 1, 0.3f);
    co_await Engine::WaitRealtime(0.3f);
    // Reached after waits of 0.2, 0.5 and 0.3 s, about one second in total. Until then
    // OnIngredientsUpdated starts no flash.
    isAnimatingToNextChest = false;
}

// Slides y to GoneY, reading x afresh at each step so that it is left alone, and switches the
// object off when done. Without a rect transform there is nothing to slide, so it is switched off
// directly.
void ChestMeterController::MoveOut() {
    auto* rect = Engine::RectTransform::Of(object());
    if (!rect) {
        object().SetActive(false);
        return;
    }
    Engine::Tween::To<float>(
        *rect, [rect] { return rect->AnchoredPosition().y; },
        [rect](float v) { rect->SetAnchoredPosition({rect->AnchoredPosition().x, v}); }, GoneY, 0.35f)
        .Eased(Engine::Ease::InBack)
        .OnComplete(*this, [this] { object().SetActive(false); });
}

}  // namespace Kiro::UI
