/*
 * Evaluates keyframe tracks at a clip time and blends rotations. Outside the key range a sampler
 * returns the first or last key as it is; inside, FindSpan picks the pair of keys around t and the
 * two are blended by SpanFraction. The span found is written back to the caller's hint, so a hint
 * belongs to one track of one playing clip.
 */
#include "engine/anim/AnimationClip.h"

#include <cmath>

namespace engine {

glm::quat NlerpShortest(const glm::quat& a, const glm::quat& b, float t) {
    // q and -q are the same rotation, so a negative dot product flips b's weight; otherwise the
    // blend would take the long way round.
    const float dot = a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z;
    const float u = 1.0f - t;
    const float v = dot < 0.0f ? -t : t;
    glm::quat q(a.w * u + b.w * v, a.x * u + b.x * v, a.y * u + b.y * v, a.z * u + b.z * v);
    const float length2 = q.w * q.w + q.x * q.x + q.y * q.y + q.z * q.z;
    const float inverse = length2 > 1e-12f ? 1.0f / std::sqrt(length2) : 1.0f;
    return glm::quat(q.w * inverse, q.x * inverse, q.y * inverse, q.z * inverse);
}

size_t AnimationTrack::FindSpan(float t, size_t hint) const {
    const size_t n = times.size();
    if (n < 2 || t <= times[0]) return 0;
    if (hint >= n - 1 || times[hint] > t) hint = 0;  // a loop wrapped or the state restarted
    while (hint + 1 < n - 1 && times[hint + 1] <= t) ++hint;
    return hint;
}

namespace {
// Where t lies between key i and key i+1, clamped to 0..1.
float SpanFraction(const std::vector<float>& times, size_t i, float t) {
    float span = times[i + 1] - times[i];
    // Two keys at the same time form a step: the later one wins and nothing is divided by zero.
    if (span <= 0.0f) return 1.0f;
    float f = (t - times[i]) / span;
    return f < 0.0f ? 0.0f : (f > 1.0f ? 1.0f : f);
}
}  // namespace

glm::vec3 AnimationTrack::SampleVector(float t, size_t& hint) const {
    const size_t n = vectors.size();
    if (n == 0) return glm::vec3(0.0f);
    if (n == 1 || t <= times[0]) return vectors[0];
    if (t >= times[n - 1]) {
        hint = n - 2;
        return vectors[n - 1];
    }
    hint = FindSpan(t, hint);
    float f = SpanFraction(times, hint, t);
    return vectors[hint] + (vectors[hint + 1] - vectors[hint]) * f;
}

glm::quat AnimationTrack::SampleRotation(float t, size_t& hint) const {
    const size_t n = rotations.size();
    if (n == 0) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    if (n == 1 || t <= times[0]) return rotations[0];
    if (t >= times[n - 1]) {
        hint = n - 2;
        return rotations[n - 1];
    }
    hint = FindSpan(t, hint);
    return NlerpShortest(rotations[hint], rotations[hint + 1], SpanFraction(times, hint, t));
}

}  // namespace engine
