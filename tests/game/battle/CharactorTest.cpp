/*
 * Checks single combatants rather than whole fights: the attributes they get when made, what a hit
 * does to their hit points, texts, sounds and bars, and how a death ends. The tests make
 * combatants through Roster(), act on them directly with calls such as TakeDamage, and read the
 * result from the combatant or from the fixture's Texts(), Sounds(), Bars() and death count.
 * Removal takes game time, so the death tests run frames before they look at the lists again.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/battle/AIState.h"
#include "game/battle/AnimationEvent.h"
#include "game/ui/UIHudBar.h"
#include "tests/game/battle/BattleTestWorld.h"

namespace game::test {
namespace {

TEST_F(BattleTest, AttributesFromTheRoleTheWeaponsAndTheEnemyType) {
    struct Case {
        const char* what;
        EM_GroupType group;
        int scaleType;
        std::vector<int> weapons;
        float atk;
        int atkLevel;
        // Base hit points, always given in unit 1; the want fields below are what creation must
        // make of the base values, weapons and scale type.
        float hp;
        float wantAtk, wantHp, wantReach;
    };
    const Case cases[] = {
        // The weapons' (2010, 1) is 0.201 at unit 2.
        {"hero at unit 2 with two weapons", EM_GroupType::Hero, 1, {1, 2}, 1.5f, 2, 100, 1.701f, 100, 3},
        {"hero with the sword alone", EM_GroupType::Hero, 1, {1}, 1.5f, 2, 100, 1.7f, 100, 3},
        {"hero at unit 1", EM_GroupType::Hero, 1, {1}, 30, 1, 100, 2030, 100, 3},
        {"a partner gets no weapon", EM_GroupType::Partner, 1, {1}, 30, 1, 100, 30, 100, 3},
        {"an elite enemy", EM_GroupType::Enemy, 2, {1}, 30, 1, 100, 45, 150, 6},
        {"an unlisted type counts 1", EM_GroupType::Enemy, 9, {1}, 30, 1, 100, 30, 100, 3},
    };
    for (const Case& c : cases) {
        // The weapon list must be in place before CreateRole, because the attack is checked
        // straight after creation. The elite row shows the type factors: 30 x 1.5 = 45 attack, 100
        // x 1.5 = 150 hit points, and a reach of 3 x 2 = 6.
        PlayerData::Instance().Data().listWeapon = c.weapons;
        RoleInfo role = Role(c.hp, 1, c.atk, c.atkLevel, 0.8f, 6.5f);
        Charactor* cha = Roster().CreateRole(role, c.group, c.scaleType, {0, 0, 20});
        ASSERT_NE(cha, nullptr) << c.what;
        EXPECT_NEAR(cha->fAtk, c.wantAtk, 1e-3f) << c.what;
        EXPECT_EQ(cha->nAtkLevel, c.atkLevel) << c.what;
        EXPECT_NEAR(cha->fHp, c.wantHp, 1e-3f) << c.what;
        EXPECT_EQ(cha->fCurHp, cha->fHp) << c.what;
        EXPECT_NEAR(cha->fAtkDistance, c.wantReach, 1e-4f) << c.what;
        EXPECT_FLOAT_EQ(cha->fAtkInterval, 0.8f);
        EXPECT_FLOAT_EQ(cha->fSpeed, 6.5f);
        // The agent must stop exactly at the attack reach: stopping farther out would leave the
        // target beyond its blows.
        EXPECT_FLOAT_EQ(cha->Agent()->stoppingDistance, c.wantReach);
        EXPECT_FALSE(cha->Agent()->Enabled()) << "made standing";
        EXPECT_EQ(cha->em_NPCState, EM_NPCState::Default);
    }
}

TEST_F(BattleTest, DamageIsCountedInTheDefendersUnit) {
    struct Case {
        float hp;
        int hpLevel;
        float atk;
        int atkLevel;
        float wantHp;
        const char* text;
    };
    const Case cases[] = {
        {100, 1, 40, 1, 60, "-40"},      {3, 2, 40, 1, 3, "-40"},  // 0.004 rounds to nothing at unit 2: no damage
        {3, 2, 5000, 1, 2.5f, "-5000"},                            // 0.5 at unit 2
        {3, 2, 1.5f, 2, 1.5f, "-1.5万"}, {100, 1, 1, 2, -9900, "-10000"},  // far more than it has
        {2, 3, 1, 2, 2, "-10000"},  // 0.0001 at unit 3 rounds away; shown as gold is, digits up to 10000
        {5, 3, 2.5f, 3, 2.5f, "-2.5亿"},
    };
    for (const Case& c : cases) {
        // No frame runs between cases, so the last text is dropped by hand. Texts() notes what the
        // HUD shows before it returns the list, so the clear covers that too.
        Texts().clear();
        Charactor* enemy = Roster().CreateEnemy(Role(c.hp, c.hpLevel, 1, 1), 1, {0, 0, 20});
        enemy->TakeDamage(c.atk, c.atkLevel);
        // Hit points are not held at zero: 100 at unit 1 hit by 1 at unit 2 is 100 - 10000 =
        // -9900. The text shows the blow as dealt, even when it rounds away to no damage.
        EXPECT_NEAR(enemy->fCurHp, c.wantHp, 1e-3f) << c.text;
        ASSERT_EQ(Texts().size(), 1u);
        EXPECT_EQ(Texts()[0].text, c.text);
        EXPECT_EQ(Texts()[0].type, 5);  // over an enemy
    }
}

TEST_F(BattleTest, AKillingBlowStopsTheCombatantAndASecondHitDoesNothing) {
    Charactor* partner = Roster().CreatePartner(Role(10, 1, 1, 1), 1, {0, 0, 0});
    partner->StartGame();
    partner->TakeDamage(4, 1);
    EXPECT_EQ(Texts().back().type, 6);  // over the squad
    EXPECT_EQ(Sounds(), std::vector<int>{0});
    // 4 and then 6 take exactly the 10 hit points, so reaching zero already counts as death. The
    // killing blow plays its hit sound as well as the death sound.
    partner->TakeDamage(6, 1);
    EXPECT_TRUE(partner->bIsDeath());
    EXPECT_FALSE(partner->bIsUpdate);
    EXPECT_FALSE(partner->Agent()->Enabled());
    EXPECT_EQ(Sounds(), (std::vector<int>{0, 0, 2205}));
    ASSERT_TRUE(partner->Anim());
    EXPECT_TRUE(partner->Anim()->IsTriggerSet("die"));
    const size_t textsBefore = Texts().size();
    // A hit on the dying must leave no trace, neither text nor sound. The sounds are compared
    // before any frame runs, as SoundsStarted requires.
    partner->TakeDamage(6, 1);
    EXPECT_EQ(Texts().size(), textsBefore);
    EXPECT_EQ(Sounds().size(), 3u);
    // It stays in the squad until its death animation ends, then it is removed.
    EXPECT_EQ(Roster().listPartner.size(), 1u);
    Run(1.2f);
    EXPECT_TRUE(Roster().listPartner.empty());
    EXPECT_EQ(deaths, 1);
    // Only the address is compared: the combatant has been removed by now and must not be used
    // through this pointer.
    EXPECT_EQ(lastRemoved, partner);
}

TEST_F(BattleTest, HitPointBarsForTheHeroAndEnemiesOnly) {
    Charactor* hero = Roster().CreateHero(Role(10, 1, 1, 1), 1);
    Charactor* partner = Roster().CreatePartner(Role(10, 1, 1, 1), 1, {2, 0, 0});
    Charactor* enemy = Roster().CreateEnemy(Role(10, 1, 1, 1), 1, {0, 0, 20});
    EXPECT_EQ(Bars().size(), 2u);
    // Bars() lists the oldest first, so the order of creation, hero then enemy, is part of the
    // check.
    EXPECT_EQ(Bars(), (std::vector<UIHudBar*>{hero->HpBar(), enemy->HpBar()}));
    EXPECT_EQ(partner->HpBar(), nullptr);
}

TEST_F(BattleTest, ABarStaysHiddenUntilItsCombatantIsFirstHit) {
    Charactor* hero = Roster().CreateHero(Role(100, 1, 1, 1), 1);
    Charactor* enemy = Roster().CreateEnemy(Role(100, 1, 1, 1), 1, {0, 0, 20});
    std::vector<engine::Node*> bars;
    // The nodes are kept in creation order: index 0 is the hero's bar, index 1 the enemy's.
    // StartGame is not called, so the two do not fight and the only hits are the ones made below.
    for (UIHudBar* bar : Bars()) bars.push_back(bar->GetNode());
    ASSERT_EQ(bars.size(), 2u);
    Run(0.5f);  // a bar's own frame update must not bring it back before the hit
    EXPECT_FALSE(bars[0]->ActiveSelf());
    EXPECT_FALSE(bars[1]->ActiveSelf());

    enemy->TakeDamage(10, 1);
    EXPECT_FALSE(bars[0]->ActiveSelf()) << "the hero was not hit";
    EXPECT_TRUE(bars[1]->ActiveSelf());
    hero->TakeDamage(10, 1);
    EXPECT_TRUE(bars[0]->ActiveSelf());
}

TEST_F(BattleTest, TheHeroCarriesItsWeaponOnTheBindNode) {
    struct Case {
        int weapon;
        bool carried;
    };
    // Weapon 2 is in the fixture's weapon table and 99 is not. An unknown id must still give a
    // hero, only with no weapon model.
    for (Case c : {Case{2, true}, Case{99, false}}) {
        PlayerData::Instance().Data().nWeapon = c.weapon;
        Charactor* hero = Roster().CreateHero(Role(10, 1, 1, 1), 1);
        engine::Node* weapon = hero->WeaponModel();
        EXPECT_EQ(weapon != nullptr, c.carried) << c.weapon;
        if (!weapon) continue;
        EXPECT_EQ(weapon->Parent()->Name(), "Attack");
        EXPECT_EQ(weapon->Parent()->Parent()->Name(), "Bip001");
        // A weapon model may have no trail, so the check applies only where one is found.
        if (engine::Node* trail = weapon->Find("Trail")) {
            EXPECT_TRUE(trail->ActiveSelf());
        }
        hero->DestroySelf();
    }
}

TEST_F(BattleTest, ADeathWithoutItsAnimationEventStillEndsAfterTwoSeconds) {
    // A stand-in model: no animator, so no death event will ever come.
    RoleInfo role = Role(10, 1, 1, 1);
    role.strModel = "Model/NoSuchModel";
    Charactor* enemy = Roster().CreateEnemy(role, 1, {0, 0, 20});
    EXPECT_EQ(enemy->Anim(), nullptr);
    enemy->StartGame();
    enemy->TakeDamage(50, 1);
    // Two runs bracket the two-second limit: at 1.5 s the enemy is still listed, at 2.1 s it is
    // gone. The last run shows that the death is reported once and not again.
    Run(1.5f);
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(Roster().listEnemy.size(), 1u);
    Run(0.6f);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(Roster().listEnemy.empty());
    Run(3.0f);
    EXPECT_EQ(deaths, 1);
}

TEST_F(BattleTest, TeardownIsSafeToRepeatAndLateDeathEventsDoNothing) {
    Charactor* a = Roster().CreateEnemy(Role(10, 1, 1, 1), 1, {0, 0, 20});
    Charactor* b = Roster().CreateEnemy(Role(10, 1, 1, 1), 1, {2, 0, 20});
    // A weak handle, so the test can ask at the end whether the node is gone without touching
    // freed memory.
    engine::Weak<engine::Node> aNode = a->GetNode();
    a->TakeDamage(50, 1);
    b->TakeDamage(50, 1);
    // The state leaves while both are dying: everything is torn down, then a's event fires.
    Roster().ClearAllCharactor();
    // Calling through a is still valid here, since its node outlives the teardown by a second and
    // no frame has run. Neither the second teardown nor the late event may report a death.
    a->DestroySelf();
    a->Death();
    EXPECT_EQ(deaths, 0);
    // After the battle's end a death event does nothing either.
    Charactor* c = Roster().CreateEnemy(Role(10, 1, 1, 1), 1, {0, 0, 30});
    c->TakeDamage(50, 1);
    Roster().EndLevelGame();
    // Fires the event by hand on the model, the combatant's first child, as the end of the death
    // clip would.
    c->GetNode()->Child(0)->GetComponent<AnimationEvent>()->Death();
    // Three seconds outlast both the one-second wait for a's node and the two-second limit on a
    // death without its event, so c would have been removed by now if either way still worked.
    Run(3.0f);
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(Roster().listEnemy.size(), 1u);
    // A torn-down combatant's node goes one second later.
    EXPECT_FALSE(aNode.Get());
}

}  // namespace
}  // namespace game::test
