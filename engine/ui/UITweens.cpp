/*
 * Every shortcut hands On a getter and a setter for one value, and On builds a tween that reads
 * and writes through them. The component is held weakly, so a tween that outlives it does no harm:
 * reads give a default value and writes do nothing. The accessors are plain functions without
 * captures; what they need comes in as the component argument.
 */
#include "engine/ui/UITweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine::ui::tweens {
namespace {

// A tween of a value on a component, reached through a weak handle.
template <class T, class C>
tween::Tween On(C* component, T (*get)(C&), void (*set)(C&, const T&), T to, float duration) {
    // Both closures copy this handle rather than the raw pointer, which could dangle while the
    // tween is still running.
    Weak<C> weak(component);
    tween::Tween t = tween::To<T>([weak, get] { return weak ? get(*weak) : T{}; },
                                  [weak, set](const T& v) {
                                      if (C* c = weak.Get()) set(*c, v);
                                  },
                                  to, duration);
    // The target is what lets Kill(component) find this tween.
    t.SetTarget(component);
    return t;
}

}  // namespace

tween::Tween DOAnchorPos(RectTransform* rect, glm::vec2 to, float duration) {
    // The template arguments are spelled out because a lambda turns into a function pointer only
    // when the parameter type is already known.
    return On<glm::vec2, RectTransform>(
        rect, [](RectTransform& r) { return r.AnchoredPosition(); },
        [](RectTransform& r, const glm::vec2& v) { r.SetAnchoredPosition(v); }, to, duration);
}

tween::Tween DOAnchorPosX(RectTransform* rect, float to, float duration) {
    return On<float, RectTransform>(
        rect, [](RectTransform& r) { return r.AnchoredPosition().x; },
        [](RectTransform& r, const float& v) {
            // Reads y afresh at each step, so an X and a Y tween can share one rect: with y at 40
            // by now, an x step to 50 writes {50, 40}.
            r.SetAnchoredPosition({v, r.AnchoredPosition().y});
        },
        to, duration);
}

tween::Tween DOAnchorPosY(RectTransform* rect, float to, float duration) {
    return On<float, RectTransform>(
        rect, [](RectTransform& r) { return r.AnchoredPosition().y; },
        [](RectTransform& r, const float& v) {
            r.SetAnchoredPosition({r.AnchoredPosition().x, v});
        },
        to, duration);
}

tween::Tween DOFade(CanvasGroup* group, float to, float duration) {
    // Changes the group's own alpha; the colours of the graphics below stay as they are.
    return On<float, CanvasGroup>(
        group, [](CanvasGroup& g) { return g.alpha; }, [](CanvasGroup& g, const float& v) { g.alpha = v; }, to,
        duration);
}

tween::Tween DOFade(Graphic* graphic, float to, float duration) {
    return On<float, Graphic>(
        graphic, [](Graphic& g) { return g.color.a; }, [](Graphic& g, const float& v) { g.color.a = v; }, to, duration);
}

tween::Tween DOColor(Graphic* graphic, glm::vec4 to, float duration) {
    // Writes all four channels, alpha included, so a DOFade running on the same graphic would
    // compete with it for alpha.
    return On<glm::vec4, Graphic>(
        graphic, [](Graphic& g) { return g.color; }, [](Graphic& g, const glm::vec4& v) { g.color = v; }, to, duration);
}

tween::Tween DOHorizontalNormalizedPos(ScrollRect* scroll, float to, float duration) {
    return On<float, ScrollRect>(
        scroll, [](ScrollRect& s) { return s.HorizontalNormalizedPosition(); },
        [](ScrollRect& s, const float& v) { s.SetHorizontalNormalizedPosition(v); }, to, duration);
}

tween::Tween DOVerticalNormalizedPos(ScrollRect* scroll, float to, float duration) {
    return On<float, ScrollRect>(
        scroll, [](ScrollRect& s) { return s.VerticalNormalizedPosition(); },
        [](ScrollRect& s, const float& v) { s.SetVerticalNormalizedPosition(v); }, to, duration);
}

}  // namespace engine::ui::tweens
