/*
 * Casts a ray along the node's forward axis in Update, keeps the distance as the beam length and
 * draws the polyline in points_ as stretched boxes. Two repeating alarms, started in OnEnable and
 * removed in OnDisable, change shared state between frames: one steps the colour index, the other
 * rebuilds the inner points from the last measured length. Points are local to the node with the
 * beam along +z, so the drawn line turns with the node. Boxes are made on demand and hidden, not
 * destroyed, when the line needs fewer.
 */
#include "game/av/CEffLighting.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshPart.h"
#include "game/core/CHelperRes.h"

namespace game {
namespace {

constexpr float kThickness = 0.08f;  // world units at beamScale 1

// The turn that takes +z onto the unit vector `to`.
glm::quat FromForward(const glm::vec3& to) {
    const glm::vec3 z(0.0f, 0.0f, 1.0f);
    const glm::vec3 axis = glm::cross(z, to);
    const float along = glm::dot(z, to);
    // The cross product vanishes when `to` lies along z, and normalizing it would divide by zero.
    // Pointing the same way needs no turn; pointing the opposite way takes a half turn about x.
    if (glm::length(axis) < 1e-6f)
        return along > 0.0f ? glm::quat(1.0f, 0.0f, 0.0f, 0.0f) : glm::angleAxis(3.14159265f, glm::vec3(1, 0, 0));
    // Rounding can push the dot product slightly past 1, where acos would return NaN.
    return glm::angleAxis(std::acos(std::clamp(along, -1.0f, 1.0f)), glm::normalize(axis));
}

}  // namespace

void CEffLighting::ReadProperties(const nlohmann::json& p) {
    if (auto it = p.find("layerMask"); it != p.end()) {
        if (it->is_number_unsigned() || it->is_number_integer()) {
            layerMask = it->get<uint32_t>();
        } else if (it->is_array()) {
            for (const auto& name : *it) {
                if (!name.is_string())
                    throw nlohmann::json::type_error::create(302, "\"layerMask\" names a layer that is no text",
                                                             nullptr);
                // Names are OR-ed into the mask already held, while a number replaces it.
                layerMask |= engine::LayerMask::GetMask(name.get<std::string>());
            }
        } else {
            throw nlohmann::json::type_error::create(302, "\"layerMask\" must be a number or a list of layer names",
                                                     nullptr);
        }
    }
    if (auto it = p.find("BeamFrames"); it != p.end()) {
        if (!it->is_array())
            throw nlohmann::json::type_error::create(302, "\"BeamFrames\" must be a list of colours", nullptr);
        BeamFrames.clear();
        for (const auto& c : *it) {
            glm::vec4 colour;
            if (!engine::ParseColor(c, colour))
                throw nlohmann::json::other_error::create(501, "\"BeamFrames\" holds no colour: " + c.dump(), nullptr);
            BeamFrames.push_back(colour);
        }
    }
    FrameStep = p.value("FrameStep", FrameStep);
    RandomizeFrames = p.value("RandomizeFrames", RandomizeFrames);
    Points = p.value("Points", Points);
    MaxBeamLength = p.value("MaxBeamLength", MaxBeamLength);
    beamScale = p.value("beamScale", beamScale);
    AnimateUV = p.value("AnimateUV", AnimateUV);
    UVTime = p.value("UVTime", UVTime);
    Oscillate = p.value("Oscillate", Oscillate);
    Amplitude = p.value("Amplitude", Amplitude);
    OscillateTime = p.value("OscillateTime", OscillateTime);
    rayImpact = p.value("rayImpact", rayImpact);
    rayMuzzle = p.value("rayMuzzle", rayMuzzle);
}

void CEffLighting::Awake() {
    if (!rayImpact.empty()) impact_ = CHelper::FindTheChildNode(GetNode(), rayImpact);
    if (!rayMuzzle.empty()) muzzle_ = CHelper::FindTheChildNode(GetNode(), rayMuzzle);
    // A random start keeps beams that live side by side from shimmering in step.
    uvOffset_ = engine::Random::Global().Range(0.0f, 5.0f);
    points_ = {glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, MaxBeamLength)};
    if (!BeamFrames.empty()) ShowFrame(0);
}

void CEffLighting::OnEnable() {
    ShowFrame(0);
    // The alarms hold a weak handle, so a callback that fires after the component is gone does
    // nothing.
    engine::Weak<CEffLighting> self(this);
    // A single colour has nothing to step through, so it gets no alarm.
    if (BeamFrames.size() > 1 && FrameStep > 0.0f)
        frameAlarm_ = AlarmMgr().SetAlarmByObj(FrameStep, true, GetNode(), [self](int) {
            if (CEffLighting* b = self.Get()) b->NextFrame();
        });
    if (Oscillate && Points > 0 && OscillateTime > 0.0f)
        jagAlarm_ = AlarmMgr().SetAlarmByObj(OscillateTime, true, GetNode(), [self](int) {
            if (CEffLighting* b = self.Get()) b->Jag();
        });
}

void CEffLighting::OnDisable() {
    frame_ = 0;
    if (frameAlarm_) AlarmMgr().RemoveAlarm(frameAlarm_);
    if (jagAlarm_) AlarmMgr().RemoveAlarm(jagAlarm_);
    // Cleared handles keep a second OnDisable from removing the same alarm again.
    frameAlarm_.reset();
    jagAlarm_.reset();
}

