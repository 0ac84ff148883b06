#pragma once
// The bot of `autoplay`: it rides with one finger, through the same pointer presses and releases as a
// player, and sees the run as a player would: what hurts, what can be taken, where the wave is and what
// the rider is doing. Each frame it tries a few hundred hold-and-release plans over the next two seconds
// on a small copy of the rider's vertical motion (on the wave, in the air and under it, and running on
// sand bars, decks and rails, jumping off them and gliding through wind), scores each by what it would
// hit and what it would take, and follows the best one for a frame. The same seed and script give the
// same ride.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Ref.h"

namespace Engine {
class Object;
class Collider2D;
class Curve;
}  // namespace Engine

namespace Playtest {

/// How the finger is used: the bot, or one of the plain ways that the bot must beat.
enum class Riding {
    Bot,    // looks ahead and chooses
    Never,  // never touches the screen
    Hold,   // presses once the rider is on the wave and never lets go
};

/// "bot", "never" or "hold"; false for anything else.
bool ParseRiding(std::string_view name, Riding& out);
const char* NameOf(Riding riding);

/// What one ride came to.
struct RideTally {
    float distance = 0;  // metres of the run
    float seconds = 0;   // simulated real seconds ridden
    int hits = 0;        // the rider's hurt events
    int pickups = 0;     // pickups the rider's body touched
    bool died = false;
    std::string lastHit;                // what hurt the rider last, and in which state
    std::vector<std::string> sections;  // zones entered, in order
};

/// One box of the world, where it is now and how fast it moves (units per scaled second).
struct SeenBox {
    glm::vec2 min{0}, max{0};
    glm::vec2 velocity{0};
    float value = 0;        // what taking it is worth; a ramp's launch speed; hazards have none
    bool straight = false;  // flies on in a line (a bullet), rather than bobbing
    bool rail = false;      // ground that is a rail
    // A crab patrols between two walls, turning at them and pausing on its way: it may be anywhere it can
    // walk to at `walk` units a second within [patrolMin, patrolMax], as the ground carries all of it by.
    float walk = 0, patrolMin = 0, patrolMax = 0;
    // A box that waits and then rises along a curve: its centre's height is `base` until `riseAt`
    // seconds from now, then `base` + rise((t - riseAt) x riseSpeed).
    const Engine::Curve* rise = nullptr;
    float base = 0, riseAt = 0, riseSpeed = 0;
};

/// The rider's vertical motion, as the rider's states compute it, for planning.
struct RiderModel {
    // Run is running on a sand bar, deck or rail; Jump is the jump off one; HeadJump the dive of a hoop.
    enum class Mode { WaveDown, WaveUp, Air, Glide, DiveDown, DiveUp, Geyser, Run, Jump, HeadJump, Free };
    Mode mode = Mode::Free;
    float y = 0, v = 0;
    float initVelocity = 0, lerp = 0;
    float glide = 0;
    bool thumbReleased = false;  // in the air, on the ground: the thumb has been seen up since entering
    bool cameFromDiveUp = false;
    bool onRail = false;  // running on a rail rather than on ground
    float jumpStart = 0;  // a jump off the ground falls back to the wave below this height
    float jumpTime = 0;   // seconds since the jump off the ground
    bool inWind = false;  // a glide inside a wind channel, whose floor and height are these
    float windFloor = 0, windHeight = 1;

