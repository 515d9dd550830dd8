#pragma once
// The camera manager: a component singleton on the main camera, beside the bootstrap. It puts the
// camera in its rest pose over the idle field when the main state is entered, and keeps the field
// node "Area" at its rest place. Screens that cover the field switch gestures off through bIsCtr;
// the gestures themselves (drag, pinch, revert) are the field's FieldCameraGestures, beside it on
// the camera, which the field puts back at rest with this pose.
// In battle it flies in over the enemy line and then follows the first living squad member
// (CameraMgrFight.cpp). Its per-frame step runs in LateUpdate, after every other update of the
// frame, so it eases toward where the combatants stand after they moved.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "game/core/FSMState.h"
#include "game/core/Singleton.h"

namespace engine {
class Node;
}

namespace game {

class Charactor;
class FightRoster;

class CameraMgr : public Singleton2<CameraMgr> {
public:
    glm::vec3 vOriginMain{10000.0f, 22.0f, -32.0f};  // camera rest position over the idle field
    glm::vec3 vMainAngles{40.0f, 0.0f, 0.0f};        // camera rest rotation, degrees
    glm::vec3 vAreaRest{10000.0f, 0.0f, 0.0f};       // where the field node "Area" rests

    EM_StateID em_State() const { return em_StateID; }
    bool bIsCtr() const { return _bIsCtr; }
    void bIsCtr(bool on) { _bIsCtr = on; }
    // The tutorial's spotlight holds the gestures apart from bIsCtr, which the screens set: a
    // drag or the wheel outside its hole must not move the field under it.
    bool GesturesHeld() const { return _bHeld; }
    void HoldGestures(bool held) { _bHeld = held; }

    // The idle-field pose: camera at rest, "Area" at (10000, 0, 0), no drag and no zoom.
    void InitMainPos();
    // The field node the camera looks at, found on InitMainPos.
    engine::Node* SceneNode() const { return tranScene.Get(); }

    // --- battle
    float speed = 1.2f;          // follow easing rate, per second
    float fOffset = 15.0f;       // distance kept behind the followed combatant along z
    float fFightHeight = 15.8f;  // camera height over the route
    glm::vec3 vFightAngles{45.0f, 0.0f, 0.0f};
    float fFightRestZ = -17.2f;  // where the fly-in ends: over the squad's entry point

    // The battle view over `pos` (the last placed enemy); after 1 s it sweeps back to the entry.
    void InitFightPos(const glm::vec3& pos);
    // Starts following the first living squad member.
    void FightFollowStart();
    void FightFollowEnd();
    // One step of the follow: the camera's z eases toward the followed combatant's z - fOffset,
    // both it and the height scaled by the zoom that fits the fight into the picture.
    void FollowRole();
    float FightZoom() const { return fFightZoom; }
    // The stretch of the route around the followed combatant whose fighters the picture holds.
    static constexpr float kFightBehind = 8.0f;
    static constexpr float kFightAhead = 20.0f;
    bool bIsFollow() const { return _bIsFollow; }
    Charactor* FollowTarget() const { return tranFollow; }

protected:
    // After all per-frame updates: the field's gestures (in Main) and the battle follow.
    void LateUpdate() override;

private:
    EM_StateID em_StateID = EM_StateID::None;
    bool _bIsCtr = false;  // gestures enabled (not saved)
    bool _bHeld = false;   // gestures held by the spotlight (not saved)
    engine::Weak<engine::Node> tranScene;
    Charactor* tranFollow = nullptr;  // checked against the roster every step (not saved)
    bool _bIsFollow = false;
    float fFightZoom = 1.0f;  // eased toward what the fight needs (not saved)
    float FightZoomFor(const FightRoster& roster, float followZ) const;
    engine::tween::Tween flyIn;
};

}  // namespace game
