/*
 * Moves one field role through its short life and pays out its gold. Drop, Compose, Produce and
 * Capture note the starting pose, set the state and pick a move; Update then feeds frame time to
 * that move's step function until it calls EndMove. The moves share one clock and one set of start
 * values, so starting a move replaces the one under way. Init has to come first, since it supplies
 * the animator, the time scale and the gold amounts, and vTargetPos must hold the slot before
 * Produce walks out or Capture flies in.
 */
#include "game/field/RoleCompose.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Ease.h"
#include "game/core/CHelperRes.h"
#include "game/core/MessageType.h"
#include "game/field/FieldEffect.h"
#include "game/field/PlayerManager.h"
#include "game/player/CHelperValue.h"
#include "game/player/PlayerData.h"
#include "game/player/Value.h"
#include "game/tables/Constants.h"
#include "game/ui/UIManager.h"
#include "game/tables/GameText.h"

namespace game {
namespace tw = engine::tween;
namespace {

constexpr float kDropFall = 1.0f;     // seconds of the fall
constexpr float kDropSquash = 0.2f;   // seconds of one half of the squash
constexpr float kDropReplace = 0.5f;  // a replaced role vanishes this long after the drop began
constexpr float kFlight = 1.0f;       // seconds of a captive's or airship role's flight

// A turn about the vertical axis: yaw 0 faces +z, yaw 90 faces +x.
glm::quat YawRotation(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f)); }

// The rotation whose forward (+z) points along `dir` on the horizontal plane.
glm::quat LookAlong(const glm::vec3& dir) {
    // This is a squared length, so a direction shorter than 0.0001 has no usable angle and the
    // role faces +z.
    if (dir.x * dir.x + dir.z * dir.z < 1e-8f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    // With x as the first argument the angle counts from +z: (1, 0, 0) gives 90 degrees and (0, 0,
    // -1) gives 180.
    return YawRotation(glm::degrees(std::atan2(dir.x, dir.z)));
}

void AddGold(const mpz_class& amount) {
    PlayerData& player = PlayerData::Instance();
    player.SetGold(player.Gold() + amount);
}

}  // namespace

void RoleCompose::Init(const RoleInfo& roleInfo, int index, int timeScale) {
    info = &roleInfo;
    nIndex = index;
    nTimeScale = timeScale;
    nLevel = roleInfo.nLevel;
    // Init may run again on the same role; a second registration would call ChangeTimeScale twice
    // per message.
    if (speedListener.Empty())
        speedListener.Add(MessageType::Main_TimeCompose_Change, this, &RoleCompose::ChangeTimeScale);
    animator = GetNode()->GetComponent<engine::Animator>();
    m_idleGold = Value(roleInfo.fIdleGold, roleInfo.nIdleGoldLevel).v();
    m_composeGold = Value(roleInfo.fComposeGold, roleInfo.nComposeGoldLevel).v();
    MakeGoldTexts();
}

// Notes the epoch the texts were made in. Both payments compare it with the current one and
// rebuild the texts first if it has moved on.
void RoleCompose::MakeGoldTexts() {
    m_strIdleGold = "+" + CHelper::ValueToString(m_idleGold);
    m_strComposeGold = "+" + CHelper::ValueToString(m_composeGold);
    m_goldTextsEpoch = texts::Epoch();
}

// The listener was registered with this object's address, so it has to go before the object does.
void RoleCompose::OnDestroy() { speedListener.Clear(); }

void RoleCompose::ChangeTimeScale(const KeyValueUpdate*) {
    // A move under way keeps the length worked out at its start; the new scale counts from the
    // next one.
    nTimeScale = PlayerData::Instance().Data().timeAccCompose.IsMin() ? 1 : Constants::Ad_IdleSpeedUpMultiple;
}

void RoleCompose::SetRun(bool run, float speed) {
    if (engine::Animator* a = animator.Get()) {
        a->SetBool("run", run);
        a->speed = speed;
    }
}

// --- moves ------------------------------------------------------------------------------------

void RoleCompose::Drop() {
    // The height above y = 0 in the parent's space is the fall's whole distance, and the scale
    // kept here is what the squash returns to.
    em_State = EM_ComposeRoleState::Drop;
    m_move = Move::Drop;
    m_moveTime = 0.0f;
    m_movePhase = 0;
    m_fromPos = GetNode()->LocalPosition();
    m_fromScale = GetNode()->LocalScale();
}

void RoleCompose::Compose() {
    em_State = EM_ComposeRoleState::Compose;
    SetRun(true, static_cast<float>(nTimeScale) * 0.8f);
    m_move = Move::Walk;
    m_moveTime = 0.0f;
    // The floor of 1 keeps a zero or negative scale from dividing badly. At scale 2 the walk takes
    // half of Idle_BattleEnd while the run animation plays at 1.6.
    m_moveLength = Constants::Idle_BattleEnd / static_cast<float>(std::max(1, nTimeScale));
    m_fromPos = GetNode()->LocalPosition();
}

