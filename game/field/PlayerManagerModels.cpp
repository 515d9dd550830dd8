// PlayerManager: the preview models themselves. Each preview is a model on the "UIModel" layer
// with its own camera drawing into a render texture that a screen's raw image shows. The camera
// draws only its own preview root (a render group that no other camera walks), and sleeps with
// the model's animation while no screen shows the texture (PreviewPacing).
#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/core/CHelperRes.h"
#include "game/field/PlayerManager.h"
#include "game/field/PreviewFraming.h"
#include "game/field/PreviewPacing.h"
#include "game/tables/Constants.h"

namespace game {
namespace {

constexpr float kWeaponLean = -45.0f;  // degrees about the view axis of the weapon preview

engine::RenderTexture NewTexture(const PlayerManager::TextureDescriptor& d) {
    return engine::RenderTextures::Create(d.width, d.height);
}

// A model under `parent` on the preview layer; an empty named node when the model is missing.
engine::Node* PreviewModel(const std::string& path, engine::Node* parent) {
    engine::Node* model = CHelper::CreatePrefabByPath(path, parent);
    if (!model) model = parent->AddChild(path);
    model->SetLayerRecursively(engine::Layers::UIModel);
    return model;
}

void DestroyChildren(engine::Node* root, bool stopAnimation) {
    engine::Scene* scene = root ? root->GetScene() : nullptr;
    if (!scene) return;
    while (root->ChildCount() > 0) {
        engine::Node* child = root->Child(0);
        if (stopAnimation)
            if (auto* animator = child->GetComponent<engine::Animator>()) animator->SetEnabled(false);
        child->SetActive(false);
        scene->DestroyImmediate(child);
    }
}

}  // namespace

engine::Camera* PlayerManager::CreatePreviewCamera(engine::Node* parent, engine::Node* model, const glm::vec3& local,
                                                   const glm::vec3* angles, const engine::RenderTexture& target) {
    engine::Node* node = CHelper::CreatePrefabByPath(strCameraPath, parent);
    if (!node) {
        engine::Log::Error("the preview camera template \"" + strCameraPath +
                           "\" (UI template \"Camera\") cannot be loaded; making a plain camera");
        node = parent->AddChild("Camera");
    }
    node->SetLocalPosition(local);
    if (angles) node->SetLocalEulerAngles(*angles);
    engine::Camera* camera = node->GetComponentInChildren<engine::Camera>(true);
    if (!camera) camera = node->AddComponent<engine::Camera>();
    camera->cullingMask = engine::Layers::Mask(engine::Layers::UIModel);
    camera->targetTexture = target;
    camera->SetRenderRoot(parent);
    node->AddComponent<PreviewPacing>()->Watch(target, camera, model);
    return camera;
}

engine::RenderTexture PlayerManager::CreateUIRoleModel(const RoleInfo& info) {
    engine::RenderTexture texture = NewTexture(textureDescriptor);
    engine::Node* root = tranUIRole.Get();
    if (!root) return texture;
    engine::Node* holder = root->AddChild(info.strName);
    holder->SetLocalPosition(
        glm::vec3(static_cast<float>(Constants::UIModelSpacing) * static_cast<float>(listTranUIRole.size()), 0, 0));
    engine::Node* model = PreviewModel(info.strModel, holder);
    model->SetLocalPosition(glm::vec3(0.0f));
    model->SetLocalScale(glm::vec3(info.fUIScale));
    model->SetLocalEulerAngles(glm::vec3(0.0f, info.fUIAngle, 0.0f));
    const glm::vec3 angles(10.0f, 180.0f, 0.0f);
    CreatePreviewCamera(holder, model, glm::vec3(0.0f, 1.3f, 2.0f), &angles, texture);
    listTranUIRole.emplace_back(model);
    return texture;
}

engine::RenderTexture PlayerManager::CreateUISingleRole(const RoleInfo& info, bool forword) {
    RemoveUISingleRole();
    engine::RenderTexture texture = NewTexture(textureDescriptorHD);
    singleTexture_ = texture;
    engine::Node* root = tranUISingleRole.Get();
    if (!root) return texture;
    engine::Node* model = PreviewModel(info.strModel, root);
    model->SetLocalPosition(glm::vec3(0.0f));
    model->SetLocalScale(glm::vec3(info.fUIPopScale));
    model->SetLocalEulerAngles(glm::vec3(0.0f, forword ? 0.0f : info.fUIAngle, 0.0f));
    _Role = model;
    const glm::vec3 angles(10.0f, 180.0f, 0.0f);
    CreatePreviewCamera(root, model, glm::vec3(0.0f, 1.3f, 2.0f), &angles, texture);
    return texture;
}

// The screens drop the texture with the preview; the picture behind it goes too, or every role
// card opened would keep another 512 x 512 target for the rest of the run.
void PlayerManager::RemoveUISingleRole() {
    _Role.Reset();
    DestroyChildren(tranUISingleRole.Get(), true);
    engine::RenderTextures::Release(singleTexture_);
}

engine::RenderTexture PlayerManager::CreateUIWeapon(const WeaponInfo& info, bool) {
    RemoveUIWeapon();
    engine::RenderTexture texture = NewTexture(textureDescriptorHD);
    weaponTexture_ = texture;
    engine::Node* root = tranUIWeapon.Get();
    if (!root) return texture;
    engine::Node* model = PreviewModel(info.strModel, root);
    model->SetLocalPosition(glm::vec3(0.0f));
    model->SetLocalScale(glm::vec3(1.0f));
    // Our weapon models lie flat in their x/y plane: turned to the camera, the blade leaning
    // across the picture, rather than edge-on.
    model->SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, kWeaponLean));
    engine::Camera* camera = CreatePreviewCamera(root, model, glm::vec3(0.8f, 0.8f, -2.0f), nullptr, texture);
    // Weapons are about half a unit long and their grip sits at the origin: a fixed camera shows
    // an empty circle or a sliver of one. The camera looks along +z at the weapon's middle, as
    // far back as its size needs.
    const PreviewExtent extent = PreviewFraming::ExtentOf(*model);
    if (camera && extent.radius > 0.0f) {
        const float distance = PreviewFraming::Distance(extent.radius, camera->fieldOfView, camera->Aspect());
        camera->GetNode()->SetPosition(extent.centre - glm::vec3(0.0f, 0.0f, distance));
        camera->farClip = std::max(camera->farClip, distance + extent.radius * 2.0f);
    }
    return texture;
}

void PlayerManager::RemoveUIWeapon() {
    DestroyChildren(tranUIWeapon.Get(), false);
    engine::RenderTextures::Release(weaponTexture_);
}

}  // namespace game
