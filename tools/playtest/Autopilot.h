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
#include "playtest/Forecast.h"
#include "playtest/Planner.h"

namespace Engine {
class Object;
class Collider2D;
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
    /// The least lead the course kept on the view, in world units (see CourseLead); none when no
    /// course was in view.
    float lead = NoLead;
    static constexpr float NoLead = 1e9f;
};

/// How far the course reaches past the right edge of the widest view the game is played at (21:9, or
/// the screen if it is wider), in world units at the rider's depth: the furthest right edge of the
/// segments placed, less the view's. Below zero a gap opens between segments. NoLead when there is no
/// course or no camera.
float CourseLead();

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

    Riding riding;
    bool pressed = false;
    RideTally tally;
    int frame = 0;
    int hitListener = 0;

    // This frame's view, and the plans weighed against it.
    Planner planner;
    bool controllable = false;
    std::map<const Engine::Object*, Track> tracks;
    AttackForecast forecast;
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
