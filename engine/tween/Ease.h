#pragma once
// Easing curves for tweens: each maps the normalised time of one loop (0..1) to progress, exactly
// 0 at the start and 1 at the end (back and elastic curves overshoot in between). Unset stands
// for the default curve, so a tween that never chose one eases like every other unchosen tween.
namespace engine::tween {

enum class Ease {
    Unset,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// What Unset means.
constexpr Ease kDefaultEase = Ease::OutQuad;

// Progress at normalised time t; t is clamped to 0..1.
float Evaluate(Ease ease, float t);

// The curve named in a template ("OutBounce", "linear"); false when the name is unknown.
bool EaseFromName(const char* name, Ease& out);

}  // namespace engine::tween
