#include "meta/progression/PlayerXPData.h"

#include <algorithm>

#include "meta/economy/ContentCheck.h"
#include "meta/economy/CurrencyData.h"
#include "meta/gear/UpgradeableCurveData.h"

namespace Kiro::Meta {

REGISTER_DATA(PlayerXPData, "Kiro.Meta.PlayerXPData");

void PlayerXPData::Describe(Engine::Fields& fields) {
    fields.Optional(FIELD(currentLevel));
    fields.Optional(FIELD(minLevel));
    fields.Optional(FIELD(maxLevel));
    fields.Required(FIELD(xpProgressCurve));
    fields.Optional(FIELD(minXP));
    fields.Optional(FIELD(maxXP));
    fields.Required(FIELD(currencyData));
    fields.State(FIELD(xpNeededForNextLevel));
}

void PlayerXPData::OnLoaded() {
    if (maxLevel <= minLevel) RefuseContent(*this, "maxLevel", "must be above minLevel");
    // The need lies between the two; a need of 0 would level up on any credit and leave the meter empty.
    if (minXP <= 0) RefuseContent(*this, "minXP", "must be above 0");
    if (maxXP <= 0) RefuseContent(*this, "maxXP", "must be above 0");
}

PlayerXPSaveData PlayerXPData::Save() { return {currentLevel, CurrentXP()}; }

void PlayerXPData::Load(const PlayerXPSaveData& data) {
    currentLevel = data.currentLevel;
    if (currencyData) currencyData->availableAmount = data.currentXP;
}

int PlayerXPData::CurrentXP() const { return currencyData ? currencyData->availableAmount : 0; }

int PlayerXPData::GetMaxXP() {
    // A range of no levels would divide by zero (the content check refuses it): the need stays at its start.
    float t = maxLevel != minLevel
                  ? static_cast<float>(currentLevel - 1) / static_cast<float>(maxLevel - minLevel)
                  : 0.0f;
    float c = xpProgressCurve ? std::clamp(xpProgressCurve->curve.Evaluate(t), 0.0f, 1.0f) : 0.0f;
    xpNeededForNextLevel =
        static_cast<int>(static_cast<float>(minXP) + static_cast<float>(maxXP - minXP) * c);
    return xpNeededForNextLevel;
}

}  // namespace Kiro::Meta
