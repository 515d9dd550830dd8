#pragma once
// The base of the combat AI that every combatant owns: it switches its combatant between
// standing (navigation obstacle on), walking (agent on), striking and dying through the animator's
// parameters, and keeps the current target. The squad's and the enemies' AI derive from it.
#include "engine/scene/Object.h"

namespace engine {
class Animator;
}

namespace game {

class Charactor;

class AIState {
public:
    virtual ~AIState() = default;

    Charactor* m_Charactor = nullptr;        // the combatant driven
    engine::Weak<Charactor> CurTargetEnemy;  // current target, none when gone
    float fTimer = 0.0f;                     // attack timer: down for enemies, up for the squad
    float fPollInterval = 1.0f;              // seconds between target re-checks while fighting
    float fPollTimer = 0.0f;

    // Remembers the combatant, then stands it.
    virtual void Init(Charactor* c);
    // One frame while the combatant is driven.
    virtual void OnUpdate() {}
    virtual void Destroy() {}
    // The fight begins: the agent is switched on.
    virtual void StartGame();
    virtual void EndGame() {}
    virtual void StartForwardOrBackoff(bool /*forward*/) {}
    virtual void IdleState();
    virtual void MoveState();
    // Strikes, turned to face the target.
    virtual void AttackState();
    virtual void DeadState();
    virtual void NoEnemyEvent() {}

    // The target, alive or dying; null once it is gone or torn down.
    Charactor* Target() const;
    bool HasLivingTarget() const;

protected:
    engine::Animator* Anim() const;
    // The name of the animator's current state on layer 0 ("" without an animator).
    bool InState(const char* name) const;
    float NormalizedTime() const;
    // Turns the combatant about the vertical axis to face its target.
    void FaceTarget();
    float DistanceToTarget() const;
    // Out of reach it walks to the target; arriving at a run it strikes at once. False when it
    // already stands in reach, where each side keeps its own attack rhythm.
    bool ApproachTarget();
    // Every fPollInterval seconds the target becomes the nearest attackable enemy within `range`
    // (none when nobody is there), so a closer newcomer is taken on.
    void PollFindEnemy(float range);
};

}  // namespace game
