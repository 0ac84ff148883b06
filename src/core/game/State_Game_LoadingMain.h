#pragma once
// Removes the meta root, frees memory and instantiates the level root.

#include "core/game/State_Game_Base.h"
#include "engine/scene/Routine.h"

namespace Kiro::Game {

class State_Game_LoadingMain : public State_Game_Base {
public:
    void OnActivate() override;
    void OnDeactivate() override;
    /// The level root's instance.
    Engine::Ref<Engine::Object> loadedLevelHandle;

private:
    void OnLoaded(const Engine::Ref<Engine::Object>& root);
    Engine::Routine InitializeLate(Engine::Ref<Engine::Object> root);
};

}  // namespace Kiro::Game
