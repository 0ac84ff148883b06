#pragma once
// The object that shows the rider through a render texture sorts where the rider's body sorts.

#include "engine/scene/Component.h"

namespace Engine {
class SortingGroup;
}
namespace Kiro::Events {
class IEvent;
}

namespace Kiro::Player {

class IPlayer;

class PlayerRenderTexture : public Engine::Component {
protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void OnPlayerSpawned(Engine::Ref<IPlayer> spawned);

    Engine::Ref<Events::IEvent> eventCtrl;
    Engine::Ref<IPlayer> player;
    Engine::Ref<Engine::SortingGroup> sortingGroup;
};

}  // namespace Kiro::Player
