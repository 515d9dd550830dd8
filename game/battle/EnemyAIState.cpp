/*
 * Steers one enemy through Alert, Attack and Default, using the state kept on its combatant and
 * one timer, fTimer. StartGame begins the alert, OnUpdate moves between the states, and EndGame
 * parks the enemy. The same timer spaces the alert probes and later the rests between strikes.
 */
#include "game/battle/EnemyAIState.h"

#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/scene/Node.h"
#include "game/battle/BattleRandom.h"
#include "game/battle/BattleRoster.h"
#include "game/battle/CHelperTargeting.h"
#include "game/battle/Charactor.h"

namespace game {

namespace {
constexpr float kAlertRange = 10.0f;
constexpr float kPollRange = 5.0f;
}  // namespace

float EnemyAIState::AlertDelay() { return BattleRandom().Range(0.5f, 2.0f); }

void EnemyAIState::StartGame() {
    AIState::StartGame();
    m_Charactor->em_NPCState = EM_NPCState::Alert;
    fTimer = AlertDelay();
}

void EnemyAIState::EndGame() {
    m_Charactor->em_NPCState = EM_NPCState::Default;
    if (auto* agent = m_Charactor->Agent()) agent->SetEnabled(false);
    if (auto* obstacle = m_Charactor->Obstacle()) obstacle->SetEnabled(false);
}

void EnemyAIState::OnUpdate() {
    const float dt = engine::Time::DeltaTime();
    switch (m_Charactor->em_NPCState) {
        case EM_NPCState::Alert:
            fTimer -= dt;
            // The range query runs when the delay is over, not every frame.
            if (fTimer > 0.0f) return;
            CurTargetEnemy = CHelper::GetCanAttackNearestCharactor(*m_Charactor, kAlertRange);
            if (!CurTargetEnemy.Get())
                fTimer = AlertDelay();
            else
                m_Charactor->em_NPCState = EM_NPCState::Attack;
            return;
        case EM_NPCState::Attack: break;
        default: return;
    }
    // A lost target is replaced through the roster, without a range limit, and the fight resumes
    // next frame. With no one left the enemy drops to Default, which this update ignores.
    if (!HasLivingTarget()) {
        CurTargetEnemy =
            BattleRoster::Instance().FindEnemyNearest(EM_GroupType::Enemy, m_Charactor->GetNode()->Position());
        if (!CurTargetEnemy.Get()) {
            IdleState();
            m_Charactor->em_NPCState = EM_NPCState::Default;
        }
        return;
    }
    // Within reach and not arriving at a run: strike, rest, strike again.
    if (!ApproachTarget()) {
        if (InState("attack")) {
            // A normalized time of 1 means the clip has played once, so the rest starts after the
            // swing. The alert leaves fTimer at 0 or less, so the first strike need not wait.
            if (NormalizedTime() >= 1.0f) {
                IdleState();
                fTimer = m_Charactor->fAtkInterval;
            }
        } else {
            fTimer -= dt;
            if (fTimer <= 0.0f) AttackState();
        }
    }
    PollFindEnemy(kPollRange);
}

}  // namespace game
