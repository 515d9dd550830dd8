/*
 * Combines the groups from the root down to a node into one state: alphas multiply, and each
 * switch stays on only if every group that counts has it on. StateAt collects the chain of parents
 * and lets Apply fold in one node at a time.
 */
#include "engine/ui/CanvasGroup.h"

#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/ComponentKinds.h"
#include "engine/ui/JsonProps.h"

namespace engine::ui {

void CanvasGroup::ReadProperties(const nlohmann::json& p) {
    props::Float(p, "alpha", alpha);
    props::Bool(p, "interactable", interactable);
    props::Bool(p, "blocksRaycasts", blocksRaycasts);
    props::Bool(p, "ignoreParentGroups", ignoreParentGroups);
}

void CanvasGroup::Apply(const Node& node, State& state) {
    for (auto& c : node.Components()) {
        const CanvasGroup* g = AsCanvasGroup(*c);
        if (!g || !g->Enabled() || g->IsDestroyPending()) continue;
        // Forgets everything folded in so far. Under a parent of alpha 0.5, a group of alpha 0.5
        // gives 0.25, but 0.5 with this flag.
        if (g->ignoreParentGroups) state = State{};
        state.alpha *= g->alpha;
        state.interactable = state.interactable && g->interactable;
        state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
    }
}

CanvasGroup::State CanvasGroup::StateAt(const Node& node) {
    std::vector<const Node*> chain;
    for (const Node* n = &node; n; n = n->Parent()) chain.push_back(n);
    State s;
    // The chain runs from node to root, so it is read backwards: a reset must come after the
    // groups it discards.
    for (size_t i = chain.size(); i-- > 0;) Apply(*chain[i], s);
    return s;
}

}  // namespace engine::ui
