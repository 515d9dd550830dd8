/*
 * Advances a damped spring by one frame and compares floats with a tolerance. The caller keeps
 * velocity and passes it back each frame.
 */
#include "engine/tween/SmoothDamp.h"

#include <algorithm>
#include <cmath>

namespace engine::tween {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    if (deltaTime <= 0.0f) return current;
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates e^-x without calling exp: for x = 1 it gives 1 / 2.715, about 0.368.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    const float originalTarget = target;
    // Limits the distance the spring feels, and so its speed; the infinite default limits nothing.
    const float maxChange = maxSpeed * smoothTime;
    change = std::clamp(change, -maxChange, maxChange);
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Never run past the target.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        velocity = (output - originalTarget) / deltaTime;
    }
    return output;
}

bool Approximately(float a, float b) {
    // The fixed floor, about 9.5e-7, takes over near zero, where a relative tolerance would
    // vanish.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1.1920929e-7f * 8.0f);
}

}  // namespace engine::tween
