#pragma once
// A marker at a section's goal: notes once that the rider has come within a distance of it.

#include "engine/scene/Component.h"

namespace Kiro::Events {
class IEvent;
}
namespace Kiro::Game {
class IGame;
}

namespace Kiro::Level {

class LevelSectionGoalController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    bool AlarmCalled() const { return alarmCalled; }

    float callAlarmAtDistance = 45;  // world units, horizontally

protected:
    void OnCreate() override;
    void OnEnable() override { alarmCalled = false; }
    void OnUpdate() override;

private:
    bool alarmCalled = false;
    Engine::Ref<Kiro::Events::IEvent> eventCtrl;
    Engine::Ref<Kiro::Game::IGame> gameCtrl;
};

}  // namespace Kiro::Level
