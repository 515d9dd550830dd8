#pragma once
// The battle's roster: the squad and the enemies of one battle under their two roots, their making
// and removal, the questions the fight state asks, and the relays to every combatant. The fight
// state and the camera reach it through FightRoster (BattleRosterLink); the combatants and their AI
// call it directly.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Object.h"
#include "game/battle/BattleTypes.h"
#include "game/tables/TableRecords.h"

namespace engine {
class Node;
}

namespace game {

class Charactor;

class BattleRoster {
public:
    static BattleRoster& Instance();

    engine::Weak<engine::Node> tranPartner;            // root "Partner" of the squad, at the origin
    engine::Weak<engine::Node> tranEnemy;              // root "Enemy" of the enemies, at the origin
    std::vector<engine::Weak<Charactor>> listPartner;  // the hero first, then partners, in creation order
    std::vector<engine::Weak<Charactor>> listEnemy;    // enemies in creation order

    // The two battle roots; called once at start-up, after the scene manager's Init.
    void InitFight();
    // By side: CreateHero (pos ignored), CreatePartner or CreateEnemy; null for another side.
    Charactor* CreateRole(const RoleInfo& info, EM_GroupType group, int scaleType, const glm::vec3& pos);
    // The hero ("Hero", the fixed hero model at scale 2) 15 behind the route's start.
    Charactor* CreateHero(const RoleInfo& info, int scaletype);
    // A partner named by the squad's size, at pos + (0, 0, -15).
    Charactor* CreatePartner(const RoleInfo& info, int scaletype, const glm::vec3& pos);
    // An enemy named by the enemies' count, at pos, scaled by its type.
    Charactor* CreateEnemy(const RoleInfo& info, int scaletype, const glm::vec3& pos);
    void AddCharactor(Charactor* cha, EM_GroupType type);
    void AddPartner(Charactor* cha);
    void AddEnemy(Charactor* cha);
    // Out of its list and torn down; then "Level_Enemy_Death" with the combatant, whatever its side.
    void RemoveCharactor(Charactor* cha);
    void RemovePartner(Charactor* cha);
    void RemoveEnemy(Charactor* cha);
    // The first living member of the squad (hero first), or null: the camera follows it.
    Charactor* GetFollowPartner() const;
    // Tears every combatant down and empties both lists.
    void ClearAllCharactor();
    void StartLevelGame();
    void EndLevelGame();
    // Forward or backoff, to the squad only.
    void StartForwardOrBackoff(bool forward);
    // Both sides still have someone.
    bool CheckAliveCharactor() const;
    bool CheckEnemyDeath() const;
    // The whole squad is gone (not only the hero).
    bool CheckHeroDeath() const;
    // The opponents of `type`: the squad for Enemy, the enemies for Partner, null otherwise.
    const std::vector<engine::Weak<Charactor>>* FindAllEnemys(EM_GroupType type) const;
    // The opponent of `type` nearest to pos, dying ones included; null for Hero or None.
    Charactor* FindEnemyNearest(EM_GroupType type, const glm::vec3& pos) const;
};

}  // namespace game
