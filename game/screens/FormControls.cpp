/*
 * Resolves control names to nodes, logging those that Node cannot find.
 */
#include "game/screens/FormControls.h"

#include "engine/core/Log.h"

namespace game {
engine::Node* FormControls::Optional(const std::string& name) const {
    if (!root_) return nullptr;
    const engine::Node* cur = root_;
    size_t start = 0;
    while (cur) {
        size_t slash = name.find('/', start);
        std::string part = name.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // Each segment commits to its first match: for "a/b", if the first "a" has no "b" below
        // it, the result is null even when another "a" does.
        engine::Node* next = cur->FindDeep(part);
        if (slash == std::string::npos) return next;
        cur = next;
        start = slash + 1;
    }
    return nullptr;
}

engine::Node* FormControls::Node(const std::string& name) const {
    engine::Node* n = Optional(name);
    if (!n) Missing("control \"" + name + "\"");
    return n;
}

void FormControls::Missing(const std::string& what) const { engine::Log::Error(owner_ + ": missing " + what); }

}  // namespace game
