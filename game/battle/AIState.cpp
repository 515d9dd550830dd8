/*
 * Moves a character between idle, run, attack and death by setting animator parameters and
 * swapping its navigation parts: the agent is on while it walks, the obstacle while it stands.
 * Init must come first, because the state methods use m_Charactor without a check. The target is
 * held weakly and read through Target(), which the distance, facing and approach methods build on.
 */
#include "game/battle/AIState.h"

#include <glm/geometric.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/scene/Node.h"
#include "game/battle/CHelperTargeting.h"
#include "game/battle/Charactor.h"

namespace game {

namespace {
constexpr int kPriorityStanding = 20;
constexpr int kPriorityWalking = 50;

void Enable(engine::Component* c, bool on) {
    if (c) c->SetEnabled(on);
}
}  // namespace

void AIState::Init(Charactor* c) {
    m_Charactor = c;
    IdleState();
}

void AIState::StartGame() { Enable(m_Charactor->Agent(), true); }

engine::Animator* AIState::Anim() const { return m_Charactor ? m_Charactor->Anim() : nullptr; }

bool AIState::InState(const char* name) const {
    engine::Animator* anim = Anim();
    return anim && anim->IsName(name);
}

float AIState::NormalizedTime() const {
    engine::Animator* anim = Anim();
    // Without an animator this reads as a clip played to its end.
    return anim ? anim->NormalizedTime() : 1.0f;
}

void AIState::IdleState() {
    // When the idle clip is already playing, the navigation parts are left as they are too.
    if (InState("idle")) return;
    if (engine::Animator* anim = Anim()) anim->SetBool("run", false);
    if (engine::NavMeshAgent* agent = m_Charactor->Agent()) {
        agent->avoidancePriority = kPriorityStanding;
        agent->SetEnabled(false);
    }
    Enable(m_Charactor->Obstacle(), true);
}

void AIState::MoveState() {
    // The obstacle goes off before the agent comes on, and the standing states swap them in
    // reverse, so these switches do not have both on at once.
    Enable(m_Charactor->Obstacle(), false);
    if (engine::NavMeshAgent* agent = m_Charactor->Agent()) {
        agent->SetEnabled(true);
        agent->avoidancePriority = kPriorityWalking;
    }
    if (engine::Animator* anim = Anim()) {
        anim->SetBool("run", true);
        // Drops an attack trigger not yet consumed, which could otherwise start an attack during
        // the run.
        anim->ResetTrigger("attack");
    }
}

void AIState::AttackState() {
    engine::NavMeshAgent* agent = m_Charactor->Agent();
    if (agent) agent->avoidancePriority = kPriorityStanding;
    if (engine::Animator* anim = Anim()) {
        anim->SetTrigger("attack");
        anim->SetBool("run", false);
    }
    Enable(agent, false);
    Enable(m_Charactor->Obstacle(), true);
    FaceTarget();
}

void AIState::DeadState() {
    m_Charactor->em_NPCState = EM_NPCState::Default;
    Enable(m_Charactor->Agent(), false);
    if (engine::Animator* anim = Anim()) anim->SetTrigger("die");
}

Charactor* AIState::Target() const {
    Charactor* t = CurTargetEnemy.Get();
    // A target being torn down or destroyed counts as none, but a dead one is still returned;
    // HasLivingTarget makes that distinction.
    return t && !t->IsTornDown() && !t->IsDestroyPending() ? t : nullptr;
}

bool AIState::HasLivingTarget() const {
    Charactor* t = Target();
    return t && !t->bIsDeath();
}

float AIState::DistanceToTarget() const {
    Charactor* t = Target();
    // Zero also stands for no target, so it does not prove that one is close.
    return t ? glm::distance(m_Charactor->GetNode()->Position(), t->GetNode()->Position()) : 0.0f;
}

void AIState::FaceTarget() {
    Charactor* t = Target();
    if (!t) return;
    engine::Node* self = m_Charactor->GetNode();
    glm::vec3 at = t->GetNode()->Position();
    // Levelling the point to the character's own height keeps it from tilting up or down.
    at.y = self->Position().y;
    if (glm::distance(at, self->Position()) < 1e-4f) return;
    self->LookAt(at);
}

bool AIState::ApproachTarget() {
    if (DistanceToTarget() > m_Charactor->fAtkDistance) {
        MoveState();
        if (auto* agent = m_Charactor->Agent()) agent->SetDestination(Target()->GetNode()->Position());
        return true;
    }
    // In range and still running, so the attack starts from here. False means it is in range and
    // not in the run clip, leaving the next move to the caller.
    if (InState("run")) {
        AttackState();
        return true;
    }
    return false;
}

void AIState::PollFindEnemy(float range) {
    fPollTimer += engine::Time::DeltaTime();
    if (fPollTimer < fPollInterval) return;
    fPollTimer = 0.0f;
    // Overwrites the previous target with each search result.
    CurTargetEnemy = CHelper::GetCanAttackNearestCharactor(*m_Charactor, range);
}

}  // namespace game
