#pragma once
// A battle combatant (the hero, a partner or an enemy) on its container node: its attributes as
// large-number pairs, the engine pieces it walks, stands and is found with (navigation agent and
// obstacle, box collider, the model's animator), its hit-point bar, and its combat AI, which it
// drives every frame while the fight runs. The battle roster creates and removes combatants; the
// AnimationEvent relay on the model calls the hit moment and the end of the death.
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/battle/BattleTypes.h"
#include "game/tables/TableRecords.h"

namespace engine {
class Animator;
class BoxCollider;
class NavMeshAgent;
class NavMeshObstacle;
}  // namespace engine

namespace game {

class AIState;
class UIHudBar;

class Charactor : public engine::Component {
public:
    // Seconds of game time a dead combatant waits for its death animation's event before it is
    // removed anyway (a stand-in model has no animator; the clip itself lasts 1 s).
    static constexpr float kDeathEventWait = 2.0f;

    Charactor();
    ~Charactor() override;

    float fHp = 100.0f;         // maximum hit points, mantissa
    int nHpLevel = 1;           // unit level of the hit points
    float fAtk = 10.0f;         // attack, mantissa
    int nAtkLevel = 1;          // unit level of the attack
    float fCurHp = 0.0f;        // current hit points in nHpLevel units; dead at 0 or less
    float fSpeed = 7.0f;        // walking speed
    float fAtkInterval = 1.0f;  // seconds between attacks
    float fAtkDistance = 4.0f;  // attack reach
    bool bIsUpdate = false;     // the AI is driven and attacks land
    EM_NPCState em_NPCState = EM_NPCState::None;

    // InitGroupType, InitAttribute, InitComponent, InitState, InitHudBar, InitWeapon, in order.
    void Init(const RoleInfo& info, EM_GroupType group, int scaleType);
    void StartGame();
    void EndGame();
    void StartForwardOrBackoff(bool forward);
    // The attack's hit frame: the target takes the blow if still within reach.
    void ReceicedAndStart();
    void TakeDamage(float atk, int atkLevel);
    // The death animation has ended: the roster removes this combatant. Does nothing after
    // teardown or once the battle has ended, and only once.
    virtual void Death();
    // Tears the combatant down (safe to repeat): AI and bar go, the node 1 s later.
    void DestroySelf();

    bool bIsDeath() const { return fCurHp <= 0.0f; }
    EM_GroupType curGroupType() const { return m_GroupType; }
    int ScaleType() const { return nScaleType; }
    bool IsTornDown() const { return bTornDown; }

    engine::NavMeshAgent* Agent() const { return _agent.Get(); }
    engine::NavMeshObstacle* Obstacle() const { return _obstacle.Get(); }
    engine::Animator* Anim() const { return _animator.Get(); }
    engine::BoxCollider* Collider() const { return _collider.Get(); }
    AIState* AI() const { return _AIState.get(); }
    UIHudBar* HpBar() const { return hpBar.Get(); }
    // The attached weapon model (hero only), or null.
    engine::Node* WeaponModel() const { return weaponModel.Get(); }

    void Update() override;
    void OnDestroy() override;

private:
    void InitGroupType(EM_GroupType group);
    void InitAttribute(const RoleInfo& info, int scaleType);
    void InitComponent();
    void InitState();
    void InitHudBar(int scaleType);
    void InitWeapon();
    void DestroyBar();

    EM_GroupType m_GroupType = EM_GroupType::None;
    int nScaleType = 1;
    engine::Weak<engine::NavMeshAgent> _agent;
    engine::Weak<engine::NavMeshObstacle> _obstacle;
    engine::Weak<engine::Animator> _animator;
    engine::Weak<engine::BoxCollider> _collider;
    std::unique_ptr<AIState> _AIState;
    engine::Weak<UIHudBar> hpBar;
    engine::Weak<engine::Node> weaponModel;
    // Not saved: the combatant's place in its one battle.
    bool bBattleOver = false;  // EndGame ran: a late death event does nothing
    bool bDeathDone = false;   // Death ran
    bool bTornDown = false;    // DestroySelf ran
    bool bKilled = false;      // a blow brought fCurHp to 0
    bool bDeathWarned = false;
    float fDeadFor = 0.0f;     // game seconds since the killing blow
    float fDestroyIn = -1.0f;  // game seconds until the node goes, after teardown
};

}  // namespace game
