/*
 * Drives the real roster through creation, queries, commands and removal, then checks the lists,
 * nodes and messages it leaves behind. Combatants are made through the roster singleton and held
 * here as raw pointers, while the roster's lists hold weak references. Hits go straight to a
 * combatant and removals straight to the roster, so each test decides when a dying combatant
 * leaves its list. The fixture counts the removal messages in deaths and keeps the last sender in
 * lastRemoved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/nav/NavWorld.h"
#include "game/battle/AIState.h"
#include "tests/game/battle/BattleTestWorld.h"

namespace game::test {
namespace {

// Each weak reference is tested before use, so a destroyed combatant turns up as "(gone)" in a
// failed comparison instead of being dereferenced.
std::vector<std::string> Names(const std::vector<engine::Weak<Charactor>>& list) {
    std::vector<std::string> out;
    for (const auto& c : list) out.push_back(c.Get() ? c->GetNode()->Name() : "(gone)");
    return out;
}

TEST_F(BattleTest, TheRosterMakesAndOrdersBothSides) {
    Charactor* hero = Roster().CreateRole(Role(10, 1, 1, 1), EM_GroupType::Hero, 1, {5, 5, 5});
    Roster().CreatePartner(Role(10, 1, 1, 1), 1, {-2, 0, -2});
    Roster().CreatePartner(Role(10, 1, 1, 1), 1, {2, 0, -2});
    Roster().CreateEnemy(Role(10, 1, 1, 1), 2, {3, 0, 24});
    // A group without a side yields null and adds nothing; the two list checks that follow would
    // show a stray entry.
    EXPECT_EQ(Roster().CreateRole(Role(10, 1, 1, 1), EM_GroupType::None, 1, {}), nullptr);
    // Apart from the hero, a node's name equals its index in its own list: the hero fills slot 0,
    // so the partners are "1" and "2", while the enemies start at "0".
    EXPECT_EQ(Names(Roster().listPartner), (std::vector<std::string>{"Hero", "1", "2"}));
    EXPECT_EQ(Names(Roster().listEnemy), std::vector<std::string>{"0"});
    // The hero ignores the position it is given; partners stand 15 behind theirs.
    EXPECT_EQ(hero->GetNode()->Position(), glm::vec3(0, 0, -15));
    EXPECT_EQ(hero->GetNode()->Child(0)->LocalScale(), glm::vec3(2.0f));
    EXPECT_EQ(Roster().listPartner[2]->GetNode()->Position(), glm::vec3(2, 0, -17));
    Charactor* enemy = Roster().listEnemy[0].Get();
    EXPECT_EQ(enemy->GetNode()->Position(), glm::vec3(3, 0, 24));
    EXPECT_EQ(enemy->GetNode()->Child(0)->LocalScale(), glm::vec3(2.0f));  // type 2 is twice the size
    EXPECT_NEAR(enemy->GetNode()->Forward().z, -1.0f, 1e-4f) << "enemies face the squad";
    EXPECT_EQ(enemy->GetNode()->Parent()->Name(), "Enemy");
    EXPECT_EQ(hero->GetNode()->Parent()->Name(), "Partner");
}

TEST_F(BattleTest, TheRosterAnswersTheFightStatesQuestions) {
    Charactor* hero = Roster().CreateHero(Role(10, 1, 1, 1), 1);
    Charactor* partner = Roster().CreatePartner(Role(10, 1, 1, 1), 1, {0, 0, 10});  // at z -5
    Charactor* near = Roster().CreateEnemy(Role(10, 1, 1, 1), 1, {0, 0, 5});
    Roster().CreateEnemy(Role(10, 1, 1, 1), 1, {0, 0, 30});
    EXPECT_TRUE(Roster().CheckAliveCharactor());
    EXPECT_EQ(Roster().GetFollowPartner(), hero);
    // The group names the side that is searched, not the side that asks: of the enemies at z 5 and
    // z 30, the first is nearer to the origin.
    EXPECT_EQ(Roster().FindEnemyNearest(EM_GroupType::Partner, {0, 0, 0}), near);
    // The hero stands at z -15 and the partner at z -5, so 5 beats 15.
    EXPECT_EQ(Roster().FindEnemyNearest(EM_GroupType::Enemy, {0, 0, 0}), partner);
    // The hero is kept in the partner list; asking for its own group finds nothing.
    EXPECT_EQ(Roster().FindEnemyNearest(EM_GroupType::Hero, {0, 0, 0}), nullptr);
    EXPECT_EQ(Roster().FindAllEnemys(EM_GroupType::Hero), nullptr);
    // A dead hero is skipped by the camera but counts in its list until it is removed; the list
    // search still finds a dying combatant.
    hero->TakeDamage(100, 1);
    EXPECT_EQ(Roster().GetFollowPartner(), partner);
    // Measured from the hero's own spot its distance is 0 against 10 for the partner, so only a
    // search that ignored the dying could return the partner.
    EXPECT_EQ(Roster().FindEnemyNearest(EM_GroupType::Enemy, {0, 0, -15}), hero);
    Roster().RemoveCharactor(hero);
    EXPECT_FALSE(Roster().CheckHeroDeath()) << "a partner still lives";
    // No frame has run since the removal, so the message must have arrived inside the call.
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(lastRemoved, hero);
    partner->TakeDamage(100, 1);
    EXPECT_EQ(Roster().GetFollowPartner(), nullptr);
    Roster().RemoveCharactor(partner);
    EXPECT_TRUE(Roster().CheckHeroDeath());
    EXPECT_FALSE(Roster().CheckAliveCharactor());
    EXPECT_FALSE(Roster().CheckEnemyDeath());
    // Removing one that is no longer in its list still tears it down and still tells the state.
    Roster().RemoveCharactor(partner);
    EXPECT_EQ(deaths, 3);
    EXPECT_TRUE(partner->IsTornDown());
}

TEST_F(BattleTest, StartEndAndCommandsReachTheRightSides) {
    Charactor* hero = Roster().CreateHero(Role(10, 1, 1, 1), 1);
    Charactor* enemy = Roster().CreateEnemy(Role(10, 1, 1, 1), 1, {0, 0, 60});
    // No frame runs until the roster is cleared, so these states come from the calls themselves
    // and not from the AI.
    Roster().StartLevelGame();
    EXPECT_TRUE(hero->bIsUpdate);
    EXPECT_TRUE(enemy->bIsUpdate);
    EXPECT_EQ(enemy->em_NPCState, EM_NPCState::Alert);
    Roster().StartForwardOrBackoff(false);
    EXPECT_EQ(hero->em_NPCState, EM_NPCState::Backoff);
    EXPECT_EQ(enemy->em_NPCState, EM_NPCState::Alert);
    Roster().EndLevelGame();
    EXPECT_FALSE(hero->bIsUpdate);
    EXPECT_FALSE(enemy->bIsUpdate);
    EXPECT_EQ(hero->em_NPCState, EM_NPCState::Default);
    EXPECT_EQ(enemy->em_NPCState, EM_NPCState::Default);
    Roster().ClearAllCharactor();
    EXPECT_TRUE(Roster().listPartner.empty());
    EXPECT_TRUE(Roster().listEnemy.empty());
    EXPECT_TRUE(hero->IsTornDown());
    // Torn-down nodes go a second later; their agents must have left the crowd by then.
    Run(1.1f);
    EXPECT_EQ(engine::NavWorld::Instance().CrowdCount(), 0);
}

}  // namespace
}  // namespace game::test
