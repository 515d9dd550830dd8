/*
 * Turns normalised time into eased progress, and curve names into enum values. Evaluate settles
 * both ends itself and then picks a curve. The curves are written in their accelerating form,
 * which Out and InOut mirror, except the bounce, whose out form is the base. A new curve needs its
 * place in the enum, the switch and the name table alike.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <iterator>
#include <string>

namespace engine::tween {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;

// Four parabolas of equal steepness, each shifted in time and lifted so that neighbours meet at 1.
// At t = 2/2.75 the second gives 7.5625 * (0.5/2.75)^2 + 0.75 = 0.25 + 0.75 = 1, so changing one
// constant alone makes the curve jump.
float OutBounce(float t) {
    constexpr float n1 = 7.5625f;
    constexpr float d1 = 2.75f;
    if (t < 1.0f / d1) return n1 * t * t;
    if (t < 2.0f / d1) {
        t -= 1.5f / d1;
        return n1 * t * t + 0.75f;
    }
    if (t < 2.5f / d1) {
        t -= 2.25f / d1;
        return n1 * t * t + 0.9375f;
    }
    t -= 2.625f / d1;
    return n1 * t * t + 0.984375f;
}

float InOut(float t, float (*in)(float)) { return t < 0.5f ? in(2.0f * t) * 0.5f : 1.0f - in(2.0f - 2.0f * t) * 0.5f; }

float InQuad(float t) { return t * t; }
float InCubic(float t) { return t * t * t; }
float InQuart(float t) { return t * t * t * t; }
float InSine(float t) { return 1.0f - std::cos(t * kPi * 0.5f); }
// The power alone would start at 2^-10, about 0.001, so zero is handled apart.
float InExpo(float t) { return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f); }
// The max keeps a t slightly above 1 from putting a negative number under the root.
float InCirc(float t) { return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t)); }
// Stays below zero until t passes 1.70158 / 2.70158, about 0.63, then climbs to 1.
float InBack(float t) { return (kBack + 1.0f) * t * t * t - kBack * t * t; }
float InElastic(float t) {
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * (2.0f * kPi / 3.0f));
}
float InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }

// Out curves are the in curves mirrored in time and value.
float Out(float t, float (*in)(float)) { return 1.0f - in(1.0f - t); }

}  // namespace

float Evaluate(Ease ease, float t) {
    // Exact ends, so rounding inside a curve can't leave a finished value slightly off.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease == Ease::Unset ? kDefaultEase : ease) {
        case Ease::Unset:
        case Ease::Linear: return t;
        case Ease::InSine: return InSine(t);
        case Ease::OutSine: return Out(t, InSine);
        case Ease::InOutSine: return InOut(t, InSine);
        case Ease::InQuad: return InQuad(t);
        case Ease::OutQuad: return Out(t, InQuad);
        case Ease::InOutQuad: return InOut(t, InQuad);
        case Ease::InCubic: return InCubic(t);
        case Ease::OutCubic: return Out(t, InCubic);
        case Ease::InOutCubic: return InOut(t, InCubic);
        case Ease::InQuart: return InQuart(t);
        case Ease::OutQuart: return Out(t, InQuart);
        case Ease::InOutQuart: return InOut(t, InQuart);
        case Ease::InExpo: return InExpo(t);
        case Ease::OutExpo: return Out(t, InExpo);
        case Ease::InOutExpo: return InOut(t, InExpo);
        case Ease::InCirc: return InCirc(t);
        case Ease::OutCirc: return Out(t, InCirc);
        case Ease::InOutCirc: return InOut(t, InCirc);
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return Out(t, InBack);
        case Ease::InOutBack: return InOut(t, InBack);
        case Ease::InElastic: return InElastic(t);
        case Ease::OutElastic: return Out(t, InElastic);
        case Ease::InOutElastic: return InOut(t, InElastic);
        case Ease::InBounce: return InBounce(t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return InOut(t, InBounce);
    }
    return t;
}

bool EaseFromName(const char* name, Ease& out) {
    // The index here is the enum value, so the order must match Ease: "OutBounce" is lowered,
    // found at index 27 and cast. A null or unknown name leaves out untouched.
    static const char* const kNames[] = {
        "unset",      "linear",       "insine",     "outsine",   "inoutsine",  "inquad",     "outquad",   "inoutquad",
        "incubic",    "outcubic",     "inoutcubic", "inquart",   "outquart",   "inoutquart", "inexpo",    "outexpo",
        "inoutexpo",  "incirc",       "outcirc",    "inoutcirc", "inback",     "outback",    "inoutback", "inelastic",
        "outelastic", "inoutelastic", "inbounce",   "outbounce", "inoutbounce"};
    std::string lower;
    for (const char* p = name; p && *p; ++p) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
    for (size_t i = 0; i < std::size(kNames); ++i) {
        if (lower == kNames[i]) {
            out = static_cast<Ease>(i);
            return true;
        }
    }
    return false;
}

}  // namespace engine::tween
