/*
 * Plays a timed banner for one game modifier. Initialize stops any running sequence, empties the
 * mover, spawns a fresh icon under it and starts the Sequence routine, which slides the mover from
 * anchor to anchor. CreateModifier leaves the mover at the right-hand anchor, so the slide begins
 * there. The icon controller is shared: Initialize hides its background and ring, and the end of
 * Sequence shows them again.
 */
#include "screens/run/OnWaveModifierUIController.h"

#include "core/audio/ISfx.h"
#include "core/audio/SfxData.h"
#include "core/game/IGame.h"
#include "core/services/ServiceLocator.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Fade.h"
#include "engine/ui/Text.h"
#include "meta/economy/GameModifierData.h"
#include "meta/gear/GameModifierIconController.h"

namespace Kiro::UI {

REGISTER_COMPONENT(OnWaveModifierUIController, "Kiro.UI.OnWaveModifierUIController");

using ZUB::Common::ServiceLocator::ServiceLocator;

void OnWaveModifierUIController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(iconPrefab));
    fields.Required(FIELD(moverTrans));
    fields.Required(FIELD(upperLeftPos));
    fields.Required(FIELD(centerPos));
    fields.Required(FIELD(centerRightPos));
    fields.Optional(FIELD(numberPopObj));
    fields.Optional(FIELD(modifierText));
    fields.Optional(FIELD(centerCanvasGroup));
}

void OnWaveModifierUIController::OnCreate() {
    gameCtrl = ServiceLocator::Find<Game::IGame>();
    sfxCtrl = ServiceLocator::Find<Audio::ISfx>();
}

void OnWaveModifierUIController::Initialize(Engine::Ref<Meta::GameModifierData> modifier) {
    data = modifier;
    // Comes before the clearing, so that an earlier sequence cannot go on moving the mover or
    // touch the new icon.
    StopAllRoutines();
    ClearModifiers();
    // A null modifier therefore acts as a clear: the old banner stops, its icon is destroyed and
    // nothing new starts.
    if (!data) return;
    if (centerCanvasGroup) centerCanvasGroup->alpha = 0;
    if (numberPopObj) numberPopObj->SetActive(false);
    if (sfxCtrl && sfxCtrl->Data()) sfxCtrl->Play(&sfxCtrl->Data()->sfxModifierPopUp, false, true);
    iconCtrl = CreateModifier();
    if (iconCtrl) {
        iconCtrl->ShowBg(false);
        iconCtrl->ShowRing(false);
    }
    StartRoutine(Sequence());
}

void OnWaveModifierUIController::ClearModifiers() {
    if (!moverTrans) return;
    for (auto& child : moverTrans->Children()) child->Destroy();
    iconCtrl = {};
}

Engine::Ref<Meta::GameModifierIconController> OnWaveModifierUIController::CreateModifier() {
    if (modifierText) modifierText->SetText(data->itemName);
    if (!moverTrans || !iconPrefab.IsValid()) return {};
    auto icon = Engine::Assets::Get().InstantiateNow(iconPrefab.Path(), {moverTrans, {}, 0, false});
    // Moving the parent carries the icon with it, so one position serves both.
    if (centerRightPos) moverTrans->SetPosition(centerRightPos->Position());
    auto* ctrl = icon ? icon->GetComponent<Meta::GameModifierIconController>() : nullptr;
    if (!ctrl) return {};
    ctrl->Initialize(data->inGameIcon, 1, data->glowColor, true);
    return Engine::Ref<Meta::GameModifierIconController>(ctrl);
}

Engine::Routine OnWaveModifierUIController::Sequence() {
    // The tweens run beside the routine, and the waits give them their time: 0.3 + 0.75 + 2 + 0.5
    // = 3.55 s until the badge is complete. A changed tween duration needs its wait changed too.
    moverTrans->SetLocalScale(glm::vec3(StartScale));
    if (centerCanvasGroup) Engine::Fade::Alpha(*centerCanvasGroup, 1, 0.3f);
    co_await Engine::Wait(0.3f);
    Engine::Tween::Move(*moverTrans, centerPos->Position(), 0.75f).Eased(Engine::Ease::InCubic);
    co_await Engine::Wait(0.75f);
    if (numberPopObj) numberPopObj->SetActive(true);
    co_await Engine::Wait(2);
    if (centerCanvasGroup) Engine::Fade::Alpha(*centerCanvasGroup, 0, 0.3f);
    Engine::Tween::Move(*moverTrans, upperLeftPos->Position(), 0.5f).Eased(Engine::Ease::InBack);
    Engine::Tween::Scale(*moverTrans, 1.0f, 0.5f);
    co_await Engine::Wait(0.5f);
    if (iconCtrl) {
        iconCtrl->ShowBg(true);
        iconCtrl->ShowRing(true);
    }
}

}  // namespace Kiro::UI
