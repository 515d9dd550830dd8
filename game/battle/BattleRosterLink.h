#pragma once
// The fight state's and the camera's view of the battle roster: the FightRoster interface on
// BattleRoster. The game wiring installs one for the whole run.
#include "game/world/FightRoster.h"

namespace game {

class BattleRosterLink : public FightRoster {
public:
    Charactor* CreateEnemy(const RoleInfo& info, int scaleType, const glm::vec3& pos) override;
    Charactor* CreateHero(const RoleInfo& info, int scaleType) override;
    Charactor* CreatePartner(const RoleInfo& info, int scaleType, const glm::vec3& pos) override;
    std::vector<Charactor*> Squad() const override;
    std::vector<Charactor*> Enemies() const override;
    void ClearAllCharactor() override;
    void StartLevelGame() override;
    void EndLevelGame() override;
    void StartForwardOrBackoff(bool forward) override;
    bool CheckAliveCharactor() const override;
    bool CheckEnemyDeath() const override;
    bool CheckHeroDeath() const override;
    Charactor* GetFollowPartner() const override;
    engine::Node* NodeOf(const Charactor* c) const override;
    bool IsEnemy(const Charactor* c) const override;
    bool IsDead(const Charactor* c) const override;
    float CurHp(const Charactor* c) const override;
    float BarHeight(const Charactor* c) const override;
    void SetRun(Charactor* c, bool run) override;
};

}  // namespace game
