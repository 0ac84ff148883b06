#pragma once
// The level's loader: owner of the gameplay container's place.

#include "engine/scene/Component.h"

namespace Kiro::Level {

class LevelLoader : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    /// Puts the gameplay container at world (xPos, 0, 0).
    void SetGameplayContainerPos(float xPos);

    Engine::Ref<Engine::Object> gameplayContainerTrans;
};

}  // namespace Kiro::Level
