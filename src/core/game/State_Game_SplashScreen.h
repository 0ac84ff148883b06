#pragma once
// The splash screen, shown over black, then the way to the loading screen.

#include "core/game/State_Game_Base.h"
#include "engine/scene/Routine.h"

namespace Kiro::Game {

class State_Game_SplashScreen : public State_Game_Base {
public:
    void OnActivate() override;
    void OnDeactivate() override;
    /// The splash screen's instance.
    Engine::Ref<Engine::Object> loadedLevelHandle;

private:
    void OnLoaded(const Engine::Ref<Engine::Object>& root);
    Engine::Routine SwitchToLoadingAfter();
};

}  // namespace Kiro::Game
