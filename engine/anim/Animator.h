#pragma once
// Plays an AnimatorController on a model: keeps the parameters, runs the state machine, samples
// the current clip onto the rig's nodes (found once, by path) and calls the node's
// AnimationEventReceivers when the clip passes an event. Role models carry one on their root;
// the field roles and the combatants drive it through "run", "attack" and "die".
//   { "type": "Animator", "controller": "Model/Anim/Humanoid", "speed": 1, "spreadStart": true }
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace engine {

class Animator : public Component {
public:
    float speed = 1.0f;        // playback rate; 0 freezes the clip (and its events)
    bool spreadStart = false;  // start a looping default state at a varied phase, so crowds do not move in step
    // Seconds of clip between pose writes; 0 writes one every frame. States, times and events run
    // every frame either way: a preview animates at a modest rate and its picture redraws as often.
    float poseInterval = 0.0f;

    void ReadProperties(const nlohmann::json& properties) override;
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return controller_.get(); }

    // --- parameters (a name the controller lacks is logged and ignored)
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const;

    // Jumps to a state at once (no transition, no fade) at the given normalised time.
    void Play(const std::string& state, float normalizedTime = 0.0f);
    // Jumps to a state, blending the pose over `fadeSeconds`.
    void CrossFade(const std::string& state, float fadeSeconds);

    // --- the current state of layer 0
    const std::string& GetCurrentStateName() const;
    bool IsName(const std::string& stateName) const { return GetCurrentStateName() == stateName; }
    // Clip time since the state was entered divided by the clip length: 1 at the end of a clip,
    // and counting on through the loops of a looping one.
    float NormalizedTime() const;
    // Clip seconds since the state was entered.
    double StateTime() const { return time_; }
    // True while the pose still blends from the previous state.
    bool IsFading() const { return fadeDuration_ > 0.0f && fadeElapsed_ < fadeDuration_; }

    // Finds the rig's nodes again (after parts of the model were replaced by hand).
    void Rebind();
    // Writes the pose of the current time at once (a model waking up to be drawn this frame).
    void SamplePose();

    // Whether animators write poses to their nodes. A run that draws nothing (the headless
    // runner with the null renderer) turns this off: states, times and events stay exactly the
    // same, only the per-node writes are skipped.
    static void SetPosesApplied(bool applied);
    static bool PosesApplied();
    // Whether animators with a poseInterval (the previews) hold their pose: time and events run
    // on, and the first frame after the hold writes the pose of that time.
    static void SetPacedPosesHeld(bool held);
    static bool PacedPosesHeld();

    void Awake() override;
    void Update() override;

private:
    struct ChannelValue {
        glm::vec3 vector{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    int Parameter(const std::string& name, ParameterType type, const char* what) const;
    void Bind();
    void EnterState(int state, float fade, float normalizedTime);
    void EvaluateTransitions();
    bool ConditionsMet(const AnimatorTransition& t) const;
    float ClipTime() const;
    void ApplyPose();
    void SnapshotPose();
    void FireEvents(double from, double to, bool includeFrom);

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<uint8_t> values_;     // per parameter: bool value, or trigger set
    std::vector<Weak<Node>> nodes_;   // per controller node path; empty when the rig lacks it
    std::vector<uint32_t> hints_;     // per track of the current clip: last key span
    std::vector<ChannelValue> from_;  // per channel: the pose a fade starts from
    int state_ = -1;
    double time_ = 0.0;        // clip seconds since the state was entered
    bool fresh_ = true;        // events at the state's start time are still due
    uint32_t generation_ = 0;  // counts state entries, so event delivery notices a jump
    float fadeDuration_ = 0.0f;
    float fadeElapsed_ = 0.0f;
    float sincePose_ = 0.0f;  // clip seconds since the last pose write, against poseInterval
    bool bound_ = false;
};

}  // namespace engine
