#pragma once
// What the idle-field screens ask of subsystems that are wired in by the composition root rather
// than included: the preview models rendered into textures (the role roster) and whether the
// tutorial is guiding the player right now. Unfilled hooks answer "nothing": no preview texture,
// no model, not guiding.
#include <functional>

#include "engine/render/RenderTexture.h"
#include "game/tables/TableRecords.h"

namespace engine {
class Node;
}

namespace game {

struct ScreenHooks {
    // PlayerManager.CreateUIRoleModel: a role-shop preview.
    std::function<engine::RenderTexture(const RoleInfo&)> createUIRoleModel;
    // PlayerManager.CreateUISingleRole: the one large preview of the role card.
    std::function<engine::RenderTexture(const RoleInfo&, bool forword)> createUISingleRole;
    // PlayerManager.RoleSingle: the model of that preview.
    std::function<engine::Node*()> roleSingle;
    // PlayerManager.RemoveUISingleRole.
    std::function<void()> removeUISingleRole;
    // GuideMgr: a tutorial step is running.
    std::function<bool()> isGuiding;

    // The hooks (a plain singleton, reset with the world).
    static ScreenHooks& Instance();

    engine::RenderTexture CreateUIRoleModel(const RoleInfo& info) const {
        return createUIRoleModel ? createUIRoleModel(info) : engine::RenderTexture{};
    }
    engine::RenderTexture CreateUISingleRole(const RoleInfo& info, bool forword) const {
        return createUISingleRole ? createUISingleRole(info, forword) : engine::RenderTexture{};
    }
    engine::Node* RoleSingle() const { return roleSingle ? roleSingle() : nullptr; }
    void RemoveUISingleRole() const {
        if (removeUISingleRole) removeUISingleRole();
    }
    bool IsGuiding() const { return isGuiding && isGuiding(); }
};

}  // namespace game
