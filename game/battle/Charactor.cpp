/*
 * Runs one combatant from its setup through the fight to the destruction of its node. Init builds
 * attributes, navigation parts, AI, bar and weapon in a fixed order, and StartGame then lets
 * Update drive the AI. A blow goes from the attacker's ReceicedAndStart to the target's
 * TakeDamage, which lowers the hit points and, at 0, begins the death. Death hands the combatant
 * to the roster, while DestroySelf switches its parts off and leaves the node to a countdown in
 * Update. The flags bIsUpdate, bBattleOver, bDeathDone and bTornDown keep late or repeated calls
 * from acting.
 */
#include "game/battle/Charactor.h"

#include <cstdio>
#include <glm/vec3.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Node.h"
#include "game/av/CAudioMgr.h"
#include "game/battle/AIState.h"
#include "game/battle/BattleRoster.h"
#include "game/battle/EnemyAIState.h"
#include "game/battle/PartnerAIState.h"
#include "game/core/CHelperRes.h"
#include "game/player/CHelperEconomy.h"
#include "game/player/CHelperValue.h"
#include "game/player/PlayerData.h"
#include "game/player/Value.h"
#include "game/tables/CTBLInfo.h"
#include "game/tables/Constants.h"
#include "game/ui/UIHudBar.h"
#include "game/ui/UIHudFloatText.h"
#include "game/ui/UIManager.h"
#include "game/player/Value.h"

