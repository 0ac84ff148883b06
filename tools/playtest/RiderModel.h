#pragma once
// The bot's copy of the rider's vertical motion: the rider's states as they move the body up and down,
// on the wave, in the air and under it, and running on sand bars, decks and rails, jumping off them and
// gliding through wind. The bot steps it through each plan it tries.

namespace Engine {
class Curve;
}  // namespace Engine

namespace Playtest {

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

}  // namespace Playtest
