#pragma once
// The flying fish's states: the leap (arcs over its spawn height, holding still inside the fish magnet)
// and the taken clip, after which it releases itself.

#include "core/fsm/FSM_GameState.h"
#include "engine/animation/AnimationRef.h"

namespace Engine {
class TrackEntry;
}
namespace ZUB_Core::FSM {
class FSM_StateManager;
}

namespace Kiro::Pickup {

class FlyingFishController;
class FlyingFishData;

class State_FlyingFish_Base : public ZUB_Core::FSM::FSM_GameState {
public:
    void OnActivate() override;
    void OnDeactivate() override;

    Engine::Ref<FlyingFishController> Ctrl;
    Engine::Ref<FlyingFishData> Data;
    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> Fsm;

protected:
    void OnCreate() override;

private:
    void OnFishPicked();
};

class State_FlyingFish_Jump : public State_FlyingFish_Base {
public:
    static constexpr float AlignSmoothTime = 0.2f;  // seconds for the body to turn along its path

    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;

private:
    void OnUpdate() override;
    void OnLateUpdate() override;
    bool Held() const;

    Engine::AnimationRef animRef;
    float lerpValue = 0;
    glm::vec3 oldPos{0};
    glm::vec3 currentAlignDirVelocity{0};
};

class State_FlyingFish_Pickup : public State_FlyingFish_Base {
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
