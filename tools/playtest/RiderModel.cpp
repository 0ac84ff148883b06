/*
 * Steps a rider's height and vertical speed through a small state machine, one fixed slice of time
 * per call. A step runs in three passes that must keep their order: the thumb may change the mode,
 * the body moves and that mode computes the next speed, then the new height may change the mode
 * again. The calls for landing, leaving ground, geysers and ramps come from outside between steps,
 * because a step knows only the wave, the floor and its own state.
 */
#include "playtest/RiderModel.h"

#include <algorithm>

#include "engine/tween/Curve.h"

namespace Playtest {
namespace {

float EaseInOut(float t) { return t * t * (3 - 2 * t); }

// Without a curve the smoothstep stands in: t = 0.25 gives 0.0625 * 2.5, about 0.16. The clamp
// keeps a curve that overshoots from pushing the speed past its target.
float Blend(const Engine::Curve* curve, float t) {
    return std::clamp(curve ? curve->Evaluate(t) : EaseInOut(t), 0.0f, 1.0f);
}

}  // namespace

void RiderModel::Step(const Tuning& t, bool hold, float dt) {
    using enum Mode;
    // What the frame's checks do with the thumb.
    auto restart = [this](Mode next) {
        // The blend starts from the present speed, so a change of mode never makes the speed jump.
        mode = next;
        initVelocity = v;
        lerp = 0;
    };
    switch (mode) {
        case WaveDown:
            if (hold) restart(WaveUp);
            break;
        case WaveUp:
            if (!hold) restart(WaveDown);
            break;
        case Air:
            // A thumb still held from before does not open a glide; it has to be seen up first.
            if (hold && thumbReleased) {
                mode = Glide;
                glide = t.glidingGravity;
            }
            if (!hold) thumbReleased = true;
            break;
        case Glide:
            if (!hold) {
                mode = Air;
                thumbReleased = true;
            }
            break;
        case DiveDown:
            if (hold) restart(DiveUp);
            break;
        case DiveUp:
            if (!hold) restart(DiveDown);
            break;
        case Run:
            // A press that follows a release jumps off.
            if (hold && thumbReleased) {
                mode = Jump;
                v = onRail ? t.railJumpForce : t.groundJumpForce;
                // A ground jump counts as fallen back only one unit below its start: from y = 10
                // that is below 9, from a rail below 10.
                jumpStart = onRail ? y : y - 1;
                jumpTime = 0;
                thumbReleased = false;
            }
            if (!hold) thumbReleased = true;
            break;
        case Jump:
            if (hold && thumbReleased && (!onRail || y > t.waveTop)) {
                mode = Glide;
                glide = t.glidingGravity;
            }
            if (!hold) thumbReleased = true;
            break;
        case Geyser:
        case HeadJump:
        case Free:
            break;
    }
    // The physics step: the velocity of the last step moves the body, then the state computes the next.
    y += v * dt;
    // Only downward speed is cancelled at the floor, so a rider already turning upwards keeps
    // rising.
    if (y < t.floor) {
        y = t.floor;
        v = std::max(v, 0.0f);
    }
    switch (mode) {
        case WaveDown:
            if (lerp >= 1) {
                // Once the blend is done this is applied per step, not scaled by dt, so the step
                // length changes the motion.
                v -= t.downForceIncreaseMult;
            } else {
                lerp += dt * t.topTurnSpeed;
                // With dt 0.1, a turn speed of 1.6, a start of 5 and a target of -5, the first
                // step gives 5 - 0.16 * 10 = 3.4.
                v = initVelocity + std::clamp(lerp, 0.0f, 1.0f) * (t.downForce - initVelocity);
            }
            break;
        case WaveUp:
            if (lerp >= 1) {
                v *= t.upForceIncreaseMult;
            } else {
                lerp += dt * t.bottomTurnSpeed;
                v = initVelocity + std::clamp(lerp, 0.0f, 1.0f) * (t.upForce - initVelocity);
            }
            break;
        case Air:
            v += t.inAirGravity * dt;
            break;
        case Glide:
            if (inWind) {
                // The channel lifts less towards its top.
                const float above = y - windFloor, threshold = 0.8f * windHeight;
                // For a channel 10 high the lift fades from 8 up: at 9 the factor is 0.5, so a
                // force of 1 and a speed of 3 give 2. The stored glide speed is untouched here and
                // resumes outside the wind.
                const float mult = above > threshold
                                       ? std::max(0.0f, 1 - (above - threshold) / (windHeight - threshold))
                                       : 1;
                v = std::clamp((t.windUpForce + v) * mult, t.windMin, t.windMax);
            } else {
                glide *= t.glidingGravityIncrease;
                v = glide;
            }
            break;
        case Jump:
            v += t.jumpGravity * dt;
            jumpTime += dt;
            break;
        case HeadJump:
            v += t.headJumpGravity * dt;
            break;
        case Run:
            v = 0;
            break;
        case DiveDown:
            lerp = std::clamp(lerp + dt * t.diveTurnTopSpeed, 0.0f, 1.0f);
            v = initVelocity + (t.diveDownForce - initVelocity) * Blend(t.curveTop, lerp);
            break;
        case DiveUp:
            lerp = std::clamp(lerp + dt * t.diveTurnBottomSpeed, 0.0f, 1.0f);
            v = initVelocity + (t.diveUpForce - initVelocity) * Blend(t.curveBottom, lerp);
            break;
        case Geyser:
            v = t.geyserForce;
            break;
        case Free:
            break;
    }
    // Where the height takes the rider next.
    switch (mode) {
        case WaveDown:
        case WaveUp:
            if (y > t.waveTop) {
                mode = Air;
                thumbReleased = !hold;
            } else if (mode == WaveDown && y < t.divingThreshold) {
                cameFromDiveUp = false;
                restart(DiveDown);
            }
            break;
        case Air:
        case Glide:
            if (y < t.waveTop) {
                // The speed is damped before the restart, which takes it as the start of the
                // blend.
                v *= t.hitWaterMultiplier;
                restart(WaveDown);
            }
            break;
        case DiveDown:
        case DiveUp:
            if (y > t.divingThreshold) {
                const bool up = mode == DiveUp;
                restart(WaveUp);
                // Coming up from a dive skips the blend, so the next held step multiplies the
                // speed already gained.
                if (up) lerp = 1;
            }
            break;
        case Geyser:
            if (y >= t.waveTop) {
                mode = Air;
                thumbReleased = !hold;
            }
            break;
        case Jump:
            // Falling back below where it started: into the wave, or under it.
            if (v < 0 && y < jumpStart) {
                // The deeper limit is tested first, since a height under it is normally below the
                // wave top too. Above both, the jump goes on.
                if (y < t.divingThreshold)
                    restart(DiveDown);
                else if (y < t.waveTop)
                    restart(WaveDown);
            }
            break;
        case HeadJump:
            if (y <= 0) {
                v *= t.headJumpWater;
                restart(DiveDown);
            }
            break;
        case Run:
            if (y < t.runningThreshold) restart(WaveDown);
            break;
        case Free:
            break;
    }
}

void RiderModel::Land(float top, bool rail) {
    mode = Mode::Run;
    y = top;
    v = 0;
    onRail = rail;
    // A thumb held through the landing does not jump; it must lift and press again.
    thumbReleased = false;
}

void RiderModel::LeaveGround(const Tuning& t, bool hold) {
    if (y > t.waveTop) {
        mode = Mode::Air;
        thumbReleased = !hold;
    } else {
        mode = Mode::WaveDown;
        initVelocity = v = 0;
        lerp = 0;
    }
}

void RiderModel::EnterGeyser() {
    // Entering again while inside changes nothing, and neither does a rider at or above height 0.
    if (mode == Mode::Geyser || y >= 0) return;
    mode = Mode::Geyser;
}

void RiderModel::EnterRamp(float force) {
    if (v < 0 || mode == Mode::Air || mode == Mode::Glide) return;
    mode = Mode::Air;
    v = force;
    thumbReleased = false;
}

}  // namespace Playtest
