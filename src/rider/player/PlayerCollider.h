#pragma once
// The relay through which level objects see the rider: contacts of the current player's collider only.

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace Kiro::Player {

class IPlayer;

class PlayerCollider : public Engine::Component {
public:
    Engine::Event<Engine::Ref<IPlayer>> PlayerEntered;
    Engine::Event<Engine::Ref<IPlayer>> PlayerExited;
};

}  // namespace Kiro::Player