    // The tuning (the rider's data asset) and the wave at the rider.
    struct Tuning {
        float downForce = -5, topTurnSpeed = 1.6f, downForceIncreaseMult = 0.1f;
        float upForce = 5, bottomTurnSpeed = 2.5f, upForceIncreaseMult = 1.03f;
        float inAirGravity = 0, glidingGravity = 0, glidingGravityIncrease = 0.1f, hitWaterMultiplier = 0.5f;
        float divingThreshold = -0.6f, diveUpForce = 5, diveDownForce = -5;
        float diveTurnTopSpeed = 0, diveTurnBottomSpeed = 0;
        float geyserForce = 5;
        float groundJumpForce = 12, railJumpForce = 12, jumpGravity = -30, runningThreshold = 1;
        float headJumpGravity = -12, headJumpWater = 0.5f;
        float windUpForce = 1, windMin = -2, windMax = 8;
        float waveTop = 9;                           // the wave's height at the rider's x
        float floor = -7.5f;                         // the lowest the rider's position goes
        const Engine::Curve* curveTop = nullptr;     // the blend of diving down
        const Engine::Curve* curveBottom = nullptr;  // the blend of diving up
    };

    /// One physics step of `dt` with the thumb held or not.
    void Step(const Tuning& t, bool hold, float dt);
    /// A geyser takes a rider under the water up and out of the wave; a ramp launches one that is not
    /// falling.
    void EnterGeyser();
    void EnterRamp(float force);
    /// Landing on ground or a rail whose top is at `top`; leaving it where it ends.
    void Land(float top, bool rail);
    void LeaveGround(const Tuning& t, bool hold);
    /// Nothing hurts a rider in a geyser or diving head first out of a hoop.
    bool Shielded() const { return mode == Mode::Geyser || mode == Mode::HeadJump; }
    bool OnWave() const { return mode == Mode::WaveDown || mode == Mode::WaveUp; }
};

class Autopilot {
public:
    explicit Autopilot(Riding riding);
    ~Autopilot();
    Autopilot(const Autopilot&) = delete;
    Autopilot& operator=(const Autopilot&) = delete;

    /// Looks at the run and presses or releases the pointer at `point` (screen pixels) for the next frame.
    void Decide(glm::vec2 point);
    /// Lifts the finger if it is down.
    void Release(glm::vec2 point);
    /// Reads the frame's outcome: distance, section, pickups touched, death.
    void Observe();

    const RideTally& Tally() const { return tally; }
    bool RiderDied() const { return tally.died; }
    bool Pressed() const { return pressed; }
    /// Hurt events since the start, and pickups touched, for counting per stretch of course.
    int Hits() const { return tally.hits; }
    int Pickups() const { return tally.pickups; }

private:
    struct Track {
        Engine::Ref<Engine::Object> object;
        glm::vec2 center{0};
        glm::vec2 velocity{0};
        bool moved = false;  // seen on two frames
        int frame = 0;
    };
    bool ReadWorld();
    void NoteHit();
    void See(Engine::Collider2D& coll, float value, std::vector<SeenBox>& into);
    bool ChooseHold() const;
    float Score(const std::vector<bool>& slots) const;

    Riding riding;
    bool pressed = false;
    RideTally tally;
    int frame = 0;
    int hitListener = 0;

    // This frame's view.
    RiderModel rider;
    RiderModel::Tuning tuning;
    glm::vec2 riderHalf{0.5f};
    glm::vec2 riderCenterOffset{0};
    float riderX = 0;
    float levelSpeed = 0;
    bool controllable = false;
    bool shooting = false;
    bool hasBossBox = false;
    glm::vec2 bossMin{0}, bossMax{0};
    std::vector<SeenBox> hazards, pickups, geysers, ramps, grounds, winds, hoops;
    std::map<const Engine::Object*, Track> tracks;
    // The shark's jump from below: how long it has waited, and from where it rises.
    bool sharkWaiting = false;
    bool lowBand = false;  // keep to the foot of the wave
    float sharkClock = 0, sharkBase = 0;
    /// Pickups already counted (kept by handle, so that a new object at an old address counts anew).
    std::map<const Engine::Object*, Engine::Ref<Engine::Object>> taken;
    /// Pickups next to the rider before the frame: one that is gone after it was taken in it.
    struct Near {
        Engine::Ref<Engine::Object> object;
        glm::vec2 min{0}, max{0};
    };
    std::vector<Near> near;
};

}  // namespace Playtest
