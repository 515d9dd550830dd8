#pragma once
// A role standing on the idle field: the component on the role's model object. It knows its
// level and slot, runs its small life cycle (drop in, wait, walk to the centre to merge, appear as
// a merge product and walk out, fly in as a captive or from the airship) and pays gold: idle gold
// at each payment while it waits, merge gold once when it is produced. The main state drives it;
// the roster (PlayerManager) creates and forgets it.
#include <gmpxx.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/KeyValueUpdate.h"
#include "game/core/MessageListeners.h"
#include "game/field/Bezier.h"
#include "game/tables/TableRecords.h"

namespace engine {
class Animator;
class Node;
}  // namespace engine

namespace game {

enum class EM_ComposeRoleState {
    None = 0,
    Drop = 1,     // falling onto its slot
    Wait = 2,     // standing at its slot: earns, can merge, can be replaced
    Compose = 3,  // walking to the centre to merge
    Produce = 4,  // just produced, walking to its slot
    Capture = 5,  // flying in along an arc (captives and airship roles)
    Airship = 6,  // defined for the record; no role enters it
};

class RoleCompose : public engine::Component {
public:
    int nLevel = 1;
    const RoleInfo* info = nullptr;         // the level's design record
    int nIndex = -1;                        // field slot; -1 while waiting off the field
    int nTimeScale = 1;                     // merge speed used for move durations
    engine::Weak<RoleCompose> roleReplace;  // the role this one replaces in its slot
    glm::vec3 vTargetPos{0.0f};             // slot position in the field's local space

    EM_ComposeRoleState curState() const { return em_State; }
    bool bIsBezierEnter() const { return m_bIsBezierEnter; }
    engine::Node* objEffect() const { return m_objEffect.Get(); }

    void Init(const RoleInfo& info, int index, int timeScale);
    // Falls from where the roster placed it (15 above the slot), squashes, then waits.
    void Drop();
    // Walks to the field centre to merge.
    void Compose();
    // Pays the merge gold, grows from nothing, walks out to vTargetPos and turns to the centre.
    void Produce();
    // Flies along an arc to vTargetPos (a captive); Airship is the same flight.
    void Capture(int timeScale);
    void Airship(int timeScale) { Capture(timeScale); }

    // One idle payment: only a waiting role earns.
    void AddInsideGold();
    // "Main_TimeCompose_Change": later moves use the new merge speed.
    void ChangeTimeScale(const KeyValueUpdate* kv);

    // 1 green (drops), 2 blue (captives), 3 purple (airship), 4 yellow (bought).
    void CreateEffectTrail(int state);
    void RemoveEffectTrail();
    // The roster forgets the role, then its object is destroyed at once.
    void DestroySelf();

    void Update() override;
    void OnDestroy() override;

private:
    enum class Move { None, Drop, Walk, Produce, Turn };
    void StepMove(float dt);
    void StepDrop();
    void StepWalk();
    void StepProduce();
    void StepTurn();
    void EndMove();
    void SetRun(bool run, float speed);
    void ReplaceNow();

    EM_ComposeRoleState em_State = EM_ComposeRoleState::None;
    engine::Weak<engine::Animator> animator;
    engine::Weak<engine::Node> m_objEffect;
    bool m_bIsBezierEnter = false;
    float fTimer = 0.0f;  // seconds flown along the arc
    Tools::Bezier bezier;
    MessageListeners speedListener;  // ChangeTimeScale, from the first Init on

    // The running move (not saved): elapsed game seconds and what it started from.
    Move m_move = Move::None;
    float m_moveTime = 0.0f;
    float m_moveLength = 0.0f;  // the main stretch: fall, walk or walk out
    float m_moveShort = 0.0f;   // produce: the grow and turn time
    int m_movePhase = 0;        // steps of the move done so far (drop: replaced; produce: grown, walked)
    glm::vec3 m_fromPos{0.0f};
    glm::vec3 m_fromScale{1.0f};
    glm::quat m_fromRot{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat m_toRot{1.0f, 0.0f, 0.0f, 0.0f};
    float m_fromYaw = 0.0f;

    // The payments of this level, made once at Init: amounts and their texts.
    mpz_class m_idleGold, m_composeGold;
    std::string m_strIdleGold, m_strComposeGold;
    int m_goldTextsEpoch = 0;  // the language and notation they were made in
    // The floating texts of the two amounts, in the language and notation shown.
    void MakeGoldTexts();
};

}  // namespace game
