#pragma once
// One stored high-score distance of a run section.

#include <string>

#include "engine/render/Sprite.h"

namespace Engine {
class Fields;
}

namespace Kiro::Level {

struct LevelHighScoreData {
    void Describe(Engine::Fields& fields);

    Engine::Sprite headIcon;
    std::string playerName;
    float distance = 500;  // metres of run distance
};

}  // namespace Kiro::Level
