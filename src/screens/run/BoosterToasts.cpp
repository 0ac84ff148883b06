/*
 * Creates booster toasts on request, drains their meters and slides them out. CreateToast loads
 * the template asynchronously; its callback sets the owner, initializes the toast and lists it.
 * From then on the toast reads its booster's remaining time on every update and leaves by itself
 * at zero, unless RemoveToast sends it off sooner. Both ways end in MoveOutToast, which tells the
 * owner to unlist the toast and then releases its instance. The reward element at the end is
 * separate and just shows an icon and a number.
 */
#include "screens/run/BoosterToasts.h"

#include <algorithm>

#include "core/game/IGame.h"
#include "core/services/ServiceLocator.h"
#include "engine/assets/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/economy/BoosterData.h"
#include "rider/boosters/PlayerBoosterController.h"
#include "rider/player/IPlayer.h"

namespace Kiro::UI {

REGISTER_COMPONENT(BoosterToastScreenController, "Kiro.UI.BoosterToastScreenController");
REGISTER_COMPONENT(BoosterToastController, "Kiro.UI.BoosterToastController");
REGISTER_COMPONENT(RewardToastElement, "Kiro.UI.RewardToastElement");

namespace {
constexpr float OutX = -160, SlideSeconds = 0.35f;
}

void BoosterToastScreenController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(toastPrefab));
    fields.Required(FIELD(toastContainer));
    fields.State(FIELD(allToastCtrl));
}

void BoosterToastScreenController::CreateToast(Meta::BoosterType boosterType) {
    currentBoosterType = boosterType;
    Engine::Placement at{toastContainer, glm::vec3(0), 0, false};
    // Each request keeps its own kind, whichever finishes loading first.
    Engine::Assets::Get()
        .Instantiate(toastPrefab, at)
        .OnComplete(this, [this, boosterType](const Engine::Ref<Engine::Object>& instance) {
            if (!instance) return;
            Engine::Ref<BoosterToastController> toast(instance->GetComponent<BoosterToastController>());
            if (!toast) return;
            // The owner is needed at the end of the slide, when the toast asks it to drop its list
            // entry.
            toast->owner = this;
            toast->Initialize(boosterType);
            allToastCtrl.push_back(toast);
        });
}

void BoosterToastScreenController::RemoveToast(Meta::BoosterType boosterType) {
    auto it = std::find_if(allToastCtrl.begin(), allToastCtrl.end(),
                           [boosterType](auto& toast) { return toast && toast->Type() == boosterType; });
    if (it == allToastCtrl.end()) return;
    // This copy must be taken before the erase, which invalidates the iterator and destroys the
    // list's own reference.
    auto toast = *it;
    allToastCtrl.erase(it);
    // A toast whose time ran out is still listed while it slides. Calling Remove on it again would
    // start a second slide and a second release.
    if (!toast->isMovingOut) toast->Remove();
}

// Empty entries are swept out along with the toast. After RemoveToast the toast is already off the
// list, so the call then finds nothing of it to erase.
void BoosterToastScreenController::Released(const BoosterToastController& toast) {
    std::erase_if(allToastCtrl, [&toast](auto& listed) { return !listed || listed.Get() == &toast; });
}

void BoosterToastController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(moverTrans));
    fields.Required(FIELD(mainIcon));
    fields.Required(FIELD(meter));
    fields.Optional(FIELD(multiplierText));
    fields.State(FIELD(isMovingOut));
    fields.State(FIELD(totalTime));
}

void BoosterToastController::Initialize(Meta::BoosterType boosterType) {
    type = boosterType;
    isMovingOut = false;
    auto game = ZUB::Common::ServiceLocator::ServiceLocator::Find<Game::IGame>();
    player = game ? game->CurrentPlayer() : Engine::Ref<Player::IPlayer>();
    auto boosters = player ? player->BoosterController() : Engine::Ref<Player::PlayerBoosterController>();
    boosterData = boosters ? boosters->GetBoosterByType(boosterType) : Engine::Ref<Meta::BoosterData>();
    if (boosterData && boosterData->itemIcon.IsSet() && mainIcon) mainIcon->SetSprite(boosterData->itemIcon);
    // The full length is read once here, while the time left is read live in OnUpdate. A later
    // change to totalActiveTime does not rescale a running meter.
    totalTime = boosterData ? boosterData->totalActiveTime : 0;
    // Other booster types leave the label as the template has it, since nothing here switches it
    // off.
    if (boosterType == Meta::BoosterType::Multiplier && multiplierText) {
        multiplierText->object().SetActive(true);
        multiplierText->SetText("2X");
    }
    // Set last, because OnUpdate would otherwise see a length of 0 and send the toast away before
    // it had its booster.
    initialized = true;
}

void BoosterToastController::OnUpdate() {
    if (!initialized) return;
    // Without its booster, or with a booster of no length, the toast has nothing to show.
    const float fill = boosterData && totalTime > 0 ? boosterData->timeLeft / totalTime : 0;
    // With 3 s left of 12 the bar stands at 0.25. The clamp covers a time left above the total,
    // which shows as a full bar.
    if (meter) meter->fillAmount = std::clamp(fill, 0.0f, 1.0f);
    // The fill stays at 0 during the slide, so without the flag every update would start another
    // one.
    if (fill <= 0 && !isMovingOut) Remove();
}

// Does not test the flag itself; both callers in these classes check it first.
void BoosterToastController::Remove() {
    isMovingOut = true;
    MoveOutToast();
}

void BoosterToastController::MoveOutToast() {
    // The toast is unlisted while it still exists, and only then is the object it sits on
    // released. Without a mover this runs at once instead of after the slide.
    auto release = [this] {
        if (owner) owner->Released(*this);
        Engine::Assets::Get().ReleaseInstance(object());
    };
    if (!moverTrans) {
        release();
        return;
    }
    auto* mover = moverTrans.Get();
    // Only x travels to OutX, as the target takes over the current y. InBack pulls back slightly
    // before it moves out.
    Engine::Tween::To<glm::vec2>(
        *mover, [mover] { return mover->AnchoredPosition(); },
        [mover](glm::vec2 v) { mover->SetAnchoredPosition(v); }, glm::vec2(OutX, mover->AnchoredPosition().y),
        SlideSeconds)
        .Eased(Engine::Ease::InBack)
        .OnComplete(*this, release);
}

void RewardToastElement::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(iconImg));
    fields.Optional(FIELD(amountText));
}

void RewardToastElement::Initialize(const Engine::Sprite& icon, int amount) {
    if (iconImg) iconImg->SetSprite(icon);
    if (amountText) amountText->SetText(std::to_string(amount));
}

}  // namespace Kiro::UI
