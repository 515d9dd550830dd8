#pragma once
// The role roster of the idle field: creates the role actors (drops, merge products, captives,
// airship roles), keeps the roster of roles that stand in slots and the save record's slot list
// (listExistRole) in step with it, and builds the field's roots. The main state and the role
// shop use it, and it makes the preview models the screens show.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/render/RenderTexture.h"
#include "engine/scene/Object.h"
#include "game/tables/TableRecords.h"

namespace engine {
class Camera;
class Node;
}  // namespace engine

namespace game {

class RoleCompose;

class PlayerManager {
public:
    static PlayerManager& Instance();

    engine::Weak<engine::Node> tranArea;                       // the scene node "Area", parent of the field
    engine::Weak<engine::Node> tranComposeArea;                // "ComposeArea", the turning field root
    engine::Weak<engine::Node> tranCapture;                    // "Capture", where the next captive waits
    engine::Weak<engine::Node> tranUIRole;                     // root of the role-shop previews
    engine::Weak<engine::Node> tranUISingleRole;               // root of the single role preview
    engine::Weak<engine::Node> tranUIWeapon;                   // root of the weapon preview
    std::string strCameraPath;                                 // preview camera template (UI template "Camera")
    std::vector<engine::Weak<engine::Node>> listTranUIRole;    // role-shop preview models, in order made
    std::vector<engine::Weak<engine::Node>> listTranUIWeapon;  // kept empty
    // The size and depth bits of the preview textures: shop entries, and the large previews.
    struct TextureDescriptor {
        int width = 0, height = 0, depthBits = 0;
    };
    TextureDescriptor textureDescriptor{256, 256, 16};
    TextureDescriptor textureDescriptorHD{512, 512, 16};

    // The roster: every field role that occupies a slot, in order of entry.
    const std::vector<engine::Weak<RoleCompose>>& listCompose() const { return m_listCompose; }

    // The field's roots under the scene manager's "Area"; called once at start-up, after its Init.
    void InitMainCompose();
    // The preview roots "UIRole", "UISingleRole" and "UIWeapon", far from the field.
    void Init3DModel();

    // A role dropping into slot `index` from 15 above it.
    RoleCompose* CreateUseComposeRole(const RoleInfo& info, int index, int nTimeScale);
    // A merge product at the field centre, bound for slot `index`; the caller starts Produce().
    RoleCompose* CreateProduceRole(const RoleInfo& info, int index, int nTimeScale);
    // A captive waiting at the capture point; not in the roster.
    RoleCompose* CreateCaptureRole(const RoleInfo& info);
    // A role waiting in the airship; not in the roster.
    RoleCompose* CreateAirshipRole(const RoleInfo& info);

    // Enters the role and records its level in its slot.
    void AddRoleCompose(RoleCompose* compose);
    // Forgets the role; its slot reads empty unless another roster role stands there now.
    bool RemoveRoleCompose(RoleCompose* compose);
    // Empties the roster and destroys every field role at once; the slot list is kept.
    bool ClearAllRoleCompose();

    // --- preview models, each seen by its own camera into a render texture
    // A role-shop entry's model; previews are kept and stand 3 units apart.
    engine::RenderTexture CreateUIRoleModel(const RoleInfo& info);
    // The one large role preview (role card, map, settlement, sweep); facing front when forword.
    engine::RenderTexture CreateUISingleRole(const RoleInfo& info, bool forword);
    void RemoveUISingleRole();
    // The model of the current single preview (screens turn it by dragging), or null.
    engine::Node* RoleSingle() const { return _Role.Get(); }
    // The weapon preview of the weapon screen.
    engine::RenderTexture CreateUIWeapon(const WeaponInfo& info, bool forword);
    void RemoveUIWeapon();

    // Fewer than NumberSyntheticPerson roles: the shop may sell.
    bool CheckRoleIsHaveSpare() const;
    // Fewer than NumberSyntheticPerson - 5 roles: merges count toward the airship.
    bool CheckMinSpare() const;

private:
    // The model of a role under `parent`; an empty stand-in node when the model cannot be loaded,
    // so the field and the save stay whole (the loader has logged the missing path).
    engine::Node* CreateModel(const RoleInfo& info, engine::Node* parent);
    RoleCompose* AttachRole(engine::Node* model, const RoleInfo& info, int index, int nTimeScale);

    // A preview camera from strCameraPath under `parent`, drawing the "UIModel" layer of that
    // subtree alone into `target`, asleep with `model`'s animation while nobody sees the picture.
    // The camera it made.
    engine::Camera* CreatePreviewCamera(engine::Node* parent, engine::Node* model, const glm::vec3& local,
                                        const glm::vec3* angles, const engine::RenderTexture& target);

    std::vector<engine::Weak<RoleCompose>> m_listCompose;
    engine::Weak<engine::Node> _Role;
    engine::RenderTexture singleTexture_;  // the single role preview's picture, released with it
    engine::RenderTexture weaponTexture_;  // the weapon preview's
};

}  // namespace game
