#pragma once
// What the fight state and the battle camera ask of the battle roster, as a narrow interface:
// make the two sides, relay start, end and commands, answer who is left, and read a combatant's
// few facts (its node, side, hit points). The game wiring installs the roster behind it; unit
// tests install a fake, so the fight's rules are tested without models or navigation.
// Combatants stay opaque here: the roster owns them, this side only passes them back.
#include <glm/vec3.hpp>
#include <vector>

#include "game/tables/TableRecords.h"

namespace engine {
class Node;
}

namespace game {

class Charactor;

class FightRoster {
public:
    virtual ~FightRoster() = default;

    // --- the two sides (the roster places them and keeps them in creation order)
    virtual Charactor* CreateEnemy(const RoleInfo& info, int scaleType, const glm::vec3& pos) = 0;
    virtual Charactor* CreateHero(const RoleInfo& info, int scaleType) = 0;
    virtual Charactor* CreatePartner(const RoleInfo& info, int scaleType, const glm::vec3& pos) = 0;
    virtual std::vector<Charactor*> Squad() const = 0;  // hero first, then the partners
    virtual std::vector<Charactor*> Enemies() const = 0;
    virtual void ClearAllCharactor() = 0;

    // --- relays to every combatant
    virtual void StartLevelGame() = 0;
    virtual void EndLevelGame() = 0;
    virtual void StartForwardOrBackoff(bool forward) = 0;  // the squad only

    // --- who is left (a dying combatant counts until its death animation removes it)
    virtual bool CheckAliveCharactor() const = 0;     // both sides have someone
    virtual bool CheckEnemyDeath() const = 0;         // no enemy left
    virtual bool CheckHeroDeath() const = 0;          // no squad member left
    virtual Charactor* GetFollowPartner() const = 0;  // first living squad member, or null

    // --- a combatant's facts
    virtual engine::Node* NodeOf(const Charactor* c) const = 0;
    virtual bool IsEnemy(const Charactor* c) const = 0;
    virtual bool IsDead(const Charactor* c) const = 0;
    virtual float CurHp(const Charactor* c) const = 0;  // mantissa in the combatant's own unit
    // How far above its node the combatant's hit-point bar floats (world units).
    virtual float BarHeight(const Charactor*) const { return 4.0f; }
    // The "run" bool of the combatant's animation controller (the entry march).
    virtual void SetRun(Charactor* c, bool run) = 0;
    // Whether the combatants walk the route's navigation world (the game's roster; a stand-in
    // may not): on a route with no road such a battle could never end, so it is not begun.
    virtual bool WalksTheRoute() const { return true; }
};

// The installed roster, or null before the wiring installed one (nothing is fought then).
FightRoster* GetFightRoster();
// Not owned; null uninstalls.
void SetFightRoster(FightRoster* roster);

}  // namespace game
