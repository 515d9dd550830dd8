#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "game/battle/AIState.h"
#include "tests/game/battle/BattleTestWorld.h"

namespace game::test {
namespace {

class CombatAI : public BattleTest {
protected:
    // Runs `seconds` and records when a new damage text appeared.
    std::vector<float> BlowTimes(float seconds) {
        std::vector<float> at;
        size_t seen = Texts().size();
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
            world->Frame(1.0f / 60.0f);
            if (Texts().size() > seen) at.push_back(t);
            seen = Texts().size();
        }
        return at;
    }
    static float Z(Charactor* c) { return c->GetNode()->Position().z; }
};

TEST_F(CombatAI, StrikeTiming) {
    struct Case {
        const char* what;
        EM_GroupType attacker;
        float gap;      // how far apart they start (the defender stands still)
        float firstBy;  // the first blow lands by then
        float period;   // then one every this many seconds
    };
    // The attack clip lasts 0.6 s and lands its blow at 0.3 s; the attack interval is 1 s.
    const Case cases[] = {
        // Arriving at a run strikes at once: the walk (about 0.7 s) plus the swing.
        {"squad member arriving at a run", EM_GroupType::Partner, 9.0f, 1.5f, 1.0f},
        // Standing in reach it strikes at once, then every interval (its timer runs through the clip).
        {"squad member standing in reach", EM_GroupType::Partner, 2.5f, 0.6f, 1.0f},
        // An enemy waits its interval after the clip ends: 0.6 + 1.
        {"enemy standing in reach", EM_GroupType::Enemy, 2.5f, 2.8f, 1.6f},
    };
    for (const Case& c : cases) {
        Roster().ClearAllCharactor();
        Run(1.1f);
        Texts().clear();
        const bool squad = c.attacker != EM_GroupType::Enemy;
        // The defender is too tough to die and never fights back.
        // A partner made at z 15 stands at z 0 (the squad is made 15 behind).
        Charactor* defender = squad ? Roster().CreateEnemy(Role(1e6f, 1, 0, 1), 1, {0, 0, c.gap})
                                    : Roster().CreatePartner(Role(1e6f, 1, 0, 1), 1, {0, 0, 15});
        Charactor* attacker = squad ? Roster().CreatePartner(Role(100, 1, 5, 1), 1, {0, 0, 15})
                                    : Roster().CreateEnemy(Role(100, 1, 5, 1), 1, {0, 0, c.gap});
        attacker->StartGame();
        std::vector<float> blows = BlowTimes(6.0f);
        ASSERT_GE(blows.size(), 3u) << c.what;
        EXPECT_LE(blows[0], c.firstBy) << c.what;
        for (size_t i = 1; i < blows.size(); ++i)
            EXPECT_NEAR(blows[i] - blows[i - 1], c.period, 0.1f) << c.what << " blow " << i;
        EXPECT_LE(glm::distance(attacker->GetNode()->Position(), defender->GetNode()->Position()),
                  attacker->fAtkDistance);
    }
}

TEST_F(CombatAI, AnEnemyOnAlertProbesTenUnitsAroundItself) {
    Charactor* enemy = Roster().CreateEnemy(Role(100, 1, 5, 1), 1, {0, 0, 30});
    Charactor* partner = Roster().CreatePartner(Role(100, 1, 5, 1), 1, {0, 0, 0});  // at z -15: 45 away
    enemy->StartGame();
    EXPECT_EQ(enemy->em_NPCState, EM_NPCState::Alert);
    Run(5.0f);
    EXPECT_EQ(enemy->em_NPCState, EM_NPCState::Alert);
    EXPECT_GT(enemy->AI()->fTimer, 0.0f);
    EXPECT_LE(enemy->AI()->fTimer, 2.0f);
    // Within 10 it is found at the next probe (at most 2 s later) and hunted.
    partner->GetNode()->SetPosition({0, 0, 22});
    Run(2.1f);
    EXPECT_EQ(enemy->em_NPCState, EM_NPCState::Attack);
    EXPECT_EQ(enemy->AI()->Target(), partner);
}

TEST_F(CombatAI, TheSquadMarchesOnWithNoEnemyNear) {
    Charactor* hero = Roster().CreateHero(Role(100, 1, 5, 1), 1);
    Roster().CreateEnemy(Role(100, 1, 5, 1), 1, {0, 0, 200});
    hero->StartGame();
    EXPECT_EQ(hero->em_NPCState, EM_NPCState::Forward);
    Run(2.0f);
    // Seven units a second along +z from z -15.
    EXPECT_NEAR(Z(hero), -15.0f + 14.0f, 1.0f);
    ASSERT_TRUE(hero->Agent()->Enabled());
    EXPECT_NEAR(hero->Agent()->Destination().z, Z(hero) + 10.0f, 0.3f);
}

TEST_F(CombatAI, BackoffWalksToTheStartAndStrikesNoMore) {
    Charactor* partner = Roster().CreatePartner(Role(1e6f, 1, 5, 1), 1, {0, 0, 15});
    Charactor* enemy = Roster().CreateEnemy(Role(1e6f, 1, 5, 1), 1, {0, 0, 2.5f});
    Roster().StartLevelGame();
    Run(1.5f);
    ASSERT_FALSE(Texts().empty());
    Roster().StartForwardOrBackoff(false);
    EXPECT_EQ(partner->em_NPCState, EM_NPCState::Backoff);
    EXPECT_NE(enemy->em_NPCState, EM_NPCState::Backoff) << "commands are for the squad only";
    Run(0.7f);  // a swing already under way may still land
    Texts().clear();
    Run(8.0f);
    for (const Text& t : Texts()) EXPECT_EQ(t.type, 6) << "after backoff only the enemy strikes";
    EXPECT_NEAR(Z(partner), -20.0f, 4.0f) << "at the start, or held by the enemy that hunts it";
    // Forward again: it fights on.
    Roster().StartForwardOrBackoff(true);
    EXPECT_EQ(partner->em_NPCState, EM_NPCState::Forward);
}

TEST_F(CombatAI, WithTheSquadGoneEnemiesStandDown) {
    Charactor* partner = Roster().CreatePartner(Role(5, 1, 0, 1), 1, {0, 0, 15});
    Charactor* a = Roster().CreateEnemy(Role(100, 1, 50, 1), 1, {-2, 0, 3});
    Charactor* b = Roster().CreateEnemy(Role(100, 1, 50, 1), 1, {2, 0, 3});
    Roster().StartLevelGame();
    RunUntil([&] { return Roster().CheckHeroDeath(); }, 10.0f);
    ASSERT_TRUE(Roster().CheckHeroDeath());
    (void)partner;
    Run(0.5f);
    for (Charactor* e : {a, b}) {
        EXPECT_EQ(e->em_NPCState, EM_NPCState::Default);
        EXPECT_FALSE(e->Anim()->GetBool("run"));
    }
}

TEST_F(CombatAI, EqualDistancesGoToTheFirstFound) {
    Charactor* hero = Roster().CreateHero(Role(100, 1, 5, 1), 1);  // at (0, 0, -15)
    Charactor* left = Roster().CreateEnemy(Role(100, 1, 5, 1), 1, {-3, 0, -10});
    Roster().CreateEnemy(Role(100, 1, 5, 1), 1, {3, 0, -10});
    hero->StartGame();
    world->Frame();
    EXPECT_EQ(hero->AI()->Target(), left);
}

}  // namespace
}  // namespace game::test
