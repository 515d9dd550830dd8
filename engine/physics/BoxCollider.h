#pragma once
// An oriented box that physics queries can find: centre and size in the node's local space, so the
// box turns and scales with the node. The node's layer is the collider's layer; a disabled
// collider, or one whose node is inactive, is invisible to queries. Combatants carry one so the
// combat AI can find opponents; the field and the airship carry them for picking.
#include <cstdint>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace engine {

// The world-space box of a collider: centre, three unit axes and the half size along each.
struct OrientedBox {
    glm::vec3 centre{0.0f};
    glm::vec3 axis[3]{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    glm::vec3 half{0.5f};
};

class BoxCollider : public Component {
public:
    BoxCollider();
    ~BoxCollider() override;

    glm::vec3 center{0.0f};  // local centre of the box
    glm::vec3 size{1.0f};    // local edge lengths

    // Increases with every collider made: queries answer in this order, so ties are repeatable.
    uint64_t CreationIndex() const { return creationIndex_; }
    // Enabled, on an active node in a scene.
    bool Findable() const;
    int Layer() const;
    OrientedBox WorldBox() const;

    void ReadProperties(const nlohmann::json& p) override;
    bool WantsFrameCalls() const override { return false; }

private:
    uint64_t creationIndex_;
};

}  // namespace engine