void RoleCompose::Produce() {
    // The gold is paid at once, before any movement and whether or not there is a UI to show the
    // text.
    AddGold(m_composeGold);
    if (m_goldTextsEpoch != texts::Epoch()) MakeGoldTexts();
    if (UIManager* ui = UIManager::Instance())
        ui->ShowHudFloatText(m_strComposeGold, GetNode()->Position() + glm::vec3(0.0f, 3.0f, 0.0f), 1);
    em_State = EM_ComposeRoleState::Produce;
    // The scale must be read before it is zeroed, because StepProduce grows the role back to this
    // value.
    m_fromScale = GetNode()->LocalScale();
    GetNode()->SetLocalScale(glm::vec3(0.0f));
    m_fromYaw = GetNode()->LocalEulerAngles().y;
    const float speed = static_cast<float>(std::max(1, nTimeScale));
    m_move = Move::Produce;
    m_moveTime = 0.0f;
    m_movePhase = 0;
    // Growing and turning take this long each: 0.5 s at scale 1, 0.25 s at scale 2.
    m_moveShort = 0.5f / speed;
    m_moveLength = Constants::Idle_BattleEnd / speed;
}

void RoleCompose::Capture(int timeScale) {
    m_bIsBezierEnter = true;
    nTimeScale = timeScale;
    // vTargetPos is in the field's local space, so the role has to be a child of the field before
    // its local position is taken as the arc's start.
    if (engine::Node* field = PlayerManager::Instance().tranComposeArea.Get()) GetNode()->SetParent(field, true);
    em_State = EM_ComposeRoleState::Capture;
    bezier.SetPos(GetNode()->LocalPosition(), vTargetPos, 10.0f, 3);
    fTimer = 0.0f;
    m_move = Move::Turn;
    m_moveTime = 0.0f;
    m_fromRot = GetNode()->LocalRotation();
    // The field's centre is its origin, so the negated slot position points from the slot to the
    // centre. A slot at (3, 0, 0) gives a yaw of -90 degrees.
    m_toRot = LookAlong(-vTargetPos);
}

void RoleCompose::Update() {
    const float dt = engine::Time::DeltaTime();
    // The arc runs beside the move, not as one: Capture zeroes both clocks, so the flight here and
    // the turn in StepTurn cover the same second.
    if (m_bIsBezierEnter) {
        fTimer += dt;
        if (fTimer >= kFlight) {
            GetNode()->SetLocalPosition(vTargetPos);
            m_bIsBezierEnter = false;
            fTimer = 0.0f;
        } else {
            GetNode()->SetLocalPosition(bezier.GetPos(fTimer));
        }
    }
    if (m_move != Move::None) StepMove(dt);
}

void RoleCompose::StepMove(float dt) {
    m_moveTime += dt;
    switch (m_move) {
        case Move::Drop: StepDrop(); break;
        case Move::Walk: StepWalk(); break;
        case Move::Produce: StepProduce(); break;
        case Move::Turn: StepTurn(); break;
        case Move::None: break;
    }
}

void RoleCompose::StepDrop() {
    engine::Node* node = GetNode();
    const float t = m_moveTime;
    // Halfway through the one-second fall the old role goes. The phase makes this happen once,
    // even if a long frame jumps well past the mark.
    if (m_movePhase == 0 && t >= kDropReplace) {
        m_movePhase = 1;
        ReplaceNow();
    }
    glm::vec3 pos = node->LocalPosition();
    // Only y is written, so the role keeps its x and z. From a height of 15 it starts at 15,
    // bounces, and rests at 0.
    pos.y = t < kDropFall ? m_fromPos.y * (1.0f - tw::Evaluate(tw::Ease::OutBounce, t / kDropFall)) : 0.0f;
    node->SetLocalPosition(pos);
    if (t < kDropFall) return;
    const float u = t - kDropFall;
    // The whole drop lasts 1.4 s: 1.0 of falling and two squash halves of 0.2. Only then does the
    // role become Wait and start to earn.
    if (u >= 2.0f * kDropSquash) {
        node->SetLocalScale(m_fromScale);
        em_State = EM_ComposeRoleState::Wait;
        RemoveEffectTrail();
        EndMove();
        return;
    }
    // Out and back: the second half plays the first one backwards.
    const float k = u < kDropSquash ? tw::Evaluate(tw::Ease::OutQuad, u / kDropSquash)
                                    : tw::Evaluate(tw::Ease::OutQuad, 1.0f - (u - kDropSquash) / kDropSquash);
    // The role widens as it flattens. At u = 0.1 OutQuad(0.5) is 0.75, so the width is 1.15 and
    // the height 0.85 of the start scale.
    node->SetLocalScale(m_fromScale * glm::vec3(1.0f + 0.2f * k, 1.0f - 0.2f * k, 1.0f + 0.2f * k));
}

// The replaced role may already be gone or on its way out, in which case there is nothing to do.
// The effect comes before the removal because it needs the old node's position.
void RoleCompose::ReplaceNow() {
    RoleCompose* old = roleReplace.Get();
    roleReplace.Reset();
    if (!old || old->IsDestroyPending()) return;
    SpawnFieldEffect(Constants::Effect_Compose, old->GetNode()->Position());
    old->DestroySelf();
}

