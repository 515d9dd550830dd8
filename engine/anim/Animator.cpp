/*
 * Runs the state machine of a shared, read-only controller and turns the current clip into node
 * transforms and events. Update takes at most one transition, advances the clip time, writes the
 * pose if one is due and then fires the events that the step crossed. Bind must have resolved the
 * node paths before a pose can be read or written, so the entry points bind on demand. Entering a
 * state resets time, key hints and fade, and raises a generation count that stops an event
 * delivery still under way. Two process-wide flags switch pose writing off or hold the paced
 * poses.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
bool& PosesAppliedFlag() {
    static bool applied = true;
    return applied;
}

bool& PacedPosesHeldFlag() {
    static bool held = false;
    return held;
}

const std::string& EmptyName() {
    static const std::string empty;
    return empty;
}

// Phases spread by the golden ratio: neighbours on the field never idle in step, and the
// sequence does not touch the game's seeded random numbers.
float NextSpreadPhase() {
    static uint32_t counter = 0;
    // The counter is raised before use, so the first phases are about 0.618, 0.236 and 0.854.
    double phase = std::fmod(0.6180339887 * static_cast<double>(++counter), 1.0);
    return static_cast<float>(phase);
}
}  // namespace

void Animator::SetPosesApplied(bool applied) { PosesAppliedFlag() = applied; }
bool Animator::PosesApplied() { return PosesAppliedFlag(); }
void Animator::SetPacedPosesHeld(bool held) { PacedPosesHeldFlag() = held; }
bool Animator::PacedPosesHeld() { return PacedPosesHeldFlag(); }

void Animator::ReadProperties(const nlohmann::json& p) {
    // Read before the controller, because SetController uses spreadStart at once to choose the
    // start phase. A key that is absent keeps the current value.
    speed = p.value("speed", speed);
    spreadStart = p.value("spreadStart", spreadStart);
    if (auto it = p.find("controller"); it != p.end()) {
        if (!it->is_string())
            throw nlohmann::json::other_error::create(501, "\"controller\" is not a resource path", nullptr);
        auto controller = AnimatorController::Load(it->get<std::string>());
        if (!controller)
            throw nlohmann::json::other_error::create(501, "cannot load controller " + it->dump(), nullptr);
        SetController(std::move(controller));
    }
}

// Starts over: parameters return to their defaults and the default state is entered without a
// fade. The state is entered before Bind, because Bind writes a pose and needs a state and time
// for it.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    values_.clear();
    state_ = -1;
    bound_ = false;
    if (!controller_) return;
    for (auto& p : controller_->Parameters()) values_.push_back(p.defaultValue ? 1 : 0);
    size_t maxTracks = 0;
    for (auto& clip : controller_->Clips()) maxTracks = std::max(maxTracks, clip.tracks.size());
    // Sized for the clip with the most tracks, so a change of state only has to clear the hints.
    hints_.assign(maxTracks, 0);
    from_.assign(controller_->Channels().size(), ChannelValue{});
    const auto& states = controller_->States();
    int first = controller_->DefaultState();
    float phase = 0.0f;
    // Only a looping clip is spread; a one-shot clip would begin partway through and miss its
    // earlier events.
    if (spreadStart && first >= 0 && controller_->Clips()[states[first].clip].loop) phase = NextSpreadPhase();
    EnterState(first, 0.0f, phase);
    // Outside a scene the binding is left to Awake or to the first Update.
    if (GetNode() && GetNode()->GetScene()) Bind();
}

// Turns a name into an index into values_, or -1 when the name is unknown or has the other type.
// Callers must test for -1 before they index.
int Animator::Parameter(const std::string& name, ParameterType type, const char* what) const {
    if (!controller_) return -1;
    int index = controller_->FindParameter(name);
    if (index < 0 || controller_->Parameters()[index].type != type) {
        Log::Warning(std::string("Animator on ") + (GetNode() ? GetNode()->PathFromRoot() : "?") + ": " + what + " \"" +
                     name + "\" is not a " + (type == ParameterType::Bool ? "bool" : "trigger") + " parameter of " +
                     controller_->SourceName());
        return -1;
    }
    return index;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (int i = Parameter(name, ParameterType::Bool, "SetBool"); i >= 0) values_[i] = value ? 1 : 0;
}

bool Animator::GetBool(const std::string& name) const {
    int i = Parameter(name, ParameterType::Bool, "GetBool");
    return i >= 0 && values_[i] != 0;
}

void Animator::SetTrigger(const std::string& name) {
    if (int i = Parameter(name, ParameterType::Trigger, "SetTrigger"); i >= 0) values_[i] = 1;
}

void Animator::ResetTrigger(const std::string& name) {
    if (int i = Parameter(name, ParameterType::Trigger, "ResetTrigger"); i >= 0) values_[i] = 0;
}

bool Animator::IsTriggerSet(const std::string& name) const {
    int i = Parameter(name, ParameterType::Trigger, "IsTriggerSet");
    return i >= 0 && values_[i] != 0;
}

// Ignores conditions and the final flag, and leaves set triggers set. A normalised time above 1 is
// kept: 1.5 on a looping clip of 2 s starts at 3 s, halfway through the second pass.
void Animator::Play(const std::string& state, float normalizedTime) {
    if (!controller_) return;
    int s = controller_->FindState(state);
    if (s < 0) {
        Log::Warning("Animator: no state \"" + state + "\" in " + controller_->SourceName());
        return;
    }
    EnterState(s, 0.0f, std::max(0.0f, normalizedTime));
}

void Animator::CrossFade(const std::string& state, float fadeSeconds) {
    if (!controller_) return;
    int s = controller_->FindState(state);
    if (s < 0) {
        Log::Warning("Animator: no state \"" + state + "\" in " + controller_->SourceName());
        return;
    }
    EnterState(s, std::max(0.0f, fadeSeconds), 0.0f);
}

const std::string& Animator::GetCurrentStateName() const {
    if (!controller_ || state_ < 0) return EmptyName();
    return controller_->States()[state_].name;
}

float Animator::NormalizedTime() const {
    if (!controller_ || state_ < 0) return 0.0f;
    const AnimationClip& clip = controller_->Clips()[controller_->States()[state_].clip];
    return static_cast<float>(time_ / clip.length);
}

void Animator::Rebind() {
    bound_ = false;
    Bind();
}

// Ignores both the pose interval and the hold. The interval counts anew from this write.
void Animator::SamplePose() {
    if (!controller_ || state_ < 0 || !PosesApplied()) return;
    if (!bound_) Bind();
    ApplyPose();
    sincePose_ = 0.0f;
}

void Animator::Awake() {
    if (controller_ && !bound_) Bind();
}

// Looks up every path below the animator's own node. A missing node keeps an empty entry, so that
// indices still match the channel table, and pose reads and writes skip it.
void Animator::Bind() {
    if (!controller_ || !GetNode()) return;
    const auto& paths = controller_->NodePaths();
    nodes_.assign(paths.size(), Weak<Node>());
    for (size_t i = 0; i < paths.size(); ++i) {
        Node* n = GetNode()->Find(paths[i]);
        if (!n && !controller_->IsNodeOptional(i))
            Log::Warning("Animator on " + GetNode()->PathFromRoot() + ": " + controller_->SourceName() +
                         " animates \"" + paths[i] + "\", which the model does not have");
        nodes_[i] = Weak<Node>(n);
    }
    bound_ = true;
    if (PosesApplied()) ApplyPose();
}

void Animator::EnterState(int state, float fade, float normalizedTime) {
    if (state < 0) return;
    // A fade starts from the transforms on the nodes, so without bound nodes or with poses
    // switched off the change is a plain cut.
    if (fade > 0.0f && bound_ && PosesApplied()) {
        // Reads the nodes and not the old clip, so a fade that interrupts another one starts from
        // the half-blended pose and does not jump.
        SnapshotPose();
        fadeDuration_ = fade;
        fadeElapsed_ = 0.0f;
    } else {
        fadeDuration_ = 0.0f;
        fadeElapsed_ = 0.0f;
    }
    state_ = state;
    const AnimationClip& clip = controller_->Clips()[controller_->States()[state].clip];
    time_ = static_cast<double>(normalizedTime) * clip.length;
    fresh_ = true;
    // The hints belong to the old clip's tracks and mean nothing for the new one.
    std::fill(hints_.begin(), hints_.end(), 0u);
    // Raised even when the same state is entered again, so a handler that restarts its own state
    // also ends the running delivery.
    ++generation_;
}

// All conditions must hold. An empty list is met at once, which leaves exitTime as the only gate.
bool Animator::ConditionsMet(const AnimatorTransition& t) const {
    for (const TransitionCondition& c : t.conditions)
        if ((values_[c.parameter] != 0) != c.expected) return false;
    return true;
}

void Animator::EvaluateTransitions() {
    const auto& states = controller_->States();
    // A final state ignores even the transitions from any state; Play and CrossFade can still
    // leave it.
    if (states[state_].final) return;
    const float normalized = NormalizedTime();
    // Transitions from any state come first (a death beats everything), then the current
    // state's own, each in file order; at most one is taken per frame.
    for (int pass = 0; pass < 2; ++pass) {
        for (const AnimatorTransition& t : controller_->Transitions()) {
            if (pass == 0 ? t.from != -1 : t.from != state_) continue;
            // Without this a bool that stays true would restart its target state on every frame.
            if (pass == 0 && t.to == state_ && !t.toSelf) continue;
            // A negative exitTime sets no time gate. Normalised time does not wrap, so an exitTime
            // of 0.9 is met from 90% of the first pass onwards, later loops included.
            if (t.exitTime >= 0.0f && normalized < t.exitTime) continue;
            if (!ConditionsMet(t)) continue;
            // Only the transition that is taken uses up its triggers. Others stay set until a
            // transition needs them or ResetTrigger clears them.
            for (const TransitionCondition& c : t.conditions)
                if (controller_->Parameters()[c.parameter].type == ParameterType::Trigger) values_[c.parameter] = 0;
            EnterState(t.to, t.fade, 0.0f);
            return;
        }
    }
}

float Animator::ClipTime() const {
    const AnimationClip& clip = controller_->Clips()[controller_->States()[state_].clip];
    // Wraps a looping clip: 5 s into a clip of 2 s samples at 1 s. A clip that does not loop stays
    // on its end.
    if (clip.loop) return static_cast<float>(std::fmod(time_, static_cast<double>(clip.length)));
    return static_cast<float>(std::min(time_, static_cast<double>(clip.length)));
}

void Animator::Update() {
    if (!controller_ || state_ < 0) return;
    if (!bound_) Bind();
    // Runs before the time step, so exit times are judged on the time of the last frame, and a
    // state entered here already advances at its own speed.
    EvaluateTransitions();

    const float step = Time::DeltaTime() * speed * controller_->States()[state_].speed;
    const double from = time_;
    // Kept in a local because fresh_ is cleared before the events fire.
    const bool includeFrom = fresh_;
    if (step > 0.0f) {
        time_ += step;
        // The fade runs on scaled time: at double speed a fade of 0.2 s is over after 0.1 s.
        fadeElapsed_ += step;
    }
    if (step > 0.0f) sincePose_ += step;
    const bool held = poseInterval > 0.0f && PacedPosesHeld() && !includeFrom;
    // A newly entered state writes its pose at once, despite interval or hold. Otherwise, with an
    // interval of 0.1 s and steps of 0.04 s, every third frame writes, when the sum reaches 0.12.
    if (PosesApplied() && !held && (step > 0.0f || includeFrom) && (includeFrom || sincePose_ >= poseInterval)) {
        ApplyPose();
        sincePose_ = 0.0f;
    }
    // Follows the pose write, so handlers see the nodes in any pose written this frame. A state
    // entered at speed 0 still fires the events at its start time, once.
    if (step > 0.0f || includeFrom) {
        fresh_ = false;
        FireEvents(from, time_, includeFrom);
    }
}

void Animator::SnapshotPose() {
    // Covers the channels of all clips, because the tracks of the state to come are not known
    // here.
    const auto& channels = controller_->Channels();
    for (size_t i = 0; i < channels.size(); ++i) {
        Node* n = nodes_[channels[i].node].Peek();
        if (!n) continue;
        switch (channels[i].property) {
            case TrackProperty::Position: from_[i].vector = n->LocalPosition(); break;
            case TrackProperty::Rotation: from_[i].rotation = n->LocalRotation(); break;
            case TrackProperty::Scale: from_[i].vector = n->LocalScale(); break;
        }
    }
}

// Writes only the channels the current clip has tracks for; the others keep what an earlier state
// left on the nodes.
void Animator::ApplyPose() {
    const AnimationClip& clip = controller_->Clips()[controller_->States()[state_].clip];
    const auto& channels = controller_->Channels();
    const float t = ClipTime();
    const bool fading = IsFading();
    // Grows from 0 to 1: 0.05 s into a fade of 0.2 s gives 0.25. IsFading is true only for a
    // duration above 0, so the division is defined.
    const float w = fading ? fadeElapsed_ / fadeDuration_ : 1.0f;
    for (size_t i = 0; i < clip.tracks.size(); ++i) {
        const AnimationTrack& track = clip.tracks[i];
        Node* n = nodes_[channels[track.channel].node].Peek();
        if (!n) continue;
        size_t hint = hints_[i];
        switch (track.property) {
            case TrackProperty::Position: {
                glm::vec3 v = track.SampleVector(t, hint);
                n->SetLocalPosition(fading ? glm::mix(from_[track.channel].vector, v, w) : v);
                break;
            }
            case TrackProperty::Rotation: {
                glm::quat q = track.SampleRotation(t, hint);
                n->SetLocalRotation(fading ? NlerpShortest(from_[track.channel].rotation, q, w) : q);
                break;
            }
            case TrackProperty::Scale: {
                glm::vec3 v = track.SampleVector(t, hint);
                n->SetLocalScale(fading ? glm::mix(from_[track.channel].vector, v, w) : v);
                break;
            }
        }
        hints_[i] = static_cast<uint32_t>(hint);
    }
}

// Fires the events after `from` up to and including `to`. An event exactly at `from` counts only
// on the first update of a state; otherwise the previous step has already fired it.
void Animator::FireEvents(double from, double to, bool includeFrom) {
    const AnimationClip& clip = controller_->Clips()[controller_->States()[state_].clip];
    if (clip.events.empty()) return;
    const double length = clip.length;
    // A non-looping clip has one pass; a looping one repeats its events once per pass crossed
    // (bounded, so a huge step cannot stall the frame).
    double firstPass = 0.0, lastPass = 0.0;
    if (clip.loop) {
        // For a clip of 2 s and a step from 1.9 to 4.1 the passes are 0 to 2, and an event at 0.5
        // fires once, at 2.5.
        firstPass = std::floor(from / length);
        lastPass = std::floor(to / length);
        firstPass = std::max(firstPass, lastPass - 16.0);
    } else {
        to = std::min(to, length);
    }
    Weak<Animator> self(this);
    const uint32_t generation = generation_;
    for (double pass = firstPass; pass <= lastPass; pass += 1.0) {
        const double base = pass * length;
        for (const AnimationEventKey& e : clip.events) {
            const double at = base + e.time;
            // Relies on the events being sorted by time.
            if (at > to) break;
            if (at < from || (at == from && !includeFrom)) continue;
            Node* node = GetNode();
            // Goes by index and reads the size again each round, because a handler may change the
            // component list.
            for (size_t c = 0; c < node->Components().size(); ++c) {
                Component* component = node->Components()[c].get();
                auto* receiver = dynamic_cast<AnimationEventReceiver*>(component);
                if (!receiver || !component->Enabled() || component->IsDestroyPending()) continue;
                receiver->OnAnimationEvent(e.name);
                // A handler may destroy the model or jump to another state: stop then.
                if (!self || generation_ != generation) return;
            }
        }
    }
}

}  // namespace engine
