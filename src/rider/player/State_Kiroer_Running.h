#pragma once
// On solid ground and rails placed in a segment: running along it, jumping off it, grinding a rail and
// jumping off that, and a slide along the wave's top line that nothing enters. Downward rays keep the
// rider on the collider and hand it back to the wave, the air or the dive where the collider ends.

#include "engine/physics/Physics2D.h"
#include "rider/player/State_Kiroer_Base.h"

namespace Kiro::Player {

class State_Kiroer_Running : public State_Kiroer_Base {
public:
    /// Height above the rigid body from which the ground rays start.
    static constexpr float CastThreshold = 1;

    void OnActivate() override;
    void OnDeactivate() override;
    /// None: the physics engine's gravity moves the body between frames.
    void UpdateVelocity() override {}

protected:
    void OnUpdate() override;

private:
    void AlignTo(const Engine::RaycastHit& hit);
    void Leave();

    float currentVelocity = 0;  // angular speed of the smoothed alignment, degrees/s
    bool isThumbReleased = false;
};

class State_Kiroer_RunningJump : public State_Kiroer_Base {
public:
    static constexpr const char* AnimTriggerRunJump = "RunJump";
    static constexpr float HeightForSwitchThreshold = 1;
    static constexpr float HeightOnWaveThreshold = 1;
    static constexpr float MaxRayHitDistance = 7;  // ground farther below counts as falling free
    static constexpr float YOffset = 1.2f;

    void OnActivate() override;
    void OnDeactivate() override;

protected:
    void OnFixedUpdate() override;
    void OnUpdate() override;

private:
    float jumpStartHeight = 0;
    float lastFrameHeight = 0;
    bool isThumbReleased = false;
    float timer = 0;
};

class State_Kiroer_OnRail : public State_Kiroer_Base {
public:
    void OnActivate() override;
    void OnDeactivate() override;

protected:
    void OnFixedUpdate() override {}
    void OnUpdate() override;

private:
    void PayRail();

    bool isThumbReleased = false;
    float timer = 0;
};

class State_Kiroer_OnRailJump : public State_Kiroer_Base {
public:
    void OnActivate() override;
    void OnDeactivate() override;

protected:
    void OnFixedUpdate() override;
    void OnUpdate() override;

private:
    float jumpStartHeight = 0;
    bool isThumbReleased = false;
    float timer = 0;
};

class State_Kiroer_SlideOnWave : public State_Kiroer_Base {
public:
    void OnActivate() override;
    void OnDeactivate() override;
    void UpdateVelocity() override {}

protected:
    void OnFixedUpdate() override;
};

}  // namespace Kiro::Player
