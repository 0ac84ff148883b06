#pragma once
// What the bot expects of the boxes it sees: where each will have moved a moment from now, and where the
// creatures' coming attacks will sweep, read from their states before they strike.

#include <vector>

#include <glm/glm.hpp>

namespace Engine {
class Curve;
}  // namespace Engine
namespace Kiro::Level {
class LevelController;
}  // namespace Kiro::Level

namespace Playtest {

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
    // A box that hops along a curve over and over, `hopAt` of the way through a hop now and `hopSpeed`
    // hops a second, and is gone in `endsIn` seconds.
    const Engine::Curve* hop = nullptr;
    float hopAt = 0, hopSpeed = 0, endsIn = 0;
    float from = 0;  // seconds from now before it hurts
    // An aimed shot flies along a line from `shotFrom` to `shotTo` and on, `shotAt` of the way there now
    // and `shotRate` of the way more a second, until it is released `shotEnds` of the way along. One still
    // to come (`aimsOnFire`) is fired `from` seconds from now at the rider as it will be then, which each
    // plan decides for itself.
    bool shot = false, aimsOnFire = false;
    glm::vec2 shotFrom{0}, shotTo{0};
    float shotAt = 0, shotRate = 0, shotEnds = 0;
};

/// Where a box will have moved in `t` seconds: sideways as it goes, up or down only for a while, since
/// what bobs turns back.
glm::vec2 Shift(const SeenBox& box, float t);
bool Overlaps(glm::vec2 aMin, glm::vec2 aMax, glm::vec2 bMin, glm::vec2 bMax);
/// Where an aimed shot's centre is `t` seconds from now, flying at `to`; false before it is fired and
/// once it is gone.
bool ShotCentre(const SeenBox& shot, glm::vec2 to, float t, glm::vec2& centre);

/// Gives each crab among `hazards` (as seen this frame) the stretch between its walls that its walk can
/// reach.
void ForecastCrabs(std::vector<SeenBox>& hazards);
/// Gives each of the shark's bombs among `hazards` the bounces of its path, to where it bursts.
void ForecastBombs(std::vector<SeenBox>& hazards);
/// Gives each aimed shot among `hazards` the line it flies along, to where it is released.
void ForecastShots(std::vector<SeenBox>& hazards, Kiro::Level::LevelController& level);

/// The attacks that are coming: a torpedo fish's lane, the shark's dashes and its jump from below, a
/// laser's beam while it charges, the beam of an urchin still swimming to where it will fire, and the
/// shots a puffer fish is about to fire at the rider. The shark's jump is timed from the frame it was
/// first seen waiting.
class AttackForecast {
public:
    /// Adds what will hurt to `hazards`; `ahead` is how far past the rider the plans can reach, and the
    /// course scrolls by at `levelSpeed`.
    void Read(std::vector<SeenBox>& hazards, float riderX, float ahead, float levelSpeed,
              Kiro::Level::LevelController& level);
    /// Against the shark the foot of the wave leaves the most room to climb to a leap over its jump.
    bool KeepLow() const { return keepLow; }

private:
    bool sharkWaiting = false;
    bool keepLow = false;
    float sharkClock = 0, sharkBase = 0;
};

}  // namespace Playtest
