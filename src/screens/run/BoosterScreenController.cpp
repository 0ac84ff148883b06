/*
 * Builds the cards of the booster offer and relays its continue button as an event. Initialize
 * resolves each offered type through the current player's booster controller and hands the asset
 * found to a fresh card. It relies on the game service that OnCreate looks up, so without a game,
 * player or booster controller the screen has no cards. A press on continue just invokes
 * BoosterContinuePressed; fading out and starting the ride are not done there.
 */
#include "screens/run/BoosterScreenController.h"

#include "core/events/IEvent.h"
#include "core/game/IGame.h"
#include "core/services/ServiceLocator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Fade.h"
#include "meta/economy/BoosterData.h"
#include "rider/boosters/PlayerBoosterController.h"
#include "rider/player/IPlayer.h"
#include "screens/run/BoosterIconController.h"

namespace Kiro::UI {

REGISTER_COMPONENT(BoosterScreenController, "Kiro.UI.BoosterScreenController");

using ZUB::Common::ServiceLocator::ServiceLocator;

void BoosterScreenController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(boosterIconPrefab));
    fields.Required(FIELD(container));
    fields.Required(FIELD(continueButton));
    fields.Required(FIELD(canvas));
}

void BoosterScreenController::OnCreate() {
    gameCtrl = ServiceLocator::Find<Game::IGame>();
    eventCtrl = ServiceLocator::Find<Events::IEvent>();
}

void BoosterScreenController::OnEnable() {
    if (continueButton) continueButton->onClick.Subscribe(this, &BoosterScreenController::OnContinuePressed);
}

void BoosterScreenController::OnDisable() {
    if (continueButton) continueButton->onClick.Clear();
}

void BoosterScreenController::Initialize(const std::vector<Meta::BoosterType>& boosterTypes) {
    // A duration of 0 puts the alpha at 1 at once, so a screen that FadeScreen had faded to 0 is
    // visible again for the new offer.
    if (canvas) Engine::Fade::Alpha(*canvas, 1, 0);
    allBoosterTypes = boosterTypes;
    if (!container) return;
    // The old cards go before the early return below, so a repeated call does not pile up two
    // sets, and a missing booster controller leaves no outdated cards behind.
    for (auto& child : container->Children()) child->Destroy();
    auto player = gameCtrl ? gameCtrl->CurrentPlayer() : Engine::Ref<Player::IPlayer>();
    auto boosters = player ? player->BoosterController() : Engine::Ref<Player::PlayerBoosterController>();
    if (!boosters) return;
    for (auto type : allBoosterTypes) {
        auto asset = boosters->GetBoosterByType(type);
        // A type the meta data has no booster for gets no card.
        if (!asset) continue;
        auto card = Engine::Assets::Get().InstantiateNow(boosterIconPrefab.Path(), {container, {}, 0, false});
        // A template without the controller component still puts its object in the container, but
        // that object is given no booster.
        if (auto* ctrl = card ? card->GetComponent<BoosterIconController>() : nullptr)
            ctrl->Initialize(asset, true);
    }
}

void BoosterScreenController::FadeScreen(float targetValue, float duration) {
    if (canvas) Engine::Fade::Alpha(*canvas, targetValue, duration);
}

void BoosterScreenController::OnContinuePressed() { BoosterContinuePressed.Invoke(); }

}  // namespace Kiro::UI
