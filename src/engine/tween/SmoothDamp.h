#pragma once
// A critically damped spring toward a target, for follow cameras and views that glide to rest: call it
// each frame with the frame's time; `velocity` is the caller's, kept between calls. It never overshoots.

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

namespace Engine {

inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = dt > 0 ? (output - target) / dt : 0;
    }
    return output;
}

/// An angle in degrees, the shorter way round.
inline float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float dt) {
    return SmoothDamp(current, current + std::remainder(target - current, 360.0f), velocity, smoothTime, dt);
}

inline glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime,
                            float dt) {
    return {SmoothDamp(current.x, target.x, velocity.x, smoothTime, dt),
            SmoothDamp(current.y, target.y, velocity.y, smoothTime, dt),
            SmoothDamp(current.z, target.z, velocity.z, smoothTime, dt)};
}

}  // namespace Engine
