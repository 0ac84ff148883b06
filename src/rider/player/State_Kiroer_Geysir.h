#pragma once
// Carried up out of the water by a geyser (the thumb spins the rider for more lift), and the head-first
// dives of a head-jump trigger: a plain one under gravity, or one that follows a curve to a goal point.

#include "rider/player/State_Kiroer_Base.h"

namespace Kiro::Player {

class State_Kiroer_Geysir : public State_Kiroer_Base {
public:
    static constexpr const char* IsBehindWaveToggle = "IsBehindWave";
    static constexpr const char* AnimTriggerSpin = "Spin";
    static constexpr const char* AnimTriggerGlide = "Glide";
    static constexpr float PlayerBehindWaveThreshold = 1.65f;
    static constexpr float PlayerBeforeWaveThreshold = 1.75f;

    void OnActivate() override;
    void OnDeactivate() override;

protected:
    void OnFixedUpdate() override;
    void OnUpdate() override;

private:
    glm::vec3 startPosition{0};
    float startDistanceX = 0;
    glm::vec3 targetPosition{0};
    float startDistanceY = 0;
    bool isPlayingGlideAnim = false;
    bool isPlayingSpinAnim = false;
    float upForce = 1;
};

class State_Kiroer_HeadJump : public State_Kiroer_Base {
public:
    static constexpr const char* IsBehindWaveToggle = "IsBehindWave";

    void OnActivate() override;
    void OnDeactivate() override;

protected:
    void OnFixedUpdate() override;
    void OnUpdate() override;

private:
    bool isInsideWave = false;
};

class State_Kiroer_HeadJumpTargeted : public State_Kiroer_Base {
public:
    static constexpr const char* IsBehindWaveToggle = "IsBehindWave";

    void OnActivate() override;
    void OnDeactivate() override;

protected:
    void OnUpdate() override;

private:
    bool isInsideWave = false;
    bool isUnderWater = false;
    float lerpValue = 0;
    glm::vec3 startPos{0};
    glm::vec3 targetPos{0};
    float startDist = 0;
};

}  // namespace Kiro::Player
