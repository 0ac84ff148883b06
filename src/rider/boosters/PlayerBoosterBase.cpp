/*
 * Looks up the services that booster kinds share and keeps the data asset they run on. Initialize
 * caches the asset's kind. RemoveSelf later hands that kind to the controller found among the
 * parents, so a booster that ends itself still leaves the controller's list.
 */
#include "rider/boosters/PlayerBoosterBase.h"

#include "core/audio/ISfx.h"
#include "core/game/IGame.h"
#include "core/game/ILevelCollector.h"
#include "core/services/ServiceLocator.h"
#include "engine/assets/Fields.h"
#include "meta/economy/BoosterData.h"
#include "rider/boosters/PlayerBoosterController.h"
#include "rider/player/IPlayer.h"
#include "world/level/ILevel.h"

namespace Kiro::Player {

using Locator = ZUB::Common::ServiceLocator::ServiceLocator;

void PlayerBoosterBase::OnCreate() {
    LevelCtrl = Locator::Find<Level::ILevel>();
    SfxCtrl = Locator::Find<Audio::ISfx>();
    LevelCollector = Locator::Find<Game::ILevelCollector>();
    GameCtrl = Locator::Find<Game::IGame>();
    Player = Engine::Ref<IPlayer>(GetComponentInParent<IPlayer>());
}

void PlayerBoosterBase::Initialize(Engine::Ref<Meta::BoosterData> data) {
    boosterData = data;
    // Null data leaves the earlier kind in place, which is Shield until data has been given.
    if (data) type = data->type;
}

bool PlayerBoosterBase::LevelRunning() const { return LevelCtrl && LevelCtrl->IsLevelRunning(); }

void PlayerBoosterBase::RemoveSelf() {
    if (auto* controller = GetComponentInParent<PlayerBoosterController>()) controller->RemoveBooster(type);
}

}  // namespace Kiro::Player
