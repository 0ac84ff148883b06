/*
 * Shows the selected character's model in the menus and keeps it animated. The first start and
 * each character change go through UpdateModel to the BuildModel routine, which waits for the
 * asset, for a frame and for the save before it dresses the model. The anim field links the two
 * sides: it is null while a model is being replaced, and both the frame update and the item
 * reaction do nothing until BuildModel sets it again. The event subscriptions last from OnEnable
 * to OnDisable.
 */
#include "rider/appearance/PlayerUIController.h"

#include "core/events/IEvent.h"
#include "core/game/IGame.h"
#include "core/save/ISaveLoad.h"
#include "core/services/ServiceLocator.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "meta/economy/MetaData.h"
#include "meta/gear/CharacterData.h"
#include "rider/appearance/PlayerCustomizer.h"

namespace Kiro::Player {

REGISTER_COMPONENT(PlayerUIController, "Kiro.Player.PlayerUIController");

using Locator = ZUB::Common::ServiceLocator::ServiceLocator;

void PlayerUIController::Describe(Engine::Fields& fields) {
    fields.Optional(FIELD(renderTextureCam));
    fields.Optional(FIELD(renderSpriteObj));
    fields.Required(FIELD(modelPrefabContainer));
    fields.Optional(FIELD(gearsButton));
    fields.State(FIELD(timer));
    fields.State(FIELD(triggerSpecialUiIdleAfter));
}

void PlayerUIController::OnCreate() {
    gameCtrl = Locator::Find<Game::IGame>();
    eventCtrl = Locator::Find<Events::IEvent>();
    saveLoadCtrl = Locator::Find<Save::ISaveLoad>();
    anim = Engine::Ref<Engine::Animator>(GetComponentInChildren<Engine::Animator>(true));
}

void PlayerUIController::OnEnable() {
    if (!eventCtrl) return;
    eventCtrl->CharacterChanged().Subscribe(this, &PlayerUIController::OnCharacterChanged);
    eventCtrl->CharacterCustomizationChanged().Subscribe(
        this, &PlayerUIController::OnCharacterCustomizationChanged);
}

void PlayerUIController::OnDisable() {
    if (!eventCtrl) return;
    eventCtrl->CharacterChanged().Unsubscribe(this, &PlayerUIController::OnCharacterChanged);
    eventCtrl->CharacterCustomizationChanged().Unsubscribe(
        this, &PlayerUIController::OnCharacterCustomizationChanged);
}

void PlayerUIController::OnStart() {
    timer = 0;
    uiIdleSpecialTriggerTime = {5, 15};
    ResetSpecialIdleTimer();
    UpdateModel(false);
}

// The interval is drawn anew for each wait, between 5 and 15 seconds with the range set in
// OnStart, so the special idle keeps no fixed rhythm. OnStart fills that range before its call
// here, since the draw reads it.
void PlayerUIController::ResetSpecialIdleTimer() {
    timer = 0;
    triggerSpecialUiIdleAfter = idleChance.Range(uiIdleSpecialTriggerTime.x, uiIdleSpecialTriggerTime.y);
}

void PlayerUIController::OnCharacterChanged(bool updatePreview) { UpdateModel(updatePreview); }

// Plays the reaction only; the model is neither rebuilt nor dressed here.
void PlayerUIController::OnCharacterCustomizationChanged() {
    if (anim) anim->SetTrigger(UiItemChangedTrigger);
}

void PlayerUIController::UpdateModel(bool updatePreview) {
    if (modelPrefabContainer)
        for (auto& child : modelPrefabContainer->Children()) child->Destroy();
    // Cleared together with the model it belongs to, so that no trigger is set on the animator of
    // a destroyed child while the next model loads.
    anim = nullptr;
    // A model still loading for the earlier change is released when it arrives.
    building.Stop();
    building = StartRoutine(BuildModel(updatePreview));
}

Engine::Routine PlayerUIController::BuildModel(bool updatePreview) {
    Engine::Ref<Meta::MetaData> meta = gameCtrl ? gameCtrl->MetaData() : nullptr;
    Engine::Ref<Meta::CharacterData> character;
    if (meta)
        for (auto& candidate : meta->allCharacters)
            if (candidate && candidate->isSelected) {
                // The first selected entry wins. With none selected the routine ends below, and
                // the container stays empty.
                character = candidate;
                break;
            }
    if (!character || !modelPrefabContainer) co_return;
    Engine::Placement placement;
    placement.parent = modelPrefabContainer;
    placement.worldSpace = false;
    Engine::Ref<Engine::Object> model =
        co_await Engine::Assets::Get().Instantiate(character->characterPrefabRef, placement);
    if (!model) co_return;
    anim = Engine::Ref<Engine::Animator>(GetComponentInChildren<Engine::Animator>(true));
    if (anim) anim->SetTrigger(UiIdleTrigger);
    // The model's own first dressing (its first frame) comes before the one asked for here.
    co_await Engine::NextFrame{};
    // Without a save service the wait ends at once; otherwise the customizer is left alone until
    // the save has loaded.
    co_await Engine::Until([this] { return !saveLoadCtrl || saveLoadCtrl->IsLoaded(); });
    if (auto* customizer = model->GetComponentInChildren<PlayerCustomizer>(true)) {
        if (updatePreview)
            customizer->UpdateCustomizationPreview();
        else
            customizer->UpdateCustomization();
    }
}

void PlayerUIController::OnUpdate() {
    // The timer stands still while there is no animator, so loading time does not count towards
    // the next special idle. UpdateModel leaves the timer as it is, and the count goes on with the
    // new model.
    if (!anim) return;
    timer += Engine::Time::Delta();
    if (timer > triggerSpecialUiIdleAfter) {
        anim->SetTrigger(UiIdleSpecialTrigger);
        ResetSpecialIdleTimer();
    }
}

void PlayerUIController::ClearRenderTexture() {
    object().SetActive(false);
    if (renderTextureCam) renderTextureCam->targetTexture = nullptr;
    if (renderSpriteObj) renderSpriteObj->SetActive(false);
}

}  // namespace Kiro::Player
