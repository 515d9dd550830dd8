/*
 * Gives the fight state and the camera their access to the battle by passing calls on to the
 * BattleRoster singleton. It keeps no combatants of its own, so each answer reflects the lists at
 * that moment. Queries about a single combatant accept null and return a neutral value, which
 * spares callers a check of their own.
 */
#include "game/battle/BattleRosterLink.h"

#include "engine/anim/Animator.h"
#include "game/battle/BattleRoster.h"
#include "game/battle/Charactor.h"

namespace game {
namespace {

BattleRoster& Roster() { return BattleRoster::Instance(); }

// Returns plain pointers for immediate use; they do not keep a combatant alive, so a caller should
// ask again rather than store them. Dying members are included.
std::vector<Charactor*> Present(const std::vector<engine::Weak<Charactor>>& list) {
    std::vector<Charactor*> out;
    for (const auto& weak : list)
        if (Charactor* c = weak.Get()) out.push_back(c);
    return out;
}

}  // namespace

Charactor* BattleRosterLink::CreateEnemy(const RoleInfo& info, int scaleType, const glm::vec3& pos) {
    return Roster().CreateEnemy(info, scaleType, pos);
}
Charactor* BattleRosterLink::CreateHero(const RoleInfo& info, int scaleType) {
    return Roster().CreateHero(info, scaleType);
}
Charactor* BattleRosterLink::CreatePartner(const RoleInfo& info, int scaleType, const glm::vec3& pos) {
    return Roster().CreatePartner(info, scaleType, pos);
}
std::vector<Charactor*> BattleRosterLink::Squad() const { return Present(Roster().listPartner); }
std::vector<Charactor*> BattleRosterLink::Enemies() const { return Present(Roster().listEnemy); }
void BattleRosterLink::ClearAllCharactor() { Roster().ClearAllCharactor(); }
void BattleRosterLink::StartLevelGame() { Roster().StartLevelGame(); }
void BattleRosterLink::EndLevelGame() { Roster().EndLevelGame(); }
void BattleRosterLink::StartForwardOrBackoff(bool forward) { Roster().StartForwardOrBackoff(forward); }
bool BattleRosterLink::CheckAliveCharactor() const { return Roster().CheckAliveCharactor(); }
bool BattleRosterLink::CheckEnemyDeath() const { return Roster().CheckEnemyDeath(); }
bool BattleRosterLink::CheckHeroDeath() const { return Roster().CheckHeroDeath(); }
Charactor* BattleRosterLink::GetFollowPartner() const { return Roster().GetFollowPartner(); }
engine::Node* BattleRosterLink::NodeOf(const Charactor* c) const { return c ? c->GetNode() : nullptr; }

// As the bar places itself over its combatant.
float BattleRosterLink::BarHeight(const Charactor* c) const {
    // Scale type 1 gives 2 * 1 + 2 = 4 units, and type 3 gives 8.
    return c ? 2.0f * static_cast<float>(c->ScaleType()) + 2.0f : 0.0f;
}
bool BattleRosterLink::IsEnemy(const Charactor* c) const { return c && c->curGroupType() == EM_GroupType::Enemy; }
// Null counts as dead, so a combatant that is gone and one that is dying get the same answer,
// whereas IsEnemy says false for null.
bool BattleRosterLink::IsDead(const Charactor* c) const { return !c || c->bIsDeath(); }
float BattleRosterLink::CurHp(const Charactor* c) const { return c ? c->fCurHp : 0.0f; }
void BattleRosterLink::SetRun(Charactor* c, bool run) {
    // One test covers both a null combatant and one without an animator; either way nothing
    // happens.
    if (engine::Animator* anim = c ? c->Anim() : nullptr) anim->SetBool("run", run);
}

}  // namespace game
