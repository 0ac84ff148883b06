#pragma once
// One revive offer of the game data's list, picked by how often the rider has been revived in the run.

#include "engine/assets/Fields.h"

namespace Kiro::Game {

struct ReviveData {
    enum class ReviveType : int { AdOnly = 0, GemOnly = 1, AdOrGems = 2 };
    REFLECT_NESTED_ENUM(ReviveType, AdOnly = 0, GemOnly = 1, AdOrGems = 2)

    ReviveType reviveType = ReviveType::AdOnly;
    int cost = 0;  // gems

    void Describe(Engine::Fields& fields) {
        fields.Optional(FIELD(reviveType));
        fields.Optional(FIELD(cost));
    }
};

}  // namespace Kiro::Game