namespace game {

namespace {

// The attack mantissa as the damage text shows it: up to 7 significant digits, no trailing zeros.
// A component made disabled, so adding it neither snaps nor registers anything.
template <class T>
T* AddDisabled(engine::Node* node) {
    auto owned = std::make_unique<T>();
    // Must come before Attach: the component has to be disabled already when the node receives it.
    owned->SetEnabled(false);
    T* raw = owned.get();
    node->Attach(std::move(owned));
    return raw;
}
}  // namespace

// Constructor and destructor are defined here because the header only forward-declares AIState,
// and unique_ptr needs the complete type to delete it.
Charactor::Charactor() = default;
Charactor::~Charactor() = default;

// The order matters: the later steps read m_GroupType, and InitComponent copies fSpeed and
// fAtkDistance, which InitAttribute sets.
void Charactor::Init(const RoleInfo& info, EM_GroupType group, int scaleType) {
    nScaleType = scaleType;
    InitGroupType(group);
    InitAttribute(info, scaleType);
    InitComponent();
    InitState();
    InitHudBar(scaleType);
    InitWeapon();
}

void Charactor::InitGroupType(EM_GroupType group) {
    m_GroupType = group;
    // Enemies face the squad, which advances along +z.
    if (group == EM_GroupType::Enemy) GetNode()->SetLocalEulerAngles(glm::vec3(0.0f, 180.0f, 0.0f));
}

void Charactor::InitAttribute(const RoleInfo& info, int scaleType) {
    fHp = info.fHp;
    nHpLevel = info.nHpLevel;
    fAtk = info.fAtk;
    nAtkLevel = info.nAtkLevel;
    fAtkInterval = info.fAtkSpeed;
    fSpeed = info.nSpeed;
    if (m_GroupType == EM_GroupType::Hero) {
        float weapon = 0.0f;
        int weaponUnit = 1;
        CHelper::CalculateTotalAttack(weapon, weaponUnit);
        // The weapon sum has its own unit level, so both levels go into the addition. nAtkLevel is
        // not changed, so the result is read in the role's unit afterwards.
        fAtk = CHelper::SimpleAdd(fAtk, nAtkLevel, weapon, weaponUnit);
    }
    if (m_GroupType == EM_GroupType::Enemy) {
        // Scales the mantissas and leaves the unit levels alone: with a factor of 2, 30 hit points
        // at level 1 become 60 at level 1.
        const float factor = CHelper::GetBattleTypeAttr(scaleType);
        fAtk *= factor;
        fHp *= factor;
    }
    // Reach grows with body size: a size of 1.5 gives 4.5. This replaces the header's default of
    // 4.
    fAtkDistance = CHelper::GetBattleTypeSize(scaleType) * 3.0f;
    // Copied after the enemy scaling, so a scaled enemy starts with a full bar.
    fCurHp = fHp;
}

void Charactor::InitComponent() {
    engine::Node* node = GetNode();
    auto* agent = AddDisabled<engine::NavMeshAgent>(node);
    agent->speed = fSpeed;
    // The agent stops at the same distance that ReceicedAndStart tests, so a fighter that has
    // arrived can land its blow.
    agent->stoppingDistance = fAtkDistance;
    agent->radius = 1.0f;
    agent->baseOffset = -0.06f;
    agent->angularSpeed = 300.0f;
    agent->acceleration = 100.0f;
    agent->autoRepath = true;
    _agent = agent;
    auto* obstacle = AddDisabled<engine::NavMeshObstacle>(node);
    obstacle->shape = engine::NavMeshObstacle::Shape::Capsule;
    obstacle->radius = 1.0f;
    obstacle->carving = true;
    _obstacle = obstacle;
    // Searches child by child and stops at the first animator found. Without one _animator stays
    // null, and Update's timeout then ends the death.
    for (size_t i = 0; i < node->ChildCount() && !_animator; ++i)
        _animator = node->Child(i)->GetComponentInChildren<engine::Animator>(true);
    auto* collider = node->AddComponent<engine::BoxCollider>();
    collider->center = glm::vec3(0.0f, 0.5f, 0.0f);
    _collider = collider;
}

void Charactor::InitState() {
    const bool enemy = m_GroupType == EM_GroupType::Enemy;
    GetNode()->SetLayer(enemy ? engine::Layers::Enemy : engine::Layers::Partner);
    if (enemy)
        _AIState = std::make_unique<EnemyAIState>();
    else
        _AIState = std::make_unique<PartnerAIState>();
    em_NPCState = EM_NPCState::Default;
    _AIState->Init(this);
}

void Charactor::InitHudBar(int scaleType) {
    // Partners get no bar, so hpBar may be null for a healthy combatant and its users check it.
    if (m_GroupType != EM_GroupType::Hero && m_GroupType != EM_GroupType::Enemy) return;
    UIManager* ui = UIManager::Instance();
    engine::Node* node = ui ? ui->ShowHudBar() : nullptr;
    UIHudBar* bar = node ? node->GetComponent<UIHudBar>() : nullptr;
    if (!bar) return;
    bar->Init(m_GroupType == EM_GroupType::Hero ? 0 : 1, GetNode(), scaleType);
    // Inactive rather than see-through: the bar's own frame update shows it again whenever its
    // combatant is in view, and an untouched fighter has no bar yet.
    bar->GetNode()->SetActive(false);
    hpBar = bar;
}

void Charactor::InitWeapon() {
    if (m_GroupType != EM_GroupType::Hero) return;
    const int id = PlayerData::Instance().Data().nWeapon;
    const WeaponInfo* weapon = CTBLInfo::Instance().GetWeaponInfo(id);
    if (!weapon) {
        // A save from another version of the weapon table: the hero fights bare-handed rather
        // than not at all (the attack sum skips the id too).
        engine::Log::Warning("hero: weapon " + std::to_string(id) + " of the save is not in " +
                             Constants::Config_WeaponInfo + "; no weapon model");
        return;
    }
    engine::Node* bind = CHelper::FindTheChildNode(GetNode(), Constants::Weapon_Bind);
    if (!bind) {
        engine::Log::Warning("hero: the model has no node " + Constants::Weapon_Bind + " to carry the weapon");
        return;
    }
    engine::Node* model = CHelper::CreatePrefabByPath(weapon->strModel, bind);
    if (!model) return;
    model->SetLocalPosition(glm::vec3(0.0f));
    model->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    model->SetLocalScale(glm::vec3(1.0f));
    if (engine::Node* trail = model->Find("Trail")) trail->SetActive(true);
    weaponModel = model;
}

// bIsUpdate opens both the AI updates and the hit moment; a torn-down combatant cannot be started
// again.
void Charactor::StartGame() {
    if (bTornDown || !_AIState) return;
    bIsUpdate = true;
    _AIState->StartGame();
}

// Setting bBattleOver also stops the death timeout in Update, so a combatant still dying at this
// point stays until DestroySelf.
void Charactor::EndGame() {
    bIsUpdate = false;
    bBattleOver = true;
    if (_AIState) _AIState->EndGame();
}

void Charactor::StartForwardOrBackoff(bool forward) {
    if (_AIState) _AIState->StartForwardOrBackoff(forward);
}

void Charactor::ReceicedAndStart() {
    if (!bIsUpdate || !_AIState) return;
    Charactor* target = _AIState->Target();
    if (!target) return;
    // Distance is measured again at the hit frame, since the target may have moved since the swing
    // began. Out of reach, the blow is lost without sound or text.
    if (glm::distance(GetNode()->Position(), target->GetNode()->Position()) > fAtkDistance) return;
    target->TakeDamage(fAtk, nAtkLevel);
}

void Charactor::TakeDamage(float atk, int atkLevel) {
    // A combatant at 0 takes no further blows; otherwise a second hit would run the death steps
    // again and reset fDeadFor.
    if (fCurHp <= 0.0f || bTornDown) return;
    CAudioMgr* audio = CAudioMgr::Instance();
    if (audio) audio->PlaySoundAttack();
    if (engine::Node* hit = CHelper::FindTheChildNode(GetNode(), "Hit")) {
        if (engine::Node* effect = CHelper::CreatePrefabByPath(Constants::Effect_Hit_Common, hit))
            effect->SetLocalPosition(glm::vec3(0.0f));
    }
    // Attack and hit points may be in different units, so both levels are passed; the result stays
    // in nHpLevel units.
    fCurHp = CHelper::SimpleSubtract(fCurHp, nHpLevel, atk, atkLevel);
    if (UIHudBar* bar = hpBar.Get()) {
        bar->GetNode()->SetActive(true);
        bar->SetVisible(true);
        // Overkill is clamped for the bar alone: 5 left minus 8 in the same unit is shown as 0,
        // not -3.
        bar->SetSliderValue(std::max(fCurHp, 0.0f), fHp, nHpLevel);
    }
    const std::string text = "-" + Value(atk, atkLevel).ValueToString();
    if (UIManager* ui = UIManager::Instance())
        ui->ShowHudFloatText(
            text, GetNode()->Position() + glm::vec3(0.0f, 2.0f, 0.0f),
            m_GroupType == EM_GroupType::Enemy ? UIHudFloatText::kRedBlood : UIHudFloatText::kWhiteBlood);
    // From here on the blow was the killing one. Clearing bIsUpdate stops the AI and any hit frame
    // of the dead fighter's own attack.
    if (fCurHp > 0.0f) return;
    bIsUpdate = false;
    if (_AIState) _AIState->DeadState();
    if (audio) audio->PlaySoundById(AudioId::Death);
    DestroyBar();
    if (engine::NavMeshAgent* agent = _agent.Get()) agent->SetEnabled(false);
    // Starts the wait in Update. The roster is not told here, so the death animation has time to
    // play.
    bKilled = true;
    fDeadFor = 0.0f;
}

void Charactor::Death() {
    if (bTornDown || bBattleOver || bDeathDone) return;
    // Set before the roster call, so a second death event or the timeout finds the work done.
    bDeathDone = true;
    BattleRoster::Instance().RemoveCharactor(this);
}

// Unlike Death, this also works after the battle has ended. The AI is told first and then freed,
// so Update and the hit moment check for a null _AIState.
void Charactor::DestroySelf() {
    if (bTornDown) return;
    bTornDown = true;
    bIsUpdate = false;
    if (_AIState) {
        _AIState->Destroy();
        _AIState.reset();
    }
    DestroyBar();
    // Gone from the fight at once: no one walks round it or finds it while the node waits.
    if (engine::NavMeshAgent* agent = _agent.Get()) agent->SetEnabled(false);
    if (engine::NavMeshObstacle* obstacle = _obstacle.Get()) obstacle->SetEnabled(false);
    if (engine::BoxCollider* collider = _collider.Get()) collider->SetEnabled(false);
    fDestroyIn = 1.0f;
}

// Resetting the handle makes repeated calls harmless: the killing blow, the teardown and OnDestroy
// may each get here.
void Charactor::DestroyBar() {
    if (UIHudBar* bar = hpBar.Get()) bar->GetNode()->Destroy();
    hpBar.Reset();
}

void Charactor::Update() {
    const float dt = engine::Time::DeltaTime();
    // After teardown nothing but the countdown runs. At 0.25 s a frame the node goes on the fourth
    // update; -1 then marks the countdown as spent, so Destroy is called once.
    if (bTornDown) {
        if (fDestroyIn >= 0.0f) {
            fDestroyIn -= dt;
            if (fDestroyIn <= 0.0f) {
                fDestroyIn = -1.0f;
                GetNode()->Destroy();
            }
        }
        return;
    }
    if (bIsUpdate && _AIState) _AIState->OnUpdate();
    // A death whose animation event never comes would hold the battle open for ever.
    if (bKilled && !bDeathDone && !bBattleOver) {
        fDeadFor += dt;
        // Counts game time, so a faster time scale shortens the real wait. At 0.5 s a frame, Death
        // is called on the fourth frame after the count begins.
        if (fDeadFor >= kDeathEventWait) {
            if (!bDeathWarned)
                engine::Log::Warning("combatant " + GetNode()->Name() + ": no death animation event came; removed");
            bDeathWarned = true;
            Death();
        }
    }
}

// The node can go without DestroySelf, for example with its scene, so the bar and the AI are
// released here too.
void Charactor::OnDestroy() {
    DestroyBar();
    _AIState.reset();
}

}  // namespace game
