#pragma once
// The walking crab's states: Idle stands it on its ground for a while, Walk carries it along and turns
// it back where its ground ends, steepens or rises, and Pickup (entered by no other state) plays it
// away and releases it.

#include <utility>

#include "core/fsm/FSM_GameState.h"
#include "engine/animation/AnimationRef.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Routine.h"

namespace Engine {
class TrackEntry;
}
namespace ZUB_Core::FSM {
class FSM_StateManager;
}

namespace Kiro::Enemies {

class CrabController;
class CrabData;

class State_Crab_Base : public ZUB_Core::FSM::FSM_GameState {
public:
    void OnActivate() override;
    void OnDeactivate() override;

    Engine::Ref<CrabController> Ctrl() const { return ctrl; }
    void SetCtrl(Engine::Ref<CrabController> value) { ctrl = value; }
    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> Fsm() const { return fsm; }
    void SetFsm(Engine::Ref<ZUB_Core::FSM::FSM_StateManager> value) { fsm = value; }
    Engine::Ref<CrabData> Data() const { return data; }
    void SetData(Engine::Ref<CrabData> value) { data = value; }

protected:
    void OnCreate() override;
    virtual void RegisterEvents() {}
    virtual void UnregisterEvents() {}
    /// Sets a clip on track 0 of the crab's figure; none without a figure or a clip.
    Engine::TrackEntry* SetAnimation(const Engine::AnimationRef& clip, bool loop);

private:
    Engine::Ref<CrabController> ctrl;
    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> fsm;
    Engine::Ref<CrabData> data;
};

class State_Crab_Idle : public State_Crab_Base {
public:
    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;

    /// What it does while it stands; it keeps the walk's clip without one.
    Engine::AnimationRef animRef;

private:
    Engine::Routine WalkLater(float seconds);
};

class State_Crab_Walk : public State_Crab_Base {
public:
    /// A slope under an edge steeper than this (degrees) turns the crab back.
    static constexpr float MaxSlope = 40;
    /// Its own ground rising this near ahead, at the height of its top, turns it back.
    static constexpr float WallDistance = 1.5f;
    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;
    void OnDeactivate() override;

    Engine::AnimationRef animRef;

protected:
    void OnUpdate() override;
    virtual void Step();

private:
    Engine::Routine IdleLater(float seconds);
    void CheckInvisibleWalls();
    void CheckWalkway();
    void TurnAtEnd();
    /// Whether one edge's ground turns the crab to walk along `dir`.
    void CheckSlopeOrWall(const Engine::RaycastHit& hit, glm::vec3 dir);

    float currentWalkSpeed = 0;
    std::pair<bool, Engine::RaycastHit> rayHitLeft;
    std::pair<bool, Engine::RaycastHit> rayHitRight;
};

class State_Crab_Pickup : public State_Crab_Base {
public:
    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;
    void OnDeactivate() override;

    Engine::AnimationRef animRef;

private:
    void OnPickedUp(Engine::TrackEntry& entry);

    Engine::Ref<Engine::TrackEntry> animTrack;
};

}  // namespace Kiro::Enemies
