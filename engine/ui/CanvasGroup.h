#pragma once
// Settings for a whole UI subtree: an alpha that multiplies every graphic below, whether its
// buttons react (interactable) and whether its graphics can be hit by touches at all
// (blocksRaycasts: false lets touches through to whatever lies beneath). Groups nest; a group
// with ignoreParentGroups starts afresh.
//   { "type": "CanvasGroup", "alpha": 1, "interactable": true, "blocksRaycasts": true }
#include "engine/scene/Component.h"

namespace engine::ui {

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    void ReadProperties(const nlohmann::json& p) override;
    bool WantsFrameCalls() const override { return false; }

    // What the groups on `node` and above it add up to.
    struct State {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static State StateAt(const Node& node);
    // Folds the enabled groups on one node into `state`.
    static void Apply(const Node& node, State& state);
};

}  // namespace engine::ui
