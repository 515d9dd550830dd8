/*
 * Builds the field's root nodes, puts role actors on them and keeps the roster and the saved slot
 * list in step. InitMainCompose has to run first, because the creators hang their models under the
 * roots it stores. Drops and merge products enter the roster as they are created. Captives and
 * airship roles start outside it with index -1, and the main state enters them through
 * AddRoleCompose once they have a slot. The roster holds weak references, while the scene nodes
 * carry the actors.
 */
#include "game/field/PlayerManager.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/av/AutoRotate.h"
#include "game/core/CHelperRes.h"
#include "game/core/Singleton.h"
#include "game/field/AirshipActive.h"
#include "game/field/RoleCompose.h"
#include "game/player/CHelperEconomy.h"
#include "game/player/PlayerData.h"
#include "game/tables/Constants.h"
#include "game/world/SceneMgr.h"

namespace game {
namespace {

// The rotation whose forward (+z) points along `dir` on the horizontal plane.
glm::quat FaceAlong(const glm::vec3& dir) {
    // A direction with almost no horizontal length has no heading, so the model stays unturned.
    // Otherwise the angle is measured from +z toward +x: (1, 0, 0) gives 90 degrees.
    if (dir.x * dir.x + dir.z * dir.z < 1e-8f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    return glm::angleAxis(std::atan2(dir.x, dir.z), glm::vec3(0.0f, 1.0f, 0.0f));
}

// A reference into the player's save record, so writing through it changes the save data directly.
std::vector<int>& Slots() { return PlayerData::Instance().Data().listExistRole; }

}  // namespace

PlayerManager& PlayerManager::Instance() { return Singleton<PlayerManager>::Instance(); }

void PlayerManager::InitMainCompose() {
    engine::Node* area = SceneMgr::Instance().tranArea.Get();
    if (!area) return;
    tranArea = area;
    m_listCompose.clear();
    engine::Node* field = area->AddChild("ComposeArea");
    field->SetLocalPosition(glm::vec3(0.0f));
    // The field root turns, so roles under it circle with it and their slot positions are local to
    // it.
    AutoRotate* turn = field->AddComponent<AutoRotate>();
    turn->em_Rotate = AutoRotate::EM_RotateDir::Y;
    turn->fRotateSpeed = 10.0f;
    tranComposeArea = field;
    engine::Node* capture = area->AddChild("Capture");
    capture->SetLocalPosition(glm::vec3(-10.0f, 2.0f, 14.0f));
    tranCapture = capture;
}

engine::Node* PlayerManager::CreateModel(const RoleInfo& info, engine::Node* parent) {
    engine::Node* model = CHelper::CreatePrefabByPath(info.strModel, parent);
    if (model) return model;
    engine::Log::Error("role level " + std::to_string(info.nLevel) + " (Config/System/Role line " +
                       std::to_string(info.nLine) + "): model \"" + info.strModel +
                       "\" cannot be loaded; the role stands there unseen");
    return parent ? parent->AddChild(info.strModel) : engine::Scene::Current()->CreateNode(info.strModel);
}

RoleCompose* PlayerManager::AttachRole(engine::Node* model, const RoleInfo& info, int index, int nTimeScale) {
    RoleCompose* role = model->AddComponent<RoleCompose>();
    role->Init(info, index, nTimeScale);
    return role;
}

RoleCompose* PlayerManager::CreateUseComposeRole(const RoleInfo& info, int index, int nTimeScale) {
    engine::Node* model = CreateModel(info, tranComposeArea.Get());
    const glm::vec3 slot = CHelper::GetCirclePosition(index);
    // A slot at (3, 0, 4) gives a start at (3, 15, 4), facing (-3, 0, -4), which is toward the
    // field centre.
    model->SetLocalPosition(slot + glm::vec3(0.0f, 15.0f, 0.0f));
    model->SetLocalScale(glm::vec3(info.fModelScale));
    model->SetLocalRotation(FaceAlong(-slot));
    RoleCompose* role = AttachRole(model, info, index, nTimeScale);
    role->vTargetPos = slot;
    role->Drop();
    // Entered while still in the air, so the slot already reads as taken and no other role is sent
    // there.
    AddRoleCompose(role);
    return role;
}

RoleCompose* PlayerManager::CreateProduceRole(const RoleInfo& info, int index, int nTimeScale) {
    engine::Node* model = CreateModel(info, tranComposeArea.Get());
    model->SetLocalPosition(glm::vec3(0.0f));
    model->SetLocalScale(glm::vec3(info.fModelScale));
    RoleCompose* role = AttachRole(model, info, index, nTimeScale);
    role->vTargetPos = CHelper::GetCirclePosition(index);
    // Faces outward, the way it will walk from the centre to its slot.
    model->SetLocalRotation(FaceAlong(role->vTargetPos));
    AddRoleCompose(role);
    return role;
}

RoleCompose* PlayerManager::CreateCaptureRole(const RoleInfo& info) {
    // Placed under the area and not under the turning field, so the captive stays still while it
    // waits. It faces the area's origin.
    engine::Node* model = CreateModel(info, tranArea.Get());
    const glm::vec3 at(-10.0f, -1.2f, 14.0f);
    model->SetLocalPosition(at);
    model->SetLocalScale(glm::vec3(info.fModelScale));
    model->SetLocalRotation(FaceAlong(-at));
    return AttachRole(model, info, -1, 1);
}

RoleCompose* PlayerManager::CreateAirshipRole(const RoleInfo& info) {
    AirshipActive* airship = AirshipActive::Instance();
    // Rides on the airship's own point when there is an airship, and otherwise waits at the area's
    // origin.
    engine::Node* model = CreateModel(info, airship ? airship->tranPoint() : tranArea.Get());
    model->SetLocalPosition(glm::vec3(0.0f));
    model->SetLocalScale(glm::vec3(info.fModelScale));
    model->SetLocalEulerAngles(glm::vec3(0.0f, 180.0f, 0.0f));
    return AttachRole(model, info, -1, 1);
}

void PlayerManager::AddRoleCompose(RoleCompose* compose) {
    if (!compose) return;
    m_listCompose.emplace_back(compose);
    std::vector<int>& slots = Slots();
    // A role with an index outside the list still joins the roster but leaves the slots alone. An
    // occupied slot is overwritten with the new level.
    if (compose->nIndex >= 0 && compose->nIndex < static_cast<int>(slots.size()))
        slots[static_cast<size_t>(compose->nIndex)] = compose->nLevel;
}

bool PlayerManager::RemoveRoleCompose(RoleCompose* compose) {
    auto it = std::find_if(m_listCompose.begin(), m_listCompose.end(), [&](auto& r) { return r.Get() == compose; });
    // The null test matters even after the search, since a null argument would match an entry
    // whose role is already gone.
    if (!compose || it == m_listCompose.end()) return false;
    m_listCompose.erase(it);
    // Checked after the erase, so the role does not count itself. If a level 4 product has entered
    // slot 2 before the old level 3 role leaves it, the slot keeps 4 and is not zeroed.
    const bool taken = std::any_of(m_listCompose.begin(), m_listCompose.end(), [&](auto& r) {
        RoleCompose* other = r.Get();
        return other && other->nIndex == compose->nIndex;
    });
    std::vector<int>& slots = Slots();
    if (!taken && compose->nIndex >= 0 && compose->nIndex < static_cast<int>(slots.size()))
        slots[static_cast<size_t>(compose->nIndex)] = 0;
    return true;
}

bool PlayerManager::ClearAllRoleCompose() {
    // With the roster empty, a later RemoveRoleCompose for one of these roles finds nothing and so
    // cannot zero its slot.
    m_listCompose.clear();
    engine::Node* field = tranComposeArea.Get();
    engine::Scene* scene = field ? field->GetScene() : nullptr;
    // The loop below needs immediate destruction: it takes child 0 until none is left, and the
    // count has to fall on each pass.
    if (!field || !scene) return true;
    while (field->ChildCount() > 0) scene->DestroyImmediate(field->Child(0));
    return true;
}

bool PlayerManager::CheckRoleIsHaveSpare() const {
    return static_cast<int>(m_listCompose.size()) < Constants::NumberSyntheticPerson;
}

bool PlayerManager::CheckMinSpare() const {
    return static_cast<int>(m_listCompose.size()) < Constants::NumberSyntheticPerson - 5;
}

}  // namespace game
