/*
 * Builds the combatants of a battle, files them in a squad list and an enemy list, and answers the
 * fight's questions from those lists. InitFight must run first, because every Create call hangs
 * its node under one of the two roots and gives null without it. A created combatant stays listed,
 * even while dying, until RemoveCharactor or ClearAllCharactor takes it out, so the win and loss
 * checks only look for empty lists. The lists hold weak references, so loops that call into
 * combatants first copy the pointers that still resolve.
 */
#include "game/battle/BattleRoster.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/battle/AnimationEvent.h"
#include "game/battle/CHelperTargeting.h"
#include "game/battle/Charactor.h"
#include "game/core/CHelperRes.h"
#include "game/core/KeyValueUpdate.h"
#include "game/core/MessageCenter.h"
#include "game/core/MessageType.h"
#include "game/core/Singleton.h"
#include "game/player/CHelperEconomy.h"
#include "game/tables/Constants.h"

namespace game {

BattleRoster& BattleRoster::Instance() { return Singleton<BattleRoster>::Instance(); }

namespace {
// The squad is made this far behind the route's start and walks in.
constexpr float kSquadBehind = -15.0f;

// A model under `parent`; an empty stand-in when its template cannot be loaded (the loader has
// named the path), so the battle still runs.
engine::Node* CreateBattleModel(const std::string& path, engine::Node* parent) {
    // Callers scale the result and add components to it without a null check, so a failed load has
    // to yield a node as well.
    if (engine::Node* model = CHelper::CreatePrefabByPath(path, parent)) return model;
    engine::Log::Error("battle: model \"" + path + "\" cannot be loaded; the combatant fights unseen");
    return parent->AddChild(path);
}

// Filters out only references that no longer resolve; a dying combatant is still included. The
// copy lets the caller loop on safely in form even if a call changes the list itself.
std::vector<Charactor*> Living(const std::vector<engine::Weak<Charactor>>& list) {
    std::vector<Charactor*> out;
    for (const auto& weak : list)
        if (Charactor* c = weak.Get()) out.push_back(c);
    return out;
}

// Matches by the pointer the reference yields, so cha must not be null: a null would match every
// reference that has expired.
void Erase(std::vector<engine::Weak<Charactor>>& list, Charactor* cha) {
    list.erase(
        std::remove_if(list.begin(), list.end(), [cha](const engine::Weak<Charactor>& w) { return w.Get() == cha; }),
        list.end());
}
}  // namespace

// Without a current scene both roots stay unset. A second call would make a new pair and point
// later creations at it, leaving the first pair in the scene.
void BattleRoster::InitFight() {
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) return;
    engine::Node* partner = scene->CreateNode("Partner");
    partner->SetPosition(glm::vec3(0.0f));
    tranPartner = partner;
    engine::Node* enemy = scene->CreateNode("Enemy");
    enemy->SetPosition(glm::vec3(0.0f));
    tranEnemy = enemy;
}

// The hero ignores pos, since its starting place is fixed.
Charactor* BattleRoster::CreateRole(const RoleInfo& info, EM_GroupType group, int scaleType, const glm::vec3& pos) {
    switch (group) {
        case EM_GroupType::Hero: return CreateHero(info, scaleType);
        case EM_GroupType::Partner: return CreatePartner(info, scaleType, pos);
        case EM_GroupType::Enemy: return CreateEnemy(info, scaleType, pos);
        default: return nullptr;
    }
}

Charactor* BattleRoster::CreateHero(const RoleInfo& info, int scaletype) {
    engine::Node* root = tranPartner.Get();
    if (!root) return nullptr;
    engine::Node* node = root->AddChild("Hero");
    engine::Node* model = CreateBattleModel(Constants::Path_Role_Hero, node);
    model->SetLocalScale(glm::vec3(2.0f));
    node->SetLocalPosition(glm::vec3(0.0f, 0.0f, kSquadBehind));
    // Charactor goes on the node above the model, and before the relay, because AnimationEvent
    // looks for it on its own node or a parent.
    Charactor* cha = node->AddComponent<Charactor>();
    cha->Init(info, EM_GroupType::Hero, scaletype);
    model->AddComponent<AnimationEvent>();
    AddPartner(cha);
    return cha;
}

Charactor* BattleRoster::CreatePartner(const RoleInfo& info, int scaletype, const glm::vec3& pos) {
    engine::Node* root = tranPartner.Get();
    if (!root) return nullptr;
    // The hero already counts in the list, so with it present the first partner is named "1".
    engine::Node* node = root->AddChild(std::to_string(listPartner.size()));
    engine::Node* model = CreateBattleModel(info.strModel, node);
    model->SetLocalScale(glm::vec3(info.fBattleScale));
    // The offset is added to the formation place: a partner given z = 4 starts at z = -11.
    node->SetLocalPosition(pos + glm::vec3(0.0f, 0.0f, kSquadBehind));
    Charactor* cha = node->AddComponent<Charactor>();
    cha->Init(info, EM_GroupType::Partner, scaletype);
    model->AddComponent<AnimationEvent>();
    AddPartner(cha);
    return cha;
}

