#pragma once
// The loading screen while the meta root's template loads.

#include "core/game/State_Game_Base.h"
#include "engine/scene/Routine.h"

namespace Kiro::Game {

class State_Game_Loading : public State_Game_Base {
public:
    void OnActivate() override;
    void OnDeactivate() override;
    /// The loading screen's instance.
    Engine::Ref<Engine::Object> loadedLevelHandle;

private:
    void OnLoaded(const Engine::Ref<Engine::Object>& root);
    Engine::Routine WaitForAssetsToBeLoaded();
};

}  // namespace Kiro::Game
