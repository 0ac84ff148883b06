#pragma once
// Riding: the run model advances every frame (not during a boss fight).

#include "engine/scene/Ref.h"
#include "world/level/State_Level_Base.h"

namespace Kiro::Player {
class IPlayer;
}

namespace Kiro::Level {

class State_Level_Kiroing : public State_Level_Base {
public:
    void OnActivate() override;
    void OnDeactivate() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

protected:
    void OnUpdate() override;

private:
    void OnPlayerDied(Engine::Ref<Kiro::Player::IPlayer> player);
    void OnLevelPaused();
};

}  // namespace Kiro::Level
