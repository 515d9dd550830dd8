/*
 * Creates template instances from a path and finds nodes by name below a parent, answering with
 * null when either cannot be done.
 */
#include "game/core/CHelperRes.h"

#include "engine/res/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "game/core/CResLoadMgr.h"

namespace game::CHelper {

engine::Node* CreatePrefabByPath(const std::string& path, engine::Node* parent) {
    if (path.empty()) return nullptr;
    auto prefab = CResLoadMgr::Instance().SynLoadAs<engine::Template>(path);
    // A parent decides the scene, so the instance joins the parent's scene even when another is
    // current.
    engine::Scene* scene = parent ? parent->GetScene() : engine::Scene::Current();
    if (!prefab || !scene) return nullptr;
    return prefab->Instantiate(*scene, parent, [](const std::string& p) { return engine::Resources::LoadTemplate(p); });
}

engine::Node* FindTheChildNode(const engine::Node* goParent, std::string_view chiildName) {
    if (!goParent) return nullptr;
    // Looked up before going deeper, so a direct child wins over a deeper match under an earlier
    // sibling. Each level of the recursion applies the same order.
    if (engine::Node* direct = goParent->Find(chiildName)) return direct;
    for (size_t i = 0; i < goParent->ChildCount(); ++i)
        if (engine::Node* found = FindTheChildNode(goParent->Child(i), chiildName)) return found;
    return nullptr;
}

}  // namespace game::CHelper
