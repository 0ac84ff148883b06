#pragma once
// The bird's states: flying with the fish (the only state in which it can be touched), the bounce (its
// feathers burst, its glow goes out) and the escape without the fish, 2.5 times as fast.

#include "core/fsm/FSM_GameState.h"
#include "engine/animation/AnimationRef.h"
#include "engine/scene/Routine.h"

namespace Engine {
class TrackEntry;
}
namespace Kiro::Audio {
class ISfx;
}
namespace Kiro::Level {
class ILevel;
}
namespace ZUB_Core::FSM {
class FSM_StateManager;
}

namespace Kiro::Pickup {

class BirdController;
class BirdData;

class State_Bird_Base : public ZUB_Core::FSM::FSM_GameState {
public:
    void OnActivate() override {}
    void OnDeactivate() override {}

    Engine::Ref<BirdController> Ctrl;
    Engine::Ref<ZUB_Core::FSM::FSM_StateManager> Fsm;
    Engine::Ref<BirdData> Data;
    Engine::Ref<Level::ILevel> LevelCtrl;
    Engine::Ref<Audio::ISfx> SfxCtrl;

protected:
    void OnCreate() override;
};

class State_Bird_FlyingIdle : public State_Bird_Base {
public:
    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;

protected:
    virtual void PlayAnim();
    /// One physics step along the bird's left axis.
    virtual void MoveBird();
    float StepDistance() const;

private:
    void OnFixedUpdate() override { MoveBird(); }

    Engine::AnimationRef animRefWithFish;
};

class State_Bird_Bounce : public State_Bird_FlyingIdle {
public:
    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;
    void OnDeactivate() override;

protected:
    void PlayAnim() override;

private:
    void OnBounceComplete(Engine::TrackEntry& entry);
    /// Without a bounce clip the bird escapes on the next frame.
    Engine::Routine EscapeNextFrame();

    Engine::AnimationRef bounceAnimRef;
    Engine::Ref<Engine::TrackEntry> animTrack;
};

class State_Bird_FlyingEscape : public State_Bird_FlyingIdle {
public:
    static constexpr float EscapeSpeedFactor = 2.5f;

    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;

protected:
    void PlayAnim() override;
    void MoveBird() override;

private:
    Engine::AnimationRef animRefNoFish;
};

}  // namespace Kiro::Pickup
