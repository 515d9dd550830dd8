#pragma once
// Keeps a UI marker over a point of the 3D world: after every frame's updates it projects its
// target (a node, or a fixed point) with the main camera and moves its own rectangle there. The
// main view's captive and airship counters ride on it. Needs a point-anchored RectTransform and a
// parent with one (the form root). With "keepInside" the marker stays that far inside its
// parent's edges, so a counter over a point near the screen border can still be read.
//   { "type": "UIFollowWorld", "keepInside": [left, right, top, bottom] }
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace game {

class UIFollowWorld : public engine::Component {
public:
    enum class EM_FollowType { None = 0, Target = 1, Position = 2 };

    EM_FollowType em_FollowType = EM_FollowType::None;
    bool bIsFollow = false;  // placing every frame
    glm::vec3 vPos{0.0f};    // the point followed with EM_FollowType::Position
    bool bKeepInside = false;
    glm::vec4 vInsets{0.0f};  // left, right, top, bottom margins kept inside the parent

    void ReadProperties(const nlohmann::json& p) override;

    // Follows a node; placed at once.
    void SetTarget(engine::Node* target);
    // Follows a fixed world point; placed at once.
    void SetPosition(const glm::vec3& pos);
    engine::Node* Target() const { return tranTarget.Get(); }

    void LateUpdate() override;
    // Moves the marker over the followed point (nothing without a projection or a target).
    void Place();

private:
    engine::Weak<engine::Node> tranTarget;
};

// The name the world-following marker goes by on templates as well.
using AutoFollow3D = UIFollowWorld;

}  // namespace game
