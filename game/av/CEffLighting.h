#pragma once
// A beam of light cast forward from its node: it stops at the first collider of `layerMask`
// within MaxBeamLength (the impact node goes there, the muzzle node at the start), flickers
// through the colours of BeamFrames every FrameStep seconds and, with Oscillate, crackles along a
// jagged line redrawn every OscillateTime seconds. The line is drawn as thin unlit boxes from
// point to point, children of the node. The hero's laser weapons and the battle's beam effects
// wear it, set up on their templates:
//   { "type": "CEffLighting", "layerMask": ["Enemy"], "BeamFrames": ["#9fe8ff", "#ffffff"],
//     "FrameStep": 0.05, "RandomizeFrames": true, "Points": 6, "MaxBeamLength": 30,
//     "beamScale": 1, "AnimateUV": true, "UVTime": 2, "Oscillate": true, "Amplitude": 0.25,
//     "OscillateTime": 0.06, "rayImpact": "Impact", "rayMuzzle": "Muzzle" }
#include <cstdint>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "game/core/CTimeAlarmMgr.h"

namespace game {

class CEffLighting : public engine::Component {
public:
    uint32_t layerMask = 0;             // what stops the beam
    std::vector<glm::vec4> BeamFrames;  // the beam's colours, shown in turn
    float FrameStep = 0.05f;            // game seconds per colour
    bool RandomizeFrames = false;
    int Points = 0;  // jagged points per 10 units of beam
    float MaxBeamLength = 20.0f;
    float beamScale = 1.0f;  // thickness
    bool AnimateUV = false;  // the thickness shimmers over time
    float UVTime = 1.0f;
    bool Oscillate = false;
    float Amplitude = 0.2f;  // sideways reach of the jagged points
    float OscillateTime = 0.05f;
    std::string rayImpact, rayMuzzle;  // names of the child nodes placed at the ends

    void ReadProperties(const nlohmann::json& p) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // --- read-only views (tests)
    float BeamLength() const { return beamLength_; }
    const std::vector<glm::vec3>& LinePoints() const { return points_; }  // local, from the node
    int FrameIndex() const { return frame_; }

private:
    void ShowFrame(int index);
    void NextFrame();
    void Jag();
    void LayOut();
    engine::Node* Segment(size_t index);

    float beamLength_ = 0.0f;
    float uvOffset_ = 0.0f;  // random start of the shimmer
    int frame_ = 0;
    std::vector<glm::vec3> points_;
    std::vector<engine::Weak<engine::Node>> segments_;
    engine::Weak<engine::Node> impact_, muzzle_;
    CTimeAlarmMgr::Alarm frameAlarm_, jagAlarm_;
};

}  // namespace game
