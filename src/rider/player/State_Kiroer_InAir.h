#pragma once
// Above the wave: falling under gravity, bounced up by a bird, or gliding down slowly while the thumb is
// held (lifted inside a wind channel).

#include "rider/player/State_Kiroer_Base.h"

namespace Kiro::Player {

class State_Kiroer_InAir : public State_Kiroer_Base {
public:
    void OnActivate() override;
    void OnDeactivate() override;

protected:
    void OnFixedUpdate() override;
    void OnUpdate() override;

private:
    void PayTrick();

    bool isThumbReleased = false;
    bool isExtraXPTriggered = false;
};

class State_Kiroer_InAirBirdie : public State_Kiroer_Base {
public:
    void OnActivate() override;
    void OnDeactivate() override;

protected:
    void OnFixedUpdate() override;
    void OnUpdate() override;

private:
    bool isThumbReleased = false;
};

class State_Kiroer_Gliding : public State_Kiroer_Base {
public:
    /// Over the top fifth of a wind channel its lift fades to nothing.
    static constexpr float Threshold = 0.8f;

    void OnActivate() override;
    void OnDeactivate() override;

protected:
    void OnFixedUpdate() override;
    void OnUpdate() override;

private:
    float heightThreshold = 0;
    float heightInWindColl = 0;
    float forceMultiplier = 1;
    float currentGravity = 0;
};

}  // namespace Kiro::Player
