#pragma once
// The boat's states. Moves follow the wave top (the boat's x with the wave's height there, less the
// boat's offset) and ease along the controller's curve.

#include "core/fsm/FSM_GameState.h"
#include "engine/animation/AnimationRef.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Curve.h"

namespace Engine {
class Camera;
class SkeletonAnimation;
}  // namespace Engine
namespace Kiro::Events {
class IEvent;
}
namespace Kiro::Game {
class IDebug;
class IGame;
class ILevelCollector;
}  // namespace Kiro::Game
namespace Kiro::Player {
class IPlayer;
class PlayerCollider;
}  // namespace Kiro::Player
namespace Kiro::UI {
class IMainUI;
class IOverlayUI;
}  // namespace Kiro::UI
namespace ZUB_Core::FSM {
class FSM_StateManager;
}

namespace Kiro::Boat {

class BoatController;

class State_Boat_Base : public ZUB_Core::FSM::FSM_GameState {
public:
    void OnActivate() override { RegisterEvents(); }
    void OnDeactivate() override { UnregisterEvents(); }

protected:
    void OnCreate() override;
    /// Every state but the pick-up goes to the pick-up when the player enters the boat.
    virtual void RegisterEvents();
    virtual void UnregisterEvents();
    void OnPlayerEnteredBoat();

    /// The boat's wave-top height at its present x.
    float WaveTopY() const;
    /// Puts the boat at (x, wave top, z).
    void PlaceOnWave(float x, float z);

    Engine::Ref<Game::IDebug> DebugCtrl;
    Engine::Ref<Events::IEvent> EventCtrl;
    Engine::Ref<Game::IGame> GameCtrl;
    Engine::Ref<Game::ILevelCollector> LevelCollectorCtrl;
    Engine::Ref<BoatController> Ctrl;
    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> Fsm;
    Engine::Ref<Engine::SkeletonAnimation> MainAnim;
};

/// Makes the player on the deck and waits for it. A start of the riding heard before the player
/// stands on the deck is kept and followed once it does.
class State_Boat_Init : public State_Boat_Base {
public:
    void OnActivate() override;

    enum class Pending { None, MissionStarted, FastForward };

protected:
    void RegisterEvents() override;
    void UnregisterEvents() override;

private:
    void OnPlayerSpawned(Engine::Ref<Player::IPlayer> player);
    void OnLevelMissionStarted();
    void OnLevelFastForwardEntered();

    Pending pending = Pending::None;
};

/// Rocks at the idle point, tilted with the wave.
class State_Boat_Idle : public State_Boat_Base {
public:
    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;

protected:
    void RegisterEvents() override;
    void UnregisterEvents() override;

private:
    void OnUpdate() override;
    /// At the idle point on the wave top, rocking with the wave's slope.
    void RideAtIdlePoint();
    void OnLevelMissionStarted();
    void OnLevelFastForwardEntered();

    Engine::AnimationRef idleAnim;
};

/// Moves to the drop-off point.
class State_Boat_DropOffPlayerEnter : public State_Boat_Base {
public:
    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;

private:
    void OnUpdate() override;

    Engine::AnimationRef idleAnim;
    glm::vec3 startPos{0}, targetPos{0};
    float lerpValue = 0;
};

/// Lets the player jump into the wave and sails off the right edge, to wait there out of view.
class State_Boat_DropOffPlayer : public State_Boat_Base {
public:
    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;

private:
    void OnUpdate() override;

    Engine::AnimationRef dropOffAnim, idleAnim;
    glm::vec3 startPos{0}, targetPos{0};
    float lerpValue = 0;
};

/// Carries the player at speed through a fast forward.
class State_Boat_FastForward : public State_Boat_Base {
public:
    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;
    void OnDeactivate() override;

protected:
    void RegisterEvents() override;
    void UnregisterEvents() override;

private:
    void OnUpdate() override;
    void OnLevelFastForwardExited();

    Engine::AnimationRef fastForwardAnim;
    Engine::Curve startCurve;
    float startSpeed = 0;
    glm::vec3 startPos{0}, targetPos{0};
    float lerpValue = 0;
};

/// Comes in from the right edge and waits for the player to land on it.
class State_Boat_PickupPlayer : public State_Boat_Base {
public:
    void OnActivate() override;

protected:
    void RegisterEvents() override;
    void UnregisterEvents() override;

private:
    void OnUpdate() override;
    void OnPlayerTouchedBoat();

    Engine::Ref<Engine::Camera> cam;
    glm::vec3 startPos{0}, targetPos{0};
    float lerpValue = 0;
};

/// Sails off to the right and takes the game back to the meta screen.
class State_Boat_GotToMeta : public State_Boat_Base {
public:
    void OnActivate() override;

private:
    void OnUpdate() override;
    Engine::Routine GoHome();

    Engine::Ref<Engine::Camera> cam;
    glm::vec3 startPos{0}, targetPos{0};
    float lerpValue = 0;
    Engine::Ref<UI::IOverlayUI> overlayUICtrl;
    Engine::Ref<UI::IMainUI> mainUICtrl;
    bool isHomeTriggered = false;
};

/// Marks the boat's contact zone.
class BoatTrigger : public Engine::Component {
protected:
    void OnCreate() override;

private:
    Engine::Ref<Player::PlayerCollider> playerColl;
    Engine::Ref<Events::IEvent> eventCtrl;
};

}  // namespace Kiro::Boat
