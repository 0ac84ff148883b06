/*
 * Polls the XP data on every update and writes the level, the XP against the need and the meter
 * fill, so those three follow the data without any XP event. The head icon works by event instead:
 * it is set at start and again when the character changes. Debug clicks go to the XP service, not
 * to the data shown here.
 */
#include "meta/progression/PlayerXPUiController.h"

#include <string>

#include "core/services/ServiceLocator.h"
#include "engine/assets/Fields.h"
#include "meta/economy/MetaData.h"
#include "meta/gear/CharacterData.h"
#include "meta/progression/PlayerXPData.h"

namespace Kiro::Meta {

REGISTER_COMPONENT(PlayerXPUiController, "Kiro.Meta.PlayerXPUiController");

using ZUB::Common::ServiceLocator::ServiceLocator;

void PlayerXPUiController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(levelText));
    fields.Required(FIELD(xpText));
    fields.Required(FIELD(xpMeter));
    fields.Optional(FIELD(debugButton));
    fields.Optional(FIELD(debugButtonLevelUp));
    fields.Optional(FIELD(headIcon));
    fields.State(FIELD(data));
}

void PlayerXPUiController::OnCreate() {
    gameCtrl = ServiceLocator::Current()->Get<Game::IGame>();
    debugCtrl = ServiceLocator::Current()->Get<Game::IDebug>();
    playerXpCtrl = ServiceLocator::Current()->Get<IPlayerXP>();
    eventCtrl = ServiceLocator::Current()->Get<Events::IEvent>();
}

// The XP data is taken again at each enable. Without meta data it becomes null, and OnUpdate then
// leaves the texts and the meter as they are.
void PlayerXPUiController::OnEnable() {
    auto meta = gameCtrl->MetaData();
    data = meta ? meta->playerXPData : nullptr;
    if (debugButton) debugButton->onClick.Subscribe(this, &PlayerXPUiController::OnDebugAddXP);
    if (debugButtonLevelUp)
        debugButtonLevelUp->onClick.Subscribe(this, &PlayerXPUiController::OnDebugLevelUp);
    eventCtrl->CharacterChanged().Subscribe(this, &PlayerXPUiController::OnCharacterChanged);
}

void PlayerXPUiController::OnDisable() {
    if (debugButton) debugButton->onClick.Clear();
    if (debugButtonLevelUp) debugButtonLevelUp->onClick.Clear();
    if (eventCtrl) eventCtrl->CharacterChanged().Unsubscribe(this, &PlayerXPUiController::OnCharacterChanged);
}

void PlayerXPUiController::OnStart() { ShowHead(); }

// The debug buttons are switched before the data check, so they follow the debug setting even
// while there is no XP data.
void PlayerXPUiController::OnUpdate() {
    bool debug = debugCtrl && debugCtrl->IsShowingDebugButtons();
    if (debugButton) debugButton->object().SetActive(debug);
    if (debugButtonLevelUp) debugButtonLevelUp->object().SetActive(debug);
    if (!data) return;
    int xp = data->CurrentXP();
    // This call also refreshes xpNeededForNextLevel in the data. With minXP 100, maxXP 1000 and a
    // curve value of 0.5 the need is 550, so 275 XP fills half the meter.
    int need = data->GetMaxXP();
    levelText->SetText("Lvl " + std::to_string(data->currentLevel));
    xpText->SetText(std::to_string(xp) + " / " + std::to_string(need) + " XP");
    // A need of 0 is refused by the content check; the meter then stays empty.
    xpMeter->fillAmount = need > 0 ? static_cast<float>(xp) / static_cast<float>(need) : 0.0f;
}

// The flag is ignored; ShowHead reads the selected character afresh from the meta data.
void PlayerXPUiController::OnCharacterChanged(bool) { ShowHead(); }

void PlayerXPUiController::OnDebugAddXP() { playerXpCtrl->AddXP(100); }

void PlayerXPUiController::OnDebugLevelUp() { playerXpCtrl->AddLevel(); }

// With no meta data, icon or selected character, the picture already showing stays.
void PlayerXPUiController::ShowHead() {
    auto meta = gameCtrl->MetaData();
    if (!meta || !headIcon) return;
    if (auto character = meta->GetSelectedCharacter()) headIcon->SetSprite(character->characterHeadIconRef);
}

}  // namespace Kiro::Meta
