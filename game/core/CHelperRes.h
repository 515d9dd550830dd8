#pragma once
// CHelper's resource helpers (CHelper is one namespace of shared helpers, split by theme over
// several headers): instantiate a stored template by path, find a descendant by name, and the
// sprite look-ups by path and atlas. The roster, the effects and the screens use them.
#include <string>
#include <string_view>

namespace engine {
class Node;
}

namespace game::CHelper {

// A new instance of the template at `path` (loaded once, through CResLoadMgr), placed under
// `parent` (or as a scene root); null for an empty path or when nothing can be loaded.
engine::Node* CreatePrefabByPath(const std::string& path, engine::Node* parent = nullptr);

// A descendant of `goParent` by name or relative path ("Bip001/Attack"): a direct child (or path)
// wins, then each child's subtree in order, depth first. Null when none matches.
engine::Node* FindTheChildNode(const engine::Node* goParent, std::string_view chiildName);

}  // namespace game::CHelper
