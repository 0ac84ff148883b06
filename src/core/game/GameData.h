#pragma once
// The global settings and persisted flags. Only what the online services read is declared so far; the
// game controller completes it.

#include "engine/assets/DataAsset.h"
#include "engine/assets/Fields.h"

namespace Kiro::Game {

class GameData : public Engine::DataAsset {
public:
    void Describe(Engine::Fields& fields) override {
        fields.Optional(FIELD(totalPlaytime));
        fields.Optional(FIELD(numberOfRounds));
    }

    double totalPlaytime = 0;  // seconds of real time, over every session
    /// Raised by one each time a run begins.
    int numberOfRounds = 0;
};

}  // namespace Kiro::Game
