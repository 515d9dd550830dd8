/*
 * Builds tweens that move, scale and turn a node. Moves and scales go through NodeTween, which
 * wraps a getter and a setter of the node; rotations instead tween a plain number and compute the
 * orientation from a captured start. Every path holds the node weakly and sets it as the tween's
 * target. The tweens come from To, so they are already registered with the runner when they are
 * returned.
 */
#include "engine/tween/NodeTweens.h"

#include <glm/gtc/quaternion.hpp>

namespace engine::tween {
namespace {

using Getter = glm::vec3 (Node::*)() const;

// A float or vector tween whose getter and setter reach the node through a weak handle, so a
// tween that outlives its node by a frame writes nothing.
template <class T>
Tween NodeTween(Node* node, std::function<T(Node&)> get, std::function<void(Node&, const T&)> set, T to,
                float duration) {
    // The lambdas outlive this call, so they hold the weak handle and not the raw pointer. With
    // the node gone the getter yields a zero value and the setter does nothing.
    Weak<Node> weak(node);
    Tween t = To<T>([weak, get] { return weak ? get(*weak) : T{}; },
                    [weak, set](const T& v) {
                        if (Node* n = weak.Get()) set(*n, v);
                    },
                    to, duration);
    t.SetTarget(node);
    return t;
}

// Reads the whole vector afresh on each write and replaces one component, so tweens on different
// axes of the same node can run together: an X tween keeps whatever Y a second tween has just
// written.
template <int Axis>
Tween LocalAxis(Node* node, float to, float duration) {
    return NodeTween<float>(
        node, [](Node& n) { return n.LocalPosition()[Axis]; },
        [](Node& n, const float& v) {
            glm::vec3 p = n.LocalPosition();
            p[Axis] = v;
            n.SetLocalPosition(p);
        },
        to, duration);
}

// Same scheme in world space: the other two world coordinates are read at the moment of writing,
// so they keep their current values.
template <int Axis>
Tween WorldAxis(Node* node, float to, float duration) {
    return NodeTween<float>(
        node, [](Node& n) { return n.Position()[Axis]; },
        [](Node& n, const float& v) {
            glm::vec3 p = n.Position();
            p[Axis] = v;
            n.SetPosition(p);
        },
        to, duration);
}

template <int Axis>
Tween ScaleAxis(Node* node, float to, float duration) {
    return NodeTween<float>(
        node, [](Node& n) { return n.LocalScale()[Axis]; },
        [](Node& n, const float& v) {
            glm::vec3 s = n.LocalScale();
            s[Axis] = v;
            n.SetLocalScale(s);
        },
        to, duration);
}

// Rotations ease a 0..1 progress and slerp between the captured start and the end.
Tween Slerp(Node* node, bool local, const glm::quat& to, float duration) {
    Weak<Node> weak(node);
    // Getter and setter are separate closures, so the start rotation sits in shared storage that
    // both can reach. Until the getter has run it is the identity.
    auto from = std::make_shared<glm::quat>(1.0f, 0.0f, 0.0f, 0.0f);
    Tween t = To<float>(
        [weak, from, local] {
            // The start is captured when the tween asks for its start value, not when it is made,
            // so a delayed turn begins from where the node stands by then.
            if (Node* n = weak.Get()) *from = local ? n->LocalRotation() : n->Rotation();
            return 0.0f;
        },
        [weak, from, to, local](const float& k) {
            Node* n = weak.Get();
            if (!n) return;
            // slerp takes the shorter arc: from 0 to 270 degrees about one axis it turns 90
            // degrees backwards. Curves that overshoot give k outside 0..1 and swing past the
            // ends.
            glm::quat q = glm::slerp(*from, to, k);
            if (local)
                n->SetLocalRotation(q);
            else
                n->SetRotation(q);
        },
        1.0f, duration);
    t.SetTarget(node);
    return t;
}

}  // namespace

Tween DOMove(Node* node, const glm::vec3& to, float duration) {
    return NodeTween<glm::vec3>(
        node, [](Node& n) { return n.Position(); }, [](Node& n, const glm::vec3& v) { n.SetPosition(v); }, to,
        duration);
}
Tween DOMoveX(Node* node, float to, float duration) { return WorldAxis<0>(node, to, duration); }
Tween DOMoveY(Node* node, float to, float duration) { return WorldAxis<1>(node, to, duration); }
Tween DOMoveZ(Node* node, float to, float duration) { return WorldAxis<2>(node, to, duration); }

Tween DOLocalMove(Node* node, const glm::vec3& to, float duration) {
    return NodeTween<glm::vec3>(
        node, [](Node& n) { return n.LocalPosition(); }, [](Node& n, const glm::vec3& v) { n.SetLocalPosition(v); }, to,
        duration);
}
Tween DOLocalMoveX(Node* node, float to, float duration) { return LocalAxis<0>(node, to, duration); }
Tween DOLocalMoveY(Node* node, float to, float duration) { return LocalAxis<1>(node, to, duration); }
Tween DOLocalMoveZ(Node* node, float to, float duration) { return LocalAxis<2>(node, to, duration); }

Tween DOScale(Node* node, const glm::vec3& to, float duration) {
    return NodeTween<glm::vec3>(
        node, [](Node& n) { return n.LocalScale(); }, [](Node& n, const glm::vec3& v) { n.SetLocalScale(v); }, to,
        duration);
}
Tween DOScale(Node* node, float to, float duration) { return DOScale(node, glm::vec3(to), duration); }
Tween DOScaleX(Node* node, float to, float duration) { return ScaleAxis<0>(node, to, duration); }
Tween DOScaleY(Node* node, float to, float duration) { return ScaleAxis<1>(node, to, duration); }
Tween DOScaleZ(Node* node, float to, float duration) { return ScaleAxis<2>(node, to, duration); }

// glm builds the quaternion from radians, hence the conversion.
Tween DOLocalRotate(Node* node, const glm::vec3& eulerDegrees, float duration) {
    return Slerp(node, true, glm::quat(glm::radians(eulerDegrees)), duration);
}

Tween DORotate(Node* node, const glm::vec3& eulerDegrees, float duration) {
    return Slerp(node, false, glm::quat(glm::radians(eulerDegrees)), duration);
}

// Tweens the angle itself, not the orientation. For 720 degrees the end orientation equals the
// start, so a slerp would stand still, while an angle running from 0 to 720 spins twice.
Tween DOLocalRotateBy(Node* node, const glm::vec3& axis, float degrees, float duration) {
    Weak<Node> weak(node);
    auto from = std::make_shared<glm::quat>(1.0f, 0.0f, 0.0f, 0.0f);
    // Normalizing a zero-length axis would divide by zero, so a degenerate one falls back to the Y
    // axis.
    glm::vec3 unit = glm::length(axis) > 1e-6f ? glm::normalize(axis) : glm::vec3(0, 1, 0);
    Tween t = To<float>(
        [weak, from] {
            if (Node* n = weak.Get()) *from = n->LocalRotation();
            return 0.0f;
        },
        [weak, from, unit](const float& angle) {
            // Multiplying on the right turns about the node's own axis. Each write starts from the
            // captured rotation, so rounding doesn't build up over frames.
            if (Node* n = weak.Get()) n->SetLocalRotation(*from * glm::angleAxis(glm::radians(angle), unit));
        },
        degrees, duration);
    t.SetTarget(node);
    return t;
}

}  // namespace engine::tween
