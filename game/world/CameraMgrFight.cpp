// CameraMgr: the battle half - the fly-in over the enemy line and the follow of the squad.
#include <algorithm>
#include <glm/common.hpp>

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "game/world/CameraMgr.h"
#include "game/world/FightRoster.h"

namespace game {

void CameraMgr::InitFightPos(const glm::vec3& pos) {
    em_StateID = EM_StateID::Fight;
    _bIsFollow = false;
    tranFollow = nullptr;
    engine::Node* node = GetNode();
    flyIn.Kill();
    node->SetPosition(glm::vec3(0.0f, fFightHeight, pos.z - fOffset));
    node->SetEulerAngles(vFightAngles);
    flyIn = engine::tween::DOLocalMove(node, glm::vec3(0.0f, fFightHeight, fFightRestZ), 1.0f)
                .SetDelay(1.0f)
                .SetEase(engine::tween::Ease::Linear);
}

void CameraMgr::FightFollowStart() {
    _bIsFollow = true;
    FightRoster* roster = GetFightRoster();
    tranFollow = roster ? roster->GetFollowPartner() : nullptr;
}

void CameraMgr::FightFollowEnd() {
    em_StateID = EM_StateID::None;
    _bIsFollow = false;
    tranFollow = nullptr;
}

void CameraMgr::FollowRole() {
    if (em_StateID != EM_StateID::Fight || !_bIsFollow) return;
    FightRoster* roster = GetFightRoster();
    if (!roster) return;
    // The roster's own list is the truth: a followed member that died or was removed is replaced.
    const std::vector<Charactor*> squad = roster->Squad();
    const bool known = tranFollow && std::find(squad.begin(), squad.end(), tranFollow) != squad.end();
    if (!known || roster->IsDead(tranFollow)) tranFollow = roster->GetFollowPartner();
    engine::Node* target = tranFollow ? roster->NodeOf(tranFollow) : nullptr;
    if (!target) return;
    engine::Node* node = GetNode();
    glm::vec3 at = node->Position();
    const float t = glm::clamp(speed * engine::Time::DeltaTime(), 0.0f, 1.0f);
    at.z = glm::mix(at.z, target->Position().z - fOffset, t);
    node->SetPosition(at);
}

}  // namespace game
