#pragma once
// The player's level, and the XP each level needs. The XP itself is the balance of the XP currency, so
// whatever changes currencies can change it.

#include "core/save/ISaveLoadReset.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Ref.h"

namespace Kiro::Meta {

class CurrencyData;
class UpgradeableCurveData;

/// The save document's `playerXP`. The XP is also saved as the XP currency; this copy loads last.
struct PlayerXPSaveData {
    int currentLevel = 1;
    int currentXP = 0;
    void Describe(Engine::Fields& fields) {
        fields.Optional(FIELD(currentLevel));
        fields.Optional(FIELD(currentXP));
    }
};

class PlayerXPData : public Engine::DataAsset, public Save::ISaveLoadReset<PlayerXPSaveData> {
public:
    void Describe(Engine::Fields& fields) override;
    void OnLoaded() override;

    PlayerXPSaveData Save() override;
    void Load(const PlayerXPSaveData& data) override;
    /// Level 1; the XP amount is the currency's to reset.
    void ResetToDefault() override { currentLevel = 1; }

    /// The XP that finishes the current level (also kept in `xpNeededForNextLevel`).
    int GetMaxXP();
    /// The XP currency's balance (0 without one).
    int CurrentXP() const;

    int currentLevel = 1;
    int minLevel = 1;
    /// Levels above it still count; the need stays at the curve's end.
    int maxLevel = 100;
    Engine::Ref<UpgradeableCurveData> xpProgressCurve;
    int minXP = 100;   // needed at the start of the range
    int maxXP = 1000;  // needed at its end
    /// Its balance is the player's XP within the current level.
    Engine::Ref<CurrencyData> currencyData;
    /// The last result of GetMaxXP.
    int xpNeededForNextLevel = 0;
};

}  // namespace Kiro::Meta
