#pragma once
// The fish's states: Init picks swimming or diving by the fish's height on the wave; swimming runs along
// the water line with the odd leap; diving steers under water, away from what its rays meet; any state
// goes to the taken state when the fish is picked.

#include <array>

#include "core/fsm/FSM_GameState.h"
#include "engine/animation/AnimationRef.h"
#include "engine/physics/Physics2D.h"

namespace Engine {
class Rigidbody2D;
class TrackEntry;
}  // namespace Engine
namespace Kiro::Events {
class IEvent;
}
namespace Kiro::Game {
class IGame;
class ILevelCollector;
}  // namespace Kiro::Game
namespace Kiro::Player {
class IPlayer;
}
namespace Kiro::Pickup::Fish {
class FishData;
}
namespace ZUB_Core::FSM {
class FSM_StateManager;
}

namespace Kiro::Pickup {

class FishController;

class State_Fish_Base : public ZUB_Core::FSM::FSM_GameState {
public:
    void OnActivate() override;
    void OnDeactivate() override;

    Engine::Ref<FishController> Ctrl;
    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> Fsm;
    Engine::Ref<Engine::Rigidbody2D> Rb;
    Engine::Ref<Fish::FishData> Data;
    Engine::Ref<Player::IPlayer> Player;
    Engine::Ref<Events::IEvent> EventCtrl;
    Engine::Ref<Game::ILevelCollector> LevelCollector;
    Engine::Ref<Game::IGame> GameCtrl;

protected:
    void OnCreate() override;
    virtual void RegisterEvents();
    virtual void UnregisterEvents();
    /// The fish's height on the wave: above 0 over the water line; 0 without a wave.
    float HeightOnWave() const;
    float LevelSpeed() const;
    void EnableCollider(bool enabled) const;

private:
    void OnFishPicked();
};

class State_Fish_Init : public State_Fish_Base {
public:
    void OnActivate() override;
};

class State_Fish_Swimming : public State_Fish_Base {
public:
    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void OnUpdate() override;
    void OnJumpComplete(Engine::TrackEntry& entry);

    Engine::AnimationRef animRefSwim, animRefJump;
    float currentSpeed = 1;
    Engine::Ref<Engine::TrackEntry> trackEntry;
    float jumpTimer = 0;
};

class State_Fish_Diving : public State_Fish_Base {
public:
    static constexpr float CollRadius = 3.5f;      // ray length, world units
    static constexpr float AvoidDistance = 3;      // how far off a wall, along its normal, the steering aims
    static constexpr int NumberOfRayCasts = 4;     // hits kept per frame
    static constexpr float MaxTurn = 15;           // degrees either side of straight left
    static constexpr float SurfaceMargin = -0.5f;  // world y above which a new heading points down

    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;
    void OnDeactivate() override;

    glm::vec3 CurrentDir() const { return currentDir; }

private:
    void OnUpdate() override;
    void NewHeading();
    void AvoidWalls();

    Engine::AnimationRef animRef;
    float timer = 0;
    glm::vec3 currentDir{-1, 0, 0};
    float changeDirEveryNth = 2;  // seconds until the next heading
    glm::vec3 currentPosition{0};
    float currentSpeed = 1;
    int colliderCounter = 0;
    std::array<Engine::RaycastHit, NumberOfRayCasts> allCurrentRayHits;
};

class State_Fish_Pickup : public State_Fish_Base {
public:
    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void OnAnimComplete(Engine::TrackEntry& entry);

    Engine::AnimationRef animRef;
    Engine::Ref<Engine::TrackEntry> animTrack;
};

}  // namespace Kiro::Pickup
