/*
 * Drives one squad member by the mode stored on its Charactor. Only Forward does work each frame:
 * seek a target, close in, strike. In Default and Backoff the update returns at once, so a retreat
 * is a single order given in StartBackoff and carried out by the navigation agent.
 */
#include "game/battle/PartnerAIState.h"

#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/Node.h"
#include "game/battle/CHelperTargeting.h"
#include "game/battle/Charactor.h"

namespace game {

namespace {
constexpr float kSeekRange = 10.0f;
constexpr float kMarchAhead = 10.0f;
// The squad's starting end of the route, where a retreat walks to.
constexpr glm::vec3 kRetreatPoint{0.0f, 0.0f, -20.0f};
}  // namespace

void PartnerAIState::StartGame() {
    AIState::StartGame();
    // Default and idle are passed through only for a moment: the call below leaves the member in
    // Forward, so it marches without waiting for a command.
    m_Charactor->em_NPCState = EM_NPCState::Default;
    IdleState();
    StartForwardOrBackoff(true);
}

void PartnerAIState::EndGame() {
    m_Charactor->em_NPCState = EM_NPCState::Default;
    IdleState();
}

void PartnerAIState::StartForwardOrBackoff(bool forward) {
    if (forward)
        m_Charactor->em_NPCState = EM_NPCState::Forward;
    else
        StartBackoff();
}

void PartnerAIState::StartForward() { m_Charactor->em_NPCState = EM_NPCState::Forward; }

void PartnerAIState::StartBackoff() {
    m_Charactor->em_NPCState = EM_NPCState::Backoff;
    // With the target dropped, a later forward command seeks afresh from where the member then
    // stands.
    CurTargetEnemy.Reset();
    MoveState();
    if (auto* agent = m_Charactor->Agent()) agent->SetDestination(kRetreatPoint);
}

void PartnerAIState::OnUpdate() {
    if (m_Charactor->em_NPCState != EM_NPCState::Forward) return;
    engine::Node* self = m_Charactor->GetNode();
    if (!HasLivingTarget()) {
        MoveState();
        CurTargetEnemy = CHelper::GetCanAttackNearestCharactor(*m_Charactor, kSeekRange);
        // The goal is worked out again each frame without a target, so the empty march keeps
        // moving ahead of the member: at z 3 it is z 13.
        const glm::vec3 goal =
            Target() ? Target()->GetNode()->Position() : self->Position() + glm::vec3(0.0f, 0.0f, kMarchAhead);
        if (auto* agent = m_Charactor->Agent()) agent->SetDestination(goal);
        return;
    }
    if (!ApproachTarget()) {
        // Time is added here only on frames when ApproachTarget returns false. What runs past the
        // interval is dropped: with an interval of 1.0, a strike at 1.03 starts again from 0.
        fTimer += engine::Time::DeltaTime();
        if (fTimer >= m_Charactor->fAtkInterval) {
            AttackState();
            fTimer = 0.0f;
        }
    }
    PollFindEnemy(kSeekRange);
}

}  // namespace game
