#pragma once
// Tween shortcuts for scene nodes: moves (world or local, all axes or one), scales (all axes or
// one), rotations. Each tween has its node as target, so Kill(node) stops it and destroying the
// node stops it too. For UI nodes the local position is the anchored position (RectTransform),
// so DOLocalMove moves UI elements as well.
#include <glm/vec3.hpp>

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

Tween DOMove(Node* node, const glm::vec3& to, float duration);
Tween DOMoveX(Node* node, float to, float duration);
Tween DOMoveY(Node* node, float to, float duration);
Tween DOMoveZ(Node* node, float to, float duration);
Tween DOLocalMove(Node* node, const glm::vec3& to, float duration);
Tween DOLocalMoveX(Node* node, float to, float duration);
Tween DOLocalMoveY(Node* node, float to, float duration);
Tween DOLocalMoveZ(Node* node, float to, float duration);

Tween DOScale(Node* node, const glm::vec3& to, float duration);
Tween DOScale(Node* node, float to, float duration);
Tween DOScaleX(Node* node, float to, float duration);
Tween DOScaleY(Node* node, float to, float duration);
Tween DOScaleZ(Node* node, float to, float duration);

// Turns to local Euler angles (degrees) the short way round.
Tween DOLocalRotate(Node* node, const glm::vec3& eulerDegrees, float duration);
// Turns to world Euler angles (degrees) the short way round.
Tween DORotate(Node* node, const glm::vec3& eulerDegrees, float duration);
// Adds `degrees` around a local axis, however large (several full turns spin several times).
Tween DOLocalRotateBy(Node* node, const glm::vec3& axis, float degrees, float duration);

}  // namespace engine::tween
