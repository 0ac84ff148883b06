#pragma once
// The bot's planner: each frame it tries a few hundred hold-and-release plans over the next two seconds
// on the rider's height model, scores each by what it would hit and what it would take, and says whether
// the finger should be down for the frame.

#include <vector>

#include <glm/glm.hpp>

#include "playtest/Forecast.h"
#include "playtest/RiderModel.h"

namespace Playtest {

// Planning: a horizon in scaled seconds, cut into slots in which the finger is either down or up; the
// model steps as the physics does.
constexpr float Horizon = 2.0f;
constexpr int Slots = 20;
constexpr float PhysicsStep = 0.02f;
constexpr int StepsPerSlot = 5;
static_assert(PhysicsStep * StepsPerSlot * Slots > Horizon - 0.001f);

/// What the planner sees of one frame, and the plans it weighs against it.
struct Planner {
    RiderModel rider;
    RiderModel::Tuning tuning;
    glm::vec2 riderHalf{0.5f};
    glm::vec2 riderCenterOffset{0};
    float riderX = 0;
    float levelSpeed = 0;
    bool shooting = false;  // in a boss fight, from the wave
    bool hasBossBox = false;
    glm::vec2 bossMin{0}, bossMax{0};
    bool lowBand = false;  // keep to the foot of the wave
    std::vector<SeenBox> hazards, pickups, geysers, ramps, grounds, winds, hoops;

    /// Whether the best plan has the finger down now; `pressed` is where it is.
    bool ChooseHold(bool pressed) const;
    /// What a plan, the finger down or up in each slot, comes to.
    float Score(const std::vector<bool>& slots) const;
};

}  // namespace Playtest