void RoleCompose::StepWalk() {
    // A length of zero counts as arrived, which also avoids the division.
    const float k = m_moveLength > 0.0f ? std::min(1.0f, m_moveTime / m_moveLength) : 1.0f;
    GetNode()->SetLocalPosition(glm::mix(m_fromPos, glm::vec3(0.0f), k));
    // The state stays Compose after arrival, so a role standing at the centre earns no idle gold.
    if (k >= 1.0f) EndMove();
}

// Grows for d, walks for `walk`, then turns for d, all measured on one clock. The one-time work
// between stages hangs on m_movePhase and not on the time, so a frame long enough to skip a stage
// still does its set-up on the way through.
void RoleCompose::StepProduce() {
    engine::Node* node = GetNode();
    const float d = m_moveShort, walk = m_moveLength, t = m_moveTime;
    if (t < d) {
        node->SetLocalScale(m_fromScale * tw::Evaluate(tw::Ease::OutBounce, t / d));
        return;
    }
    if (m_movePhase == 0) {
        m_movePhase = 1;
        node->SetLocalScale(m_fromScale);
        SetRun(true, static_cast<float>(nTimeScale) * 0.8f);
        // Taken once, as the walk begins; reading it each frame would blend from a start that
        // moves along.
        m_fromPos = node->LocalPosition();
    }
    // With a zero walk length this test fails at once, so the division below is not reached.
    if (t < d + walk) {
        node->SetLocalPosition(glm::mix(m_fromPos, vTargetPos, tw::Evaluate(tw::Ease::OutQuad, (t - d) / walk)));
        return;
    }
    if (m_movePhase == 1) {
        m_movePhase = 2;
        node->SetLocalPosition(vTargetPos);
        m_fromRot = node->LocalRotation();
        // Half a turn from the yaw held when Produce began: a role that started at 90 ends at 270.
        m_toRot = YawRotation(m_fromYaw + 180.0f);
    }
    if (t < d + walk + d) {
        // With d = 0.5 and walk = 1, t = 1.75 is halfway through the turn in time, and OutQuad
        // makes that 0.75 of the angle.
        node->SetLocalRotation(glm::slerp(m_fromRot, m_toRot, tw::Evaluate(tw::Ease::OutQuad, (t - d - walk) / d)));
        return;
    }
    node->SetLocalRotation(m_toRot);
    em_State = EM_ComposeRoleState::Wait;
    SetRun(false, 1.0f);
    EndMove();
}

void RoleCompose::StepTurn() {
    engine::Node* node = GetNode();
    if (m_moveTime < kFlight) {
        node->SetLocalRotation(glm::slerp(m_fromRot, m_toRot, tw::Evaluate(tw::Ease::OutQuad, m_moveTime / kFlight)));
        return;
    }
    node->SetLocalRotation(m_toRot);
    // Wait opens the role to idle payments, so it is set together with the exact final rotation
    // and slot position.
    em_State = EM_ComposeRoleState::Wait;
    node->SetLocalPosition(vTargetPos);
    RemoveEffectTrail();
    EndMove();
}

// Leaves em_State alone; a move that ends in Wait sets that itself.
void RoleCompose::EndMove() {
    m_move = Move::None;
    m_moveTime = 0.0f;
}

// --- gold, trails, removal ----------------------------------------------------------------------

void RoleCompose::AddInsideGold() {
    if (em_State != EM_ComposeRoleState::Wait) return;
    AddGold(m_idleGold);
    if (m_goldTextsEpoch != texts::Epoch()) MakeGoldTexts();
    if (UIManager* ui = UIManager::Instance())
        ui->ShowHudFloatText(m_strIdleGold, GetNode()->Position() + glm::vec3(0.0f, 1.8f, 0.0f), 0);
}

void RoleCompose::CreateEffectTrail(int state) {
    const std::string* path = nullptr;
    switch (state) {
        case 1: path = &Constants::Effect_Trail_Green; break;
        case 2: path = &Constants::Effect_Trail_Blue; break;
        case 3: path = &Constants::Effect_Trail_Purple; break;
        case 4: path = &Constants::Effect_Trail_Yellow; break;
        default: return;
    }
    engine::Node* hit = CHelper::FindTheChildNode(GetNode(), "Hit");
    // The trail hangs on the model's "Hit" child if there is one, else on the role's own node, and
    // so moves with it.
    engine::Node* effect = CHelper::CreatePrefabByPath(*path, hit ? hit : GetNode());
    if (!effect) return;
    effect->SetLocalPosition(glm::vec3(0.0f));
    m_objEffect = effect;
}

void RoleCompose::RemoveEffectTrail() {
    // The trail is switched off, not destroyed, so objEffect() can still return it afterwards.
    if (engine::Node* effect = m_objEffect.Get()) effect->SetActive(false);
}

void RoleCompose::DestroySelf() {
    // The roster must drop its entry while this pointer is still good. Destroying the node takes
    // this component with it, so nothing here may touch a member after that.
    PlayerManager::Instance().RemoveRoleCompose(this);
    if (engine::Scene* scene = GetScene())
        scene->DestroyImmediate(GetNode());
    else
        GetNode()->Destroy();
}

}  // namespace game
