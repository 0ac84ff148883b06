/*
 * Shows the next rival's name, icon and remaining distance, and moves the element along with that
 * rival's marker on the course. Every update refreshes the texts from the level's high-score list,
 * then the position. The position depends on highScoreController, which the spawn event sets and
 * the passed event clears. Without a marker the element rests at a fixed spot with its arrow and
 * lower panel showing; with one in view it drops both and follows the marker's screen x.
 */
#include "screens/run/DistanceHighscoreController.h"

#include "core/events/IEvent.h"
#include "core/game/GameplayData.h"
#include "core/services/ServiceLocator.h"
#include "engine/assets/Fields.h"
#include "engine/device/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "world/level/ILevel.h"
#include "world/level/LevelController.h"
#include "world/spawner/DistanceHighscoreSpawner.h"
#include "world/spawner/LevelHighScoreController.h"

namespace Kiro::UI {

REGISTER_COMPONENT(DistanceHighscoreController, "Kiro.UI.DistanceHighscoreController");

namespace {
constexpr glm::vec2 RestingPos{-100, -170};
constexpr float OnScreenEdge = 0.9f;  // viewport x beyond which a course marker counts as off screen
}  // namespace

void DistanceHighscoreController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Optional(FIELD(sprite));
    fields.Optional(FIELD(playerNameText));
    fields.Optional(FIELD(distanceText));
    fields.Optional(FIELD(arrowObj));
    fields.Optional(FIELD(lowerPanelObj));
}

void DistanceHighscoreController::OnCreate() {
    // The level is found among this object's parents. Without one UpdateInfo returns early and the
    // texts stay as the template has them, though the position is still updated.
    if (auto* level = GetComponentInParent<Level::LevelController>())
        levelCtrl = Engine::Ref<Level::ILevel>(level);
    eventCtrl = ZUB::Common::ServiceLocator::ServiceLocator::Find<Events::IEvent>();
    rectTrans = Engine::RectTransform::Of(object());
}

void DistanceHighscoreController::OnEnable() {
    if (!eventCtrl) return;
    eventCtrl->LevelHighscoreGoalSpawned().Subscribe(
        this, &DistanceHighscoreController::OnLevelHighscoreGoalSpawned);
    eventCtrl->PlayerPassedHighscore().Subscribe(this, &DistanceHighscoreController::OnLevelHighscorePassed);
    eventCtrl->PlayerReachedNewHighscore().Subscribe(
        this, &DistanceHighscoreController::OnPlayerReachedNewHighscore);
}

void DistanceHighscoreController::OnDisable() {
    if (!eventCtrl) return;
    eventCtrl->LevelHighscoreGoalSpawned().Unsubscribe(
        this, &DistanceHighscoreController::OnLevelHighscoreGoalSpawned);
    eventCtrl->PlayerPassedHighscore().Unsubscribe(this,
                                                   &DistanceHighscoreController::OnLevelHighscorePassed);
    eventCtrl->PlayerReachedNewHighscore().Unsubscribe(
        this, &DistanceHighscoreController::OnPlayerReachedNewHighscore);
}

void DistanceHighscoreController::OnUpdate() {
    UpdateInfo();
    UpdatePosition();
}

void DistanceHighscoreController::UpdateInfo() {
    if (!levelCtrl || !levelCtrl->Data()) return;
    const auto& rivals = levelCtrl->Data()->allHighscores;
    const auto spawner = levelCtrl->HighscoreSpawner();
    // Without a spawner the first rival in the list is used.
    const int index = spawner ? spawner->CurrentHighscoreIndex : 0;
    // A section without rivals shows none.
    if (index < 0 || index >= static_cast<int>(rivals.size())) {
        // Nothing in this class switches the object on again, so a return after the last rival has
        // to come from outside.
        object().SetActive(false);
        return;
    }
    const auto& rival = rivals[static_cast<std::size_t>(index)];
    // A rival at 350 with 120 already covered reads "230 M". The cast drops any fraction rather
    // than rounding it.
    if (distanceText)
        distanceText->SetText(
            fmt::format("{} M", static_cast<int>(rival.distance - levelCtrl->CurrentTotalDistance())));
    if (sprite) sprite->SetSprite(rival.headIcon);
    if (playerNameText) playerNameText->SetText(rival.playerName);
}

void DistanceHighscoreController::UpdatePosition() {
    if (!rectTrans) return;
    // Looked up here rather than in OnCreate, and tried again on later updates for as long as
    // there is no main camera.
    if (!mainCam) mainCam = Engine::Ref<Engine::Camera>(Engine::Camera::Main());
    // No marker is on the course, so the element goes back to its resting look. This runs on each
    // update and therefore also undoes what following the previous marker changed.
    if (!highScoreController) {
        if (lowerPanelObj) lowerPanelObj->SetActive(true);
        if (arrowObj) arrowObj->SetActive(true);
        rectTrans->SetAnchoredPosition(RestingPos);
        return;
    }
    if (!mainCam) return;
    const glm::vec3 at = highScoreController->object().Position();
    const glm::vec3 screen = mainCam->WorldToScreenPoint(at);
    // Viewport x runs from 0 at the left edge to 1 at the right. A marker at 0.95 leaves the
    // element as it is, while one at 0.6 is followed. The return has to precede the two SetActive
    // calls, so that the arrow and panel stay until the marker is properly in view.
    if (mainCam->WorldToViewportPoint(at).x >= OnScreenEdge) return;
    if (lowerPanelObj) lowerPanelObj->SetActive(false);
    if (arrowObj) arrowObj->SetActive(false);
    // The marker's screen x, as a point of the canvas this element lives on.
    const glm::vec2 local = rectTrans->ScreenToLocal({screen.x, screen.y});
    // The local x is added to the present x, so it acts as an offset: from -100, a local x of -40
    // gives -140. The y is the same -170 as in RestingPos, so the element moves sideways only.
    rectTrans->SetAnchoredPosition({rectTrans->AnchoredPosition().x + local.x, -170});
}

void DistanceHighscoreController::OnLevelHighscoreGoalSpawned(
    Engine::Ref<Level::LevelHighScoreController> marker) {
    // A newly spawned marker replaces the one followed so far.
    highScoreController = marker;
}

void DistanceHighscoreController::OnLevelHighscorePassed(
    Engine::Ref<Level::LevelHighScoreController> /*marker*/) {
    // Whichever marker was passed, the stored one is dropped, and the next update puts the element
    // back at RestingPos.
    highScoreController = {};
}

// With a new record there is no rival left to chase, so the whole element goes.
void DistanceHighscoreController::OnPlayerReachedNewHighscore() { object().SetActive(false); }

}  // namespace Kiro::UI
