#pragma once
// A game modifier: won from a chest, it changes the next run. The run applies the first pending one,
// with the values of the first asset of its type.

#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "meta/economy/ItemData.h"

namespace Kiro::Meta {

class GameModifierData : public ItemData {
public:
    void Describe(Engine::Fields& fields) override;

    GameModifierType type = GameModifierType::None;
    /// The glow ring in the run's modifier banner and the start colour of the rider's modifier particles.
    Engine::Color glowColor;
    /// The icon in the run's banner and on reward tiles.
    Engine::Sprite inGameIcon;
    float extraCoinsPercentage = 20;     // percent more coins on the result screen
    float extraBoostersPercentage = 50;  // percent chance that a booster spawn point stays empty otherwise
    float extraIngredientsScoreMultiplier = 2;
    int extraXPPerTrick = 2;
    int extraXPPerRail = 1;
    float extraXPPerRailRate = 0.3f;  // seconds between two rail XP gains
    int extraXPPerBirdBounce = 10;
};

}  // namespace Kiro::Meta