Charactor* BattleRoster::CreateEnemy(const RoleInfo& info, int scaletype, const glm::vec3& pos) {
    engine::Node* root = tranEnemy.Get();
    if (!root) return nullptr;
    // Names can repeat: with enemies "0", "1" and "2", removing one brings the size to 2, and the
    // next is "2" again.
    engine::Node* node = root->AddChild(std::to_string(listEnemy.size()));
    engine::Node* model = CreateBattleModel(info.strModel, node);
    // The size for the enemy's type multiplies the model's own scale, so 1.5 and 2 would give 3.
    model->SetLocalScale(glm::vec3(CHelper::GetBattleTypeSize(scaletype) * info.fBattleScale));
    node->SetLocalPosition(pos);
    Charactor* cha = node->AddComponent<Charactor>();
    cha->Init(info, EM_GroupType::Enemy, scaletype);
    model->AddComponent<AnimationEvent>();
    AddEnemy(cha);
    return cha;
}

void BattleRoster::AddCharactor(Charactor* cha, EM_GroupType type) {
    if (type == EM_GroupType::Hero || type == EM_GroupType::Partner)
        AddPartner(cha);
    else if (type == EM_GroupType::Enemy)
        AddEnemy(cha);
}

void BattleRoster::AddPartner(Charactor* cha) { listPartner.emplace_back(cha); }

void BattleRoster::AddEnemy(Charactor* cha) { listEnemy.emplace_back(cha); }

void BattleRoster::RemoveCharactor(Charactor* cha) {
    if (!cha) return;
    if (cha->curGroupType() == EM_GroupType::Enemy)
        RemoveEnemy(cha);
    else
        RemovePartner(cha);
    // Sent after the list has shrunk, so a listener asking CheckEnemyDeath no longer counts this
    // combatant. The pointer it carries belongs to one already told to destroy itself.
    MessageCenter::SendMessage(MessageType::Level_Role_Death, KeyValueUpdate(MessageType::Level_Role_Death, cha));
}

void BattleRoster::RemovePartner(Charactor* cha) {
    // Erased before the teardown, while the reference can still be matched to cha.
    Erase(listPartner, cha);
    cha->DestroySelf();
}

void BattleRoster::RemoveEnemy(Charactor* cha) {
    Erase(listEnemy, cha);
    cha->DestroySelf();
}

// Skips members that are dying but still listed, so the result moves on to the next one before the
// removal happens.
Charactor* BattleRoster::GetFollowPartner() const {
    for (const auto& weak : listPartner)
        if (Charactor* c = weak.Get(); c && !c->bIsDeath()) return c;
    return nullptr;
}

// Unlike RemoveCharactor, this sends no death message, so clearing a battle does not read as a
// series of kills.
void BattleRoster::ClearAllCharactor() {
    for (Charactor* c : Living(listPartner)) c->DestroySelf();
    for (Charactor* c : Living(listEnemy)) c->DestroySelf();
    listPartner.clear();
    listEnemy.clear();
}

void BattleRoster::StartLevelGame() {
    for (Charactor* c : Living(listPartner)) c->StartGame();
    for (Charactor* c : Living(listEnemy)) c->StartGame();
}

void BattleRoster::EndLevelGame() {
    for (Charactor* c : Living(listPartner)) c->EndGame();
    for (Charactor* c : Living(listEnemy)) c->EndGame();
}

void BattleRoster::StartForwardOrBackoff(bool forward) {
    for (Charactor* c : Living(listPartner)) c->StartForwardOrBackoff(forward);
}

bool BattleRoster::CheckAliveCharactor() const { return !listPartner.empty() && !listEnemy.empty(); }

// Also true before the first enemy is created, so the answer means something only once the enemies
// are in.
bool BattleRoster::CheckEnemyDeath() const { return listEnemy.empty(); }

bool BattleRoster::CheckHeroDeath() const { return listPartner.empty(); }

// Hero gets null although it stands in the squad's list; a search on its behalf has to pass
// Partner.
const std::vector<engine::Weak<Charactor>>* BattleRoster::FindAllEnemys(EM_GroupType type) const {
    if (type == EM_GroupType::Enemy) return &listPartner;
    if (type == EM_GroupType::Partner) return &listEnemy;
    return nullptr;
}

Charactor* BattleRoster::FindEnemyNearest(EM_GroupType type, const glm::vec3& pos) const {
    const std::vector<engine::Weak<Charactor>>* opponents = FindAllEnemys(type);
    return opponents ? CHelper::FindEnemyNearest(*opponents, pos) : nullptr;
}

}  // namespace game
