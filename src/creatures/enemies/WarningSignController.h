#pragma once
// The marker over an enemy about to enter the screen. It lives a few seconds of real time, so it also
// goes while the game is paused, and goes at once when it has come far enough into the screen.

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Engine {
class Camera;
}
namespace Kiro::Game {
class IGame;
}

namespace Kiro::Enemies {

class WarningSignController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    float yOffset = 2.08f;  // world units from the marker's root to its visuals
    /// The child that carries the marker's visuals.
    Engine::Ref<Engine::Object> offsetTrans;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    Engine::Routine ReleaseAfter(float seconds);
    void Release();

    Engine::Ref<Kiro::Game::IGame> gameCtrl;
    Engine::Ref<Engine::Camera> cam;
    Engine::RoutineHandle removal;
};

}  // namespace Kiro::Enemies
