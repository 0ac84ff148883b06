/*
 * Displays the revive offer and decides which of its buttons show. It runs no timer and handles no
 * clicks: its caller passes in the price and the time left, and reaches the buttons through the
 * getters.
 */
#include "screens/run/ReviveScreenController.h"

#include <cmath>
#include <string>

#include "core/game/IGame.h"
#include "core/game/ILevelCollector.h"
#include "core/services/ServiceLocator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "online/ads/IVideoAdController.h"

namespace Kiro::UI {

REGISTER_COMPONENT(ReviveScreenController, "Kiro.UI.ReviveScreenController");

using ZUB::Common::ServiceLocator::ServiceLocator;

void ReviveScreenController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(gemBtn));
    fields.Required(FIELD(videoBtn));
    fields.Required(FIELD(closeBtn));
    fields.Optional(FIELD(headlineText));
    fields.Required(FIELD(countdownText));
    fields.Required(FIELD(gemsText));
}

void ReviveScreenController::OnCreate() {
    levelCollector = ServiceLocator::Find<Game::ILevelCollector>();
    gameCtrl = ServiceLocator::Find<Game::IGame>();
    adCtrl = ServiceLocator::Find<Ad::IVideoAdController>();
}

void ReviveScreenController::SetGemsText(int amount) {
    if (gemsText) gemsText->SetText(std::to_string(amount));
}

void ReviveScreenController::UpdateCountdownText(float timer) {
    // Rounds down, so 4.9 shows as 4 and the whole last second reads 0.
    if (countdownText) countdownText->SetText(std::to_string(static_cast<long>(std::floor(timer))));
}

void ReviveScreenController::Show(bool show, Game::ReviveData::ReviveType reviveType) {
    if (!adCtrl) adCtrl = ServiceLocator::Find<Ad::IVideoAdController>();
    object().SetActive(show);
    using Type = Game::ReviveData::ReviveType;
    // Checked only at this call; a video that finishes loading later brings up its button at the
    // next Show. With a video ready, GemOnly gives the gem button, AdOnly the video button and
    // another kind gives both. With none ready the gem button shows even for AdOnly, so the offer
    // can still be taken.
    const bool loaded = adCtrl && adCtrl->IsLoaded();
    const bool video = loaded && reviveType != Type::GemOnly;
    const bool gems = !loaded || reviveType != Type::AdOnly;
    if (videoBtn) videoBtn->object().SetActive(video);
    if (gemBtn) gemBtn->object().SetActive(gems);
}

}  // namespace Kiro::UI
