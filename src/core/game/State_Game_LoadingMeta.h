#pragma once
// Removes the level root, frees memory and instantiates the meta root.

#include "core/game/State_Game_Base.h"
#include "engine/scene/Routine.h"

namespace Kiro::Game {

class State_Game_LoadingMeta : public State_Game_Base {
public:
    void OnActivate() override;
    void OnDeactivate() override;
    /// The meta root's instance.
    Engine::Ref<Engine::Object> loadedLevelHandle;

private:
    void OnLoaded(const Engine::Ref<Engine::Object>& root);
    Engine::Routine InitializeLate();
};

}  // namespace Kiro::Game
