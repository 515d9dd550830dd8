#pragma once
// One animation clip: keyframe tracks on named nodes of a rig (local position, rotation or scale,
// sampled with linear interpolation) and named events at clip times. Clips are read from the
// controller files under assets/Model/Anim and shared by every animator that plays them.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace engine {

enum class TrackProperty { Position, Rotation, Scale };

// Keys of one property of one node. Rotations are stored as quaternions and blended the short
// way round, so two neighbouring keys must lie less than 180 degrees apart.
struct AnimationTrack {
    std::string path;  // node path relative to the animator's node ("Bip001/Spine")
    TrackProperty property = TrackProperty::Position;
    bool optional = false;  // a rig without this node is fine (wings, capes)
    int channel = -1;       // index into the controller's channel table
    std::vector<float> times;
    std::vector<glm::vec3> vectors;  // position and scale keys
    std::vector<glm::quat> rotations;

    size_t KeyCount() const { return times.size(); }
    // The key index whose span [times[i], times[i+1]) holds t, starting the search at `hint`
    // (the previous frame's answer), so forward playback costs O(1).
    size_t FindSpan(float t, size_t hint) const;
    glm::vec3 SampleVector(float t, size_t& hint) const;
    glm::quat SampleRotation(float t, size_t& hint) const;
};

// A named moment of a clip; the animator hands the name to the node's event receivers.
struct AnimationEventKey {
    float time = 0.0f;
    std::string name;
};

struct AnimationClip {
    std::string name;
    float length = 1.0f;  // seconds; the normalised time is the clip time divided by this
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEventKey> events;  // sorted by time
};

// Normalised blend of two rotations the short way round (cheap, and accurate for close keys).
glm::quat NlerpShortest(const glm::quat& a, const glm::quat& b, float t);

}  // namespace engine
