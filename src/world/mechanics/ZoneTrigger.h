#pragma once
// A plain zone that notices the rider and changes nothing: a marker for laying out segments.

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

class ZoneTrigger : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    void OnCreate() override;
    void OnTriggerEnter(Engine::Collider2D& other) override;

private:
    Engine::Ref<Game::IGame> gameCtrl;
    Engine::Ref<Events::IEvent> eventCtrl;
    Engine::Ref<Level::ILevel> levelCtrl;
};

}  // namespace Kiro::Zone
