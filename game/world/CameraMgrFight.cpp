// CameraMgr: the battle half - the fly-in over the enemy line and the follow of the squad.
#include <algorithm>
#include <glm/common.hpp>

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "game/world/CameraMgr.h"
#include "game/world/FightRoster.h"
#include "engine/render/Camera.h"
#include "game/world/FightFraming.h"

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
    fFightZoom = 1.0f;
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
    const float t = glm::clamp(speed * engine::Time::DeltaTime(), 0.0f, 1.0f);
    const float followZ = target->Position().z;
    fFightZoom = glm::mix(fFightZoom, FightZoomFor(*roster, followZ), t);
    // Backing off keeps the look down the route: height and distance behind grow together.
    glm::vec3 at = node->Position();
    at.y = fFightHeight * fFightZoom;
    at.z = glm::mix(at.z, followZ - fOffset * fFightZoom, t);
    node->SetPosition(at);
}

float CameraMgr::FightZoomFor(const FightRoster& roster, float followZ) const {
    // What the fight is: the living combatants from a little behind the followed one to a
    // wave's depth ahead of it; the waves further up the route come into the picture as the
    // squad reaches them, and a straggler far behind does not pull the camera away.
    std::vector<glm::vec3> points;
    auto add = [&](const Charactor* c) {
        engine::Node* n = roster.IsDead(c) ? nullptr : roster.NodeOf(c);
        if (!n) return;
        const glm::vec3 p = n->Position();
        if (p.z < followZ - kFightBehind || p.z > followZ + kFightAhead) return;
        points.push_back(p);
        // Where its hit-point bar floats (as the bar places itself).
        points.push_back(p + glm::vec3(0.0f, roster.BarHeight(c), 0.0f));
    };
    for (const Charactor* c : roster.Squad()) add(c);
    for (const Charactor* c : roster.Enemies()) add(c);
    FightView view;
    view.height = fFightHeight;
    view.offset = fOffset;
    view.pitchDegrees = vFightAngles.x;
    if (const engine::Camera* camera = GetNode()->GetComponent<engine::Camera>()) {
        view.fovDegrees = camera->fieldOfView;
        view.aspect = camera->Aspect();
    }
    return FightFraming::ZoomToFit(view, followZ, points);
}

}  // namespace game
