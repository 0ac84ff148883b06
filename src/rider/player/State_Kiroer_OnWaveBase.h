#pragma once
// Riding the wave face: the thumb held climbs it, let go the rider drops back down. Each blends the
// vertical speed from its entry value to a target and then keeps accelerating, per physics step.

#include "rider/player/State_Kiroer_Base.h"

namespace Kiro::Player {

class State_Kiroer_OnWaveBase : public State_Kiroer_Base {
public:
    void OnActivate() override;
    void OnDeactivate() override;
    /// The state's own law for the vertical speed, once per physics step.
    virtual void CalcVelocity() {}

    float InitVelocity = 0;
    float LerpValue = 0;

protected:
    void OnFixedUpdate() override;
    void OnUpdate() override;

private:
    void Shoot();

    float bulletRateTimer = 0;  // kept across activations
};

class State_Kiroer_OnWaveGoingDown : public State_Kiroer_OnWaveBase {
public:
    void OnActivate() override;
    void OnDeactivate() override;
    void CalcVelocity() override;

protected:
    void OnUpdate() override;

private:
    float timer = 0;  // seconds in the state
};

class State_Kiroer_OnWaveGoingUp : public State_Kiroer_OnWaveBase {
public:
    void OnActivate() override;
    void OnDeactivate() override;
    void CalcVelocity() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

protected:
    void OnUpdate() override;

private:
    void OnTouchReleased();

    float timer = 0;
};

}  // namespace Kiro::Player
