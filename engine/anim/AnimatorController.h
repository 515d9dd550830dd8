#pragma once
// The state machine data an Animator plays: parameters (bools and triggers), states that each
// play one clip, and transitions between them (on conditions, after an exit time, or from any
// state). Read from JSON under assets/Model/Anim ("Model/Anim/Humanoid") and cached by path, so
// thirty role models share one copy.
//   { "parameters": [ { "name": "run", "type": "bool" }, { "name": "attack", "type": "trigger" } ],
//     "defaultState": "idle",
//     "states": [ { "name": "idle", "clip": "idle", "speed": 1, "final": false } ],
//     "transitions": [ { "from": "*" | "idle", "to": "run", "when": [ "run", "!other" ],
//                        "exitTime": 1.0, "fade": 0.15, "toSelf": false } ],
//     "clips": [ { "name": "idle", "length": 1.6, "loop": true,
//                  "tracks": [ { "node": "Bip001/Spine", "property": "rotation",
//                                "keys": [ [t, x, y, z] (Euler degrees) | [t, x, y, z, w] ] } ],
//                  "events": [ { "time": 0.3, "name": "ReceicedAndStart" } ] } ] }
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

enum class ParameterType { Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Bool;
    bool defaultValue = false;
};

// One condition of a transition: a bool that must be true or false, or a trigger that must be set
// (and is consumed when the transition is taken).
struct TransitionCondition {
    int parameter = -1;
    bool expected = true;
};

struct AnimatorTransition {
    int from = -1;  // -1: from any state
    int to = -1;
    std::vector<TransitionCondition> conditions;
    float exitTime = -1.0f;  // normalised time the source state must have reached; < 0: none
    float fade = 0.0f;       // seconds over which the pose blends into the new state
    bool toSelf = false;     // an any-state transition may restart the state it leads to
};

struct AnimatorState {
    std::string name;
    int clip = -1;
    float speed = 1.0f;
    bool final = false;  // no transition leaves it (a death)
};

// One animated property of one node, shared by all clips that touch it.
struct AnimationChannel {
    int node = -1;  // index into NodePaths()
    TrackProperty property = TrackProperty::Position;
};

class AnimatorController {
public:
    // Parses a controller; on any error returns null and appends every problem, each naming the
    // source and the place ("Humanoid.json: clips[1].tracks[3].keys[2]: ...").
    static std::shared_ptr<const AnimatorController> Parse(const std::string& text, const std::string& sourceName,
                                                           std::vector<std::string>* errors);
    // The controller at a resource path ("Model/Anim/Humanoid" -> assets/Model/Anim/Humanoid.json),
    // loaded once and cached; null (logged once) when missing or broken.
    static std::shared_ptr<const AnimatorController> Load(const std::string& path);
    static void ClearCache();

    const std::string& SourceName() const { return source_; }
    const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
    const std::vector<AnimatorState>& States() const { return states_; }
    const std::vector<AnimatorTransition>& Transitions() const { return transitions_; }
    const std::vector<AnimationClip>& Clips() const { return clips_; }
    const std::vector<AnimationChannel>& Channels() const { return channels_; }
    // Distinct node paths the tracks animate; an animator binds each to a node once.
    const std::vector<std::string>& NodePaths() const { return nodePaths_; }
    // Whether every track on that node path is optional.
    bool IsNodeOptional(size_t nodeIndex) const { return nodeOptional_[nodeIndex]; }
    int DefaultState() const { return defaultState_; }

    int FindParameter(const std::string& name) const;
    int FindState(const std::string& name) const;
    int FindClip(const std::string& name) const;

private:
    friend class ControllerReader;
    std::string source_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
    std::vector<AnimationClip> clips_;
    std::vector<AnimationChannel> channels_;
    std::vector<std::string> nodePaths_;
    std::vector<bool> nodeOptional_;
    int defaultState_ = 0;
};

}  // namespace engine
