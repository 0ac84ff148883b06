#pragma once
// A booster the rider can carry in a run: shield, coin magnet, fish magnet, multiplier or fast forward.

#include "meta/economy/ItemData.h"

namespace Kiro::Meta {

class BoosterData : public ItemData {
public:
    void Describe(Engine::Fields& fields) override;

    int GetInGameCost() const { return inGamePrice; }

    BoosterType type = BoosterType::Shield;
    /// Coins for the booster's card in the run-start offer (fast forward is priced from the game data).
    int inGamePrice = 100;
    float totalActiveTime = 10;  // seconds
    float fishMagnetRange = 10;  // world units; fish magnet only
    /// Seconds left of the running booster, counted down in scaled time.
    float timeLeft = 0;
};

}  // namespace Kiro::Meta