void CEffLighting::ShowFrame(int index) {
    // The modulo wraps the step made by NextFrame: with 3 colours, index 3 after frame 2 becomes
    // 0.
    frame_ = BeamFrames.empty() ? 0 : index % static_cast<int>(BeamFrames.size());
    if (BeamFrames.empty()) return;
    for (auto& s : segments_)
        if (engine::Node* n = s.Get())
            if (auto* mesh = n->GetComponent<engine::MeshPart>()) mesh->color = BeamFrames[static_cast<size_t>(frame_)];
}

void CEffLighting::NextFrame() {
    const int count = static_cast<int>(BeamFrames.size());
    if (count < 2) return;
    // The cast truncates, so the small subtraction keeps the index below count: with 4 colours the
    // draw ends at 3.999 and gives 0 to 3. A random draw may repeat the current colour.
    ShowFrame(RandomizeFrames
                  ? static_cast<int>(engine::Random::Global().Range(0.0f, static_cast<float>(count) - 0.001f))
                  : frame_ + 1);
}

void CEffLighting::Jag() {
    // The point count grows with the beam: length 20 with Points 6 gives 20 / 10 * 6 = 12 points,
    // ends included. Fewer than 2 cannot form a line, so the beam falls back to a straight one.
    const int n = static_cast<int>(beamLength_ / 10.0f * static_cast<float>(Points));
    if (n < 2) {
        points_ = {glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, beamLength_)};
        return;
    }
    points_.assign(static_cast<size_t>(n), glm::vec3(0.0f));
    points_.back() = glm::vec3(0.0f, 0.0f, beamLength_);
    engine::Random& r = engine::Random::Global();
    // Both ends stay on the axis; the inner points are evenly spaced along z and shifted sideways.
    // With 12 points on a length of 20 the spacing is 20 / 11, about 1.82.
    for (int k = 1; k <= n - 2; ++k)
        points_[static_cast<size_t>(k)] = glm::vec3(r.Range(-Amplitude, Amplitude), r.Range(-Amplitude, Amplitude),
                                                    beamLength_ / static_cast<float>(n - 1) * static_cast<float>(k));
}

void CEffLighting::Update() {
    engine::Node* node = GetNode();
    const glm::vec3 origin = node->Position();
    const glm::vec3 forward = glm::normalize(node->Forward());
    engine::RaycastHit hit;
    // An empty mask skips the cast, and the beam runs to MaxBeamLength.
    if (layerMask && engine::Physics::Raycast({origin, forward}, hit, MaxBeamLength, layerMask)) {
        beamLength_ = hit.distance;
        // Half a unit back towards the start, so the impact node sits in front of the surface hit.
        if (engine::Node* n = impact_.Get()) n->SetPosition(hit.point - forward * 0.5f);
    } else {
        beamLength_ = MaxBeamLength;
        if (engine::Node* n = impact_.Get()) n->SetPosition(origin + forward * beamLength_);
    }
    // Between jags just the far end follows the newly measured length; the inner points wait for
    // the next alarm. This has to happen before LayOut, which draws whatever points_ holds.
    if (!Oscillate || points_.size() < 2)
        points_ = {glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, beamLength_)};
    else
        points_.back().z = beamLength_;
    if (engine::Node* n = muzzle_.Get()) n->SetPosition(origin + forward * 0.1f);
    LayOut();
}

engine::Node* CEffLighting::Segment(size_t index) {
    while (segments_.size() <= index) {
        engine::Node* seg = GetScene()->CreateNode("Beam_" + std::to_string(segments_.size()), GetNode());
        auto* mesh = seg->AddComponent<engine::MeshPart>();
        mesh->mesh = engine::Primitive::Box;
        mesh->lit = false;
        mesh->castsShadow = false;
        // ShowFrame paints existing boxes, so a box made later must pick up the current colour
        // here.
        if (!BeamFrames.empty()) mesh->color = BeamFrames[static_cast<size_t>(frame_)];
        segments_.emplace_back(seg);
    }
    // Null if the box's node was destroyed elsewhere; its slot is not refilled, and LayOut skips
    // it.
    return segments_[index].Get();
}

void CEffLighting::LayOut() {
    float thickness = kThickness * beamScale;
    // The sine swings the thickness by a quarter either way, from 0.06 to 0.10 at beamScale 1,
    // with UVTime cycles per game second.
    if (AnimateUV)
        thickness *=
            1.0f + 0.25f * static_cast<float>(std::sin((engine::Time::GameTime() * UVTime + uvOffset_) * 6.2831853));
    // N points need N - 1 boxes. points_ must not be empty here, as the unsigned subtraction would
    // wrap; Update leaves at least two.
    const size_t used = points_.size() - 1;
    for (size_t i = 0; i < used; ++i) {
        engine::Node* seg = Segment(i);
        if (!seg) continue;
        const glm::vec3 a = points_[i], b = points_[i + 1];
        const float len = glm::distance(a, b);
        seg->SetActive(len > 1e-4f);
        // Coinciding points give no direction, and dividing by their distance would break the
        // rotation.
        if (len <= 1e-4f) continue;
        // The box is centred between the two points, turned so its z axis runs from a to b, and
        // stretched along z to their distance.
        seg->SetLocalPosition((a + b) * 0.5f);
        seg->SetLocalRotation(FromForward((b - a) / len));
        seg->SetLocalScale(glm::vec3(thickness, thickness, len));
    }
    // Boxes left over from a line with more points are kept for reuse but hidden.
    for (size_t i = used; i < segments_.size(); ++i)
        if (engine::Node* n = segments_[i].Get()) n->SetActive(false);
}

}  // namespace game
