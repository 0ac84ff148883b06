/*
 * Registers a high-score record's three fields with Engine::Fields, each of them marked optional.
 */
#include "world/spawner/LevelHighScoreData.h"

#include "engine/assets/Fields.h"

namespace Kiro::Level {

void LevelHighScoreData::Describe(Engine::Fields& fields) {
    fields.Optional(FIELD(headIcon));
    fields.Optional(FIELD(playerName));
    fields.Optional(FIELD(distance));
}

}  // namespace Kiro::Level
