#pragma once
// The easing curves of the field roles' moves, as functions of normalised time 0..1. The roles
// run their short move sequences themselves (RoleCompose), so they need only these three.
namespace game::FieldEase {

inline float Linear(float t) { return t; }

// The default ease of a move: fast start, soft stop.
inline float OutQuad(float t) { return t * (2.0f - t); }

// Lands and bounces three times, each bounce lower.
inline float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

}  // namespace game::FieldEase
