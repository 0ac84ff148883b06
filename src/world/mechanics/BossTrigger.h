#pragma once
// A zone in a boss segment that tells the creatures the rider has arrived; it stands aside during a fight.

#include "engine/scene/Component.h"

namespace Kiro::Events {
class IEvent;
}
namespace Kiro::Game {
class IGame;
}
namespace Kiro::Level {
class ILevel;
}

namespace Kiro::Zone {

class BossTrigger : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(Engine::Collider2D& other) override;

private:
    Engine::Ref<Game::IGame> gameCtrl;
    Engine::Ref<Events::IEvent> eventCtrl;
    Engine::Ref<Level::ILevel> levelCtrl;
};

}  // namespace Kiro::Zone
