/*
 * Raises the collector's multiplier while the booster runs and gives the run's own value back at
 * the end. Initialize sets the boost and refills the time, and OnUpdate drains it while the level
 * runs. Remove is reached through the booster controller and works out the value to restore.
 */
#include "rider/boosters/PlayerMultiplierController.h"

#include "core/game/IGame.h"
#include "core/game/ILevelCollector.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"
#include "engine/time/Time.h"
#include "meta/economy/BoosterData.h"
#include "meta/economy/GameModifierData.h"
#include "meta/economy/MetaData.h"

namespace Kiro::Player {

REGISTER_COMPONENT(PlayerMultiplierController, "Kiro.Player.PlayerMultiplierController");

namespace {
constexpr float BoostedMultiplier = 2;

/// What the run counts catches with on its own: 1, or the extra-ingredients modifier's multiplier.
float BaseMultiplier(const Engine::Ref<Game::IGame>& game) {
    // A missing game, meta data or modifier asset falls back to 1, which counts catches unchanged.
    if (!game || !game->HasGameModifierType(Meta::GameModifierType::GameModifierExtraIngredients)) return 1;
    Engine::Ref<Meta::MetaData> meta = game->MetaData();
    if (!meta) return 1;
    for (auto& modifier : meta->allGameModifiers)
        if (modifier && modifier->type == Meta::GameModifierType::GameModifierExtraIngredients)
            return modifier->extraIngredientsScoreMultiplier;
    return 1;
}
}  // namespace

void PlayerMultiplierController::Initialize(Engine::Ref<Meta::BoosterData> data) {
    PlayerBoosterBase::Initialize(data);
    if (!data) return;
    data->timeLeft = data->totalActiveTime;
    // The value is set, not multiplied in, so a restart stays at 2 instead of reaching 4.
    if (LevelCollector) LevelCollector->SetCollectedMultiplier(BoostedMultiplier);
}

void PlayerMultiplierController::OnUpdate() {
    auto data = BoosterData();
    if (!data || !LevelRunning()) return;
    data->timeLeft -= Engine::Time::Delta();
    if (data->timeLeft <= 0) RemoveSelf();
}

void PlayerMultiplierController::Remove() {
    // Worked out afresh rather than saved in Initialize, where a restart would have saved the
    // boosted 2 as the run's own value.
    if (LevelCollector) LevelCollector->SetCollectedMultiplier(BaseMultiplier(GameCtrl));
    Engine::Assets::Get().ReleaseInstance(object());
}

}  // namespace Kiro::Player
