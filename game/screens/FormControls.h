#pragma once
// Finds the named controls of a form or a list entry once, when it is created: a node by name
// anywhere below the root (depth first, direct children first), a component on it, or the first
// component of a kind in its subtree (hidden parts included). A control that is missing is an
// error line naming the form and the control, and the caller gets null, so a broken template
// shows up at once instead of as a silent dead button.
#include <string>
#include <typeinfo>

#include "engine/scene/Node.h"
#include "game/core/Singleton.h"

namespace game {

class FormControls {
public:
    FormControls(const engine::Node* root, std::string owner) : root_(root), owner_(std::move(owner)) {}

    // The node `name` below the root; a "/" path is followed segment by segment, each searched
    // depth first below the previous match.
    engine::Node* Node(const std::string& name) const;
    // A component on the node `name`.
    template <class T>
    T* Get(const std::string& name) const {
        engine::Node* n = Node(name);
        if (!n) return nullptr;
        T* c = n->GetComponent<T>();
        if (!c) Missing("a " + TypeDisplayName(typeid(T).name()) + " on control \"" + name + "\"");
        return c;
    }
    // The first T in the subtree of the node `name`, the node itself first, hidden parts included.
    template <class T>
    T* FirstBelow(const std::string& name) const {
        engine::Node* n = Node(name);
        if (!n) return nullptr;
        T* c = n->GetComponentInChildren<T>(true);
        if (!c) Missing("a " + TypeDisplayName(typeid(T).name()) + " below control \"" + name + "\"");
        return c;
    }
    // The node `name`, or null without complaint (optional decoration).
    engine::Node* Optional(const std::string& name) const;

private:
    // "<owner>: missing <what>" on the error log.
    void Missing(const std::string& what) const;

    const engine::Node* root_;
    std::string owner_;
};

}  // namespace game
