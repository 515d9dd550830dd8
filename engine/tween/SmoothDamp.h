#pragma once
// A critically damped spring towards a target: eases in and settles without overshooting, for
// motions that follow a target that may move (scroll views springing back, the spotlight hole
// shrinking). `velocity` is the caller's state between frames.
#include <limits>

namespace engine::tween {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = std::numeric_limits<float>::infinity());

// True when two floats are equal but for rounding (relative to their size).
bool Approximately(float a, float b);

}  // namespace engine::tween
