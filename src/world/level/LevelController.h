#pragma once
// The level: the run's root object and its service.

#include "engine/scene/Component.h"
#include "world/level/ILevel.h"

namespace Kiro::Level {

class LevelController : public Engine::Component, public ILevel {
public:
    float CurrentTotalDistance() override { return 0; }
    /// Makes the player at that point under the player container, or initialises the one there is.
    virtual void CreatePlayer(glm::vec3 /*spawnPos*/, bool /*resetHealth*/) {}
    /// The parent of the player's object.
    Engine::Ref<Engine::Object> PlayerContainer() const { return playerContainer; }

    Engine::Ref<Engine::Object> playerContainer;
};

}  // namespace Kiro::Level
