/*
 * On entry, looks up a name in the current level section's data and passes it to the overlay. Each
 * object on the way there, from the game data to the section, is tested first, and a missing one
 * ends the call silently.
 */
#include "world/mechanics/TriggerPlayerOverlayTextZoneName.h"

#include "core/game/GameData.h"
#include "core/game/GameplayData.h"
#include "core/game/IGame.h"
#include "engine/assets/Fields.h"
#include "screens/overlay/IOverlayUI.h"
#include "world/level/ILevel.h"

namespace Kiro::Level {

REGISTER_COMPONENT(TriggerPlayerOverlayTextZoneName, "Kiro.Level.TriggerPlayerOverlayTextZoneName");

namespace {
constexpr float FontSize = 70;
}

void TriggerPlayerOverlayTextZoneName::Describe(Engine::Fields& fields) {
    TriggerPlayerBase::Describe(fields);
    fields.Optional(FIELD(showForSeconds));
    fields.Optional(FIELD(opacity));
}

void TriggerPlayerOverlayTextZoneName::OnPlayerEntered(Engine::Ref<Player::IPlayer>) {
    if (!GameCtrl || !GameCtrl->Data() || !GameCtrl->Data()->isOnWaveTutorialPlayed) return;
    if (!OverlayUI || !LevelCtrl || !LevelCtrl->Data()) return;
    const auto& section = *LevelCtrl->Data();
    // A section without names shows nothing; an index past the names counts as the first.
    if (section.allLevelNames.empty()) return;
    std::size_t index = static_cast<std::size_t>(section.currentNameIndex);
    // The sign is tested on the original value, since a negative index turns huge when cast to
    // size_t. With three names, an index of 3 or -1 shows name 0.
    if (section.currentNameIndex < 0 || index >= section.allLevelNames.size()) index = 0;
    OverlayUI->ShowOverlayInfo(section.allLevelNames[index], showForSeconds, opacity, FontSize);
}

}  // namespace Kiro::Level
