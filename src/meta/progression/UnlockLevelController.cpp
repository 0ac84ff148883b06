/*
 * Fills one roadmap row through Initialize, then keeps its lock and glow in step with the player's
 * level while the row is enabled. Initialize calls the same handler that the PlayerUpgraded event
 * calls later, so both paths give the same look. The row's level and its element have to be set
 * before that handler runs, because it compares against the first and tints the second.
 */
#include "meta/progression/UnlockLevelController.h"

#include "core/events/IEvent.h"
#include "core/game/IGame.h"
#include "core/services/ServiceLocator.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Text.h"
#include "meta/economy/MetaData.h"
#include "meta/progression/PlayerXPData.h"
#include "meta/progression/UnlockLevelElementController.h"

namespace Kiro::Meta {

REGISTER_COMPONENT(UnlockLevelController, "Kiro.Meta.UnlockLevelController");

using ZUB::Common::ServiceLocator::ServiceLocator;

void UnlockLevelController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(levelText));
    fields.Required(FIELD(levelHeaderText));
    fields.Required(FIELD(container));
    fields.Optional(FIELD(levelGlowObj));
}

void UnlockLevelController::OnCreate() {
    eventCtrl = ServiceLocator::Find<Events::IEvent>();
    gameCtrl = ServiceLocator::Find<Game::IGame>();
}

void UnlockLevelController::Initialize(int level, const Engine::TemplateRef& elementPrefab,
                                       const std::string& name, const Engine::Sprite& icon) {
    currentLevel = level;
    if (levelText) levelText->SetText(std::to_string(level));
    if (levelHeaderText) levelHeaderText->SetText("LV " + std::to_string(level));
    // An empty prefab path makes no element, and the name and icon then go unused. A prefab
    // without the element component gives a null levelElementCtrl, which OnPlayerUpgraded accepts.
    if (container && !elementPrefab.Path().empty()) {
        auto element = Engine::Assets::Get().InstantiateNow(elementPrefab.Path(), {container, {}, 0, false});
        levelElementCtrl = element ? element->GetComponent<UnlockLevelElementController>() : nullptr;
        if (levelElementCtrl) levelElementCtrl->SetNameAndIcon(name, icon);
    }
    // The event reports only later changes, so the player's present level is applied here by hand.
    auto meta = gameCtrl ? gameCtrl->MetaData() : Engine::Ref<MetaData>{};
    if (meta && meta->playerXPData) OnPlayerUpgraded(meta->playerXPData->currentLevel);
}

// For a row of level 5, player level 4 locks it, 5 unlocks it with the glow, and 6 unlocks it
// without the glow.
void UnlockLevelController::OnPlayerUpgraded(int playerLevel) {
    if (levelGlowObj) levelGlowObj->SetActive(playerLevel == currentLevel);
    if (!levelElementCtrl) return;
    if (playerLevel < currentLevel)
        levelElementCtrl->SetToLocked();
    else
        levelElementCtrl->SetToUnlocked();
}

void UnlockLevelController::OnEnable() {
    if (eventCtrl) eventCtrl->PlayerUpgraded().Subscribe(this, &UnlockLevelController::OnPlayerUpgraded);
}

void UnlockLevelController::OnDisable() {
    if (eventCtrl) eventCtrl->PlayerUpgraded().Unsubscribe(this, &UnlockLevelController::OnPlayerUpgraded);
}

}  // namespace Kiro::Meta
