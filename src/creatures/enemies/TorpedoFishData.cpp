/*
 * Describes the torpedo fish's tuning on top of the base enemy data. Each field added here is
 * optional, with defaults such as an attackSpeed of 1.5 and an empty list of landing heights.
 */
#include "creatures/enemies/TorpedoFishData.h"

namespace Kiro::Enemies {

REGISTER_DATA(TorpedoFishData, "Kiro.Enemies.TorpedoFishData");

void TorpedoFishData::Describe(Engine::Fields& fields) {
    EnemyData::Describe(fields);
    fields.Optional(FIELD(dropPositions));
    fields.Optional(FIELD(attackSpeed));
    fields.Optional(FIELD(attackCurve));
    fields.Optional(FIELD(divingSwimSpeedMultiplier));
    fields.Optional(FIELD(divingSwimCurve));
    fields.Optional(FIELD(divingAttackSpeed));
    fields.Optional(FIELD(sfxSpawn));
    fields.Optional(FIELD(sfxAttackOnWave));
    fields.Optional(FIELD(sfxAttackUnderwater));
}

}  // namespace Kiro::Enemies
