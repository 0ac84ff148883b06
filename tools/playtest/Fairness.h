#pragma once
// The fairness ride: every segment of every section, in each of its difficulty variants, ridden by the
// bot at the speeds at which that variant appears in its section, counting the rider's hurt events and
// the pickups taken. The run's own spawner places the segments: while a segment is tested, every pool of
// every section holds that segment alone, and the curve time is held where the speed is the one tested.
// The rider is given health enough to ride on after a hit, so that each hit is counted and the ride goes
// on; the pools and the time are given back at the end.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace Playtest {

struct FairnessRow {
    std::string section;
    std::string segment;  // the segment's data asset
    int variant = 0;      // child of the difficulty container, easiest first
    int variants = 1;
    float speed = 0;  // units per second; 0 when the variant never appears in the section
    int rides = 0;    // times the segment was ridden through
    int hits = 0;
    int pickups = 0;
};

struct FairnessHost {
    /// Runs one frame of the game.
    std::function<void()> frame;
    std::function<void(std::string_view)> print;
    glm::vec2 pressPoint{0};
    int fps = 60;
};

/// Rides every segment whose data asset's path contains `pattern` ("" for all). Returns "" when every
/// variant was ridden through without a hit, else which were not; the table is printed as it goes.
std::string RideSegments(FairnessHost& host, std::string_view pattern, std::vector<FairnessRow>& rows);

/// The speeds, within the section's start and top speed, at which a segment with `variants` variants
/// shows `variant`: [low, high], or low > high when it never does.
glm::vec2 VariantSpeeds(const std::vector<glm::vec2>& difficultyRanges, float startSpeed, float maxSpeed,
                        int variants, int variant);

}  // namespace Playtest
