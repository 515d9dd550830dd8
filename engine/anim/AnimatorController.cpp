/*
 * Turns a controller's JSON text into an immutable AnimatorController, in which states, clips,
 * parameters and transitions refer to each other by index instead of by name. Load looks in a
 * cache keyed by path and, on a miss, passes the file's text to Parse, which lets a
 * ControllerReader fill a new controller section by section. Problems are gathered in a list and
 * not thrown, so one run can report several, and a single problem is enough for Parse to return
 * null. The Find functions give -1 for an unknown name; the reader uses them both to resolve names
 * and to detect duplicates.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/res/Resources.h"
#include "engine/scene/Node.h"

namespace engine {

using nlohmann::json;

// Reads the JSON form into a controller, collecting every problem with its place.
class ControllerReader {
public:
    // Keeps references only, so the controller and the error list must outlive the reader; Parse
    // uses it as a temporary within one statement.
    ControllerReader(AnimatorController& c, std::vector<std::string>& errors) : c_(c), errors_(errors) {}

    // The order of the sections matters because names become indexes on the spot: states look up
    // clips, and transitions look up states and parameters. A section read too early would find
    // empty tables and report every name as unknown.
    void Read(const json& root) {
        if (!root.is_object()) return Problem("", "the controller is not a JSON object");
        ReadParameters(root);
        ReadClips(root);
        ReadStates(root);
        ReadTransitions(root);
        // Resolved only after the states are in. Without a "defaultState" entry the controller
        // keeps its initial value, while a non-string or unknown name ends as -1 and is reported.
        if (auto it = root.find("defaultState"); it != root.end()) {
            c_.defaultState_ = it->is_string() ? c_.FindState(it->get<std::string>()) : -1;
            if (c_.defaultState_ < 0) Problem("defaultState", "names no state: " + it->dump());
        }
        if (c_.states_.empty()) Problem("states", "the controller has no state");
        BuildChannels();
    }

private:
    // Records a problem as "source: place: what" and lets the caller go on; the place is left out
    // when empty. Parse judges the result by the length of this list, so whatever must reject a
    // controller has to pass through here.
    void Problem(const std::string& where, const std::string& what) {
        errors_.push_back(c_.source_ + ": " + (where.empty() ? "" : where + ": ") + what);
    }

    // An absent key gives null without a problem, as the sections are optional here; a key of
    // another type gives null and a problem. The pointer leads into `root` and is valid only as
    // long as that JSON value lives.
    const json* List(const json& root, const char* key) {
        auto it = root.find(key);
        if (it == root.end()) return nullptr;
        if (!it->is_array()) {
            Problem(key, "is not a list");
            return nullptr;
        }
        return &*it;
    }

    // Leaves `out` untouched when the value is not a number, so an optional field keeps the
    // default its struct gave it.
    static bool Number(const json& j, float& out) {
        if (!j.is_number()) return false;
        out = j.get<float>();
        return true;
    }

    void ReadParameters(const json& root) {
        const json* list = List(root, "parameters");
        if (!list) return;
        for (size_t i = 0; i < list->size(); ++i) {
            const json& p = (*list)[i];
            std::string where = "parameters[" + std::to_string(i) + "]";
            if (!p.is_object() || !p.contains("name") || !p["name"].is_string()) {
                Problem(where, "a parameter needs a \"name\"");
                continue;
            }
            AnimatorParameter param;
            param.name = p["name"].get<std::string>();
            // value() supplies the default only when the key is absent; a "type" that is not a
            // string throws, which Parse catches and which ends the reading there.
            std::string type = p.value("type", std::string("bool"));
            if (type == "bool")
                param.type = ParameterType::Bool;
            else if (type == "trigger")
                param.type = ParameterType::Trigger;
            else
                Problem(where, "unknown parameter type \"" + type + "\" (bool or trigger)");
            if (auto d = p.find("default"); d != p.end() && d->is_boolean()) param.defaultValue = d->get<bool>();
            // Looked up before the push, or the parameter would find itself. The duplicate is
            // still added, which does no harm because the recorded problem discards the whole
            // controller.
            if (c_.FindParameter(param.name) >= 0) Problem(where, "parameter \"" + param.name + "\" is defined twice");
            c_.parameters_.push_back(std::move(param));
        }
    }

    void ReadClips(const json& root) {
        const json* list = List(root, "clips");
        if (!list) return;
        for (size_t i = 0; i < list->size(); ++i) {
            const json& cj = (*list)[i];
            std::string where = "clips[" + std::to_string(i) + "]";
            if (!cj.is_object() || !cj.contains("name") || !cj["name"].is_string()) {
                Problem(where, "a clip needs a \"name\"");
                continue;
            }
            AnimationClip clip;
            clip.name = cj["name"].get<std::string>();
            // A missing or non-numeric length leaves the clip's default of 1 second, and the key
            // and event times below are then checked against that.
            if (!cj.contains("length") || !Number(cj["length"], clip.length) || clip.length <= 0.0f)
                Problem(where, "\"length\" must be a number of seconds above 0");
            clip.loop = cj.value("loop", false);
            // Tracks and events come after the length because both compare their times with it.
            if (const json* tracks = List(cj, "tracks"))
                for (size_t t = 0; t < tracks->size(); ++t)
                    ReadTrack((*tracks)[t], where + ".tracks[" + std::to_string(t) + "]", clip);
            if (const json* events = List(cj, "events")) {
                for (size_t e = 0; e < events->size(); ++e) {
                    const json& ej = (*events)[e];
                    AnimationEventKey key;
                    if (!ej.is_object() || !ej.contains("time") || !Number(ej["time"], key.time) ||
                        !ej.contains("name") || !ej["name"].is_string()) {
                        Problem(where + ".events[" + std::to_string(e) + "]",
                                "an event needs a \"time\" and a \"name\"");
                        continue;
                    }
                    key.name = ej["name"].get<std::string>();
                    // Both ends count as inside: in a clip of 2 seconds, events at 0 and at 2 are
                    // accepted and one at 2.1 is reported.
                    if (key.time < 0.0f || key.time > clip.length)
                        Problem(where + ".events[" + std::to_string(e) + "]", "time lies outside the clip");
                    clip.events.push_back(std::move(key));
                }
                // The file may list events in any order. The stable sort keeps events with equal
                // times in the order they were written, so that order is also the one in the clip.
                std::stable_sort(
                    clip.events.begin(), clip.events.end(),
                    [](const AnimationEventKey& a, const AnimationEventKey& b) { return a.time < b.time; });
            }
            if (c_.FindClip(clip.name) >= 0) Problem(where, "clip \"" + clip.name + "\" is defined twice");
            c_.clips_.push_back(std::move(clip));
        }
    }

    // Reads one track and adds it to `clip`. A fault in the track's head returns before anything
    // is added, while a faulty key is reported and skipped so that the keys after it are checked
    // too.
    void ReadTrack(const json& tj, const std::string& where, AnimationClip& clip) {
        if (!tj.is_object() || !tj.contains("node") || !tj["node"].is_string())
            return Problem(where, "a track needs a \"node\"");
        AnimationTrack track;
        track.path = tj["node"].get<std::string>();
        track.optional = tj.value("optional", false);
        std::string property = tj.value("property", std::string());
        if (property == "position")
            track.property = TrackProperty::Position;
        else if (property == "rotation")
            track.property = TrackProperty::Rotation;
        else if (property == "scale")
            track.property = TrackProperty::Scale;
        else
            return Problem(where, "\"property\" must be position, rotation or scale, not \"" + property + "\"");
        const json* keys = tj.contains("keys") && tj["keys"].is_array() ? &tj["keys"] : nullptr;
        if (!keys || keys->empty()) return Problem(where, "a track needs a non-empty \"keys\" list");
        float lastTime = -1.0f;
        for (size_t k = 0; k < keys->size(); ++k) {
            const json& kj = (*keys)[k];
            std::string kw = where + ".keys[" + std::to_string(k) + "]";
            // Five numbers mean a quaternion, and only for rotations; a rotation key with four
            // numbers holds Euler angles.
            const bool quat = track.property == TrackProperty::Rotation && kj.is_array() && kj.size() == 5;
            if (!kj.is_array() || (kj.size() != 4 && !quat)) {
                Problem(kw, "a key is [time, x, y, z]" +
                                std::string(track.property == TrackProperty::Rotation ? " or [time, x, y, z, w]" : ""));
                continue;
            }
            float v[5] = {0, 0, 0, 0, 0};
            bool ok = true;
            for (size_t n = 0; n < kj.size(); ++n) ok = ok && Number(kj[n], v[n]);
            if (!ok) {
                Problem(kw, "a key holds something that is not a number");
                continue;
            }
            // Equal times pass, so two keys may share a moment and make the value jump there.
            // Order matters because the spans between neighbouring times are what sampling
            // searches.
            if (v[0] < lastTime) Problem(kw, "keys are not in time order");
            // The small margin absorbs float rounding: with a length of 1, a key at 1.00005 passes
            // and one at 1.001 is reported.
            if (v[0] > clip.length + 1e-4f) Problem(kw, "key time lies after the clip's end");
            lastTime = v[0];
            // Times and values are pushed in pairs, and only once the key has passed the shape and
            // number checks, so index i means the same key in `times` and in `vectors` or
            // `rotations`.
            track.times.push_back(v[0]);
            if (track.property == TrackProperty::Rotation) {
                glm::quat q;
                if (quat) {
                    // The file puts w last and glm's constructor takes it first: [0.5, 0, 0, 0, 1]
                    // is the identity rotation at 0.5 seconds. Normalising lets the file hold
                    // rounded components.
                    q = glm::normalize(glm::quat(v[4], v[1], v[2], v[3]));
                } else {
                    // The same Euler convention as node rotations in templates.
                    Node probe;
                    probe.SetLocalEulerAngles({v[1], v[2], v[3]});
                    q = probe.LocalRotation();
                }
                track.rotations.push_back(q);
            } else {
                track.vectors.emplace_back(v[1], v[2], v[3]);
            }
        }
        clip.tracks.push_back(std::move(track));
    }

    void ReadStates(const json& root) {
        const json* list = List(root, "states");
        if (!list) return;
        for (size_t i = 0; i < list->size(); ++i) {
            const json& sj = (*list)[i];
            std::string where = "states[" + std::to_string(i) + "]";
            if (!sj.is_object() || !sj.contains("name") || !sj["name"].is_string()) {
                Problem(where, "a state needs a \"name\"");
                continue;
            }
            AnimatorState state;
            state.name = sj["name"].get<std::string>();
            // Without a "clip" the state plays the clip that has its own name, so a state "run"
            // needs no further entry if there is a clip "run".
            std::string clip = sj.value("clip", state.name);
            state.clip = c_.FindClip(clip);
            if (state.clip < 0) Problem(where, "state \"" + state.name + "\" plays an unknown clip \"" + clip + "\"");
            // A speed of 0 is allowed; an absent one keeps the state's default.
            if (auto s = sj.find("speed"); s != sj.end() && (!Number(*s, state.speed) || state.speed < 0.0f))
                Problem(where, "\"speed\" must be a number of at least 0");
            state.final = sj.value("final", false);
            if (c_.FindState(state.name) >= 0) Problem(where, "state \"" + state.name + "\" is defined twice");
            c_.states_.push_back(std::move(state));
        }
    }

    void ReadTransitions(const json& root) {
        const json* list = List(root, "transitions");
        if (!list) return;
        for (size_t i = 0; i < list->size(); ++i) {
            const json& tj = (*list)[i];
            std::string where = "transitions[" + std::to_string(i) + "]";
            if (!tj.is_object()) {
                Problem(where, "a transition is not a JSON object");
                continue;
            }
            AnimatorTransition t;
            std::string from = tj.value("from", std::string("*"));
            std::string to = tj.value("to", std::string());
            // -1 stands for any state. An unknown name gives -1 as well, but is reported just
            // below, so in a controller that Parse returns -1 can only come from "*" or an absent
            // "from".
            t.from = from == "*" ? -1 : c_.FindState(from);
            t.to = c_.FindState(to);
            if (from != "*" && t.from < 0) Problem(where, "\"from\" names no state: \"" + from + "\"");
            if (t.to < 0) Problem(where, "\"to\" names no state: \"" + to + "\"");
            if (auto w = tj.find("when"); w != tj.end()) {
                if (!w->is_array()) Problem(where, "\"when\" is not a list");
                // The conditional yields a temporary copy that the loop keeps alive; when "when"
                // is not a list the copy is empty and the loop does nothing.
                for (const json& cj : w->is_array() ? *w : json::array()) {
                    std::string text = cj.is_string() ? cj.get<std::string>() : std::string();
                    TransitionCondition cond;
                    // A leading "!" asks for the parameter to be false: "run" gives expected =
                    // true for run, "!run" gives expected = false for the same parameter. An entry
                    // that is not a string becomes an empty name and fails the lookup below.
                    cond.expected = text.empty() || text[0] != '!';
                    std::string name = cond.expected ? text : text.substr(1);
                    cond.parameter = c_.FindParameter(name);
                    // This has to come before the type check, which uses the index on
                    // `parameters_`.
                    if (cond.parameter < 0) {
                        Problem(where, "condition names no parameter: " + cj.dump());
                        continue;
                    }
                    if (!cond.expected && c_.parameters_[cond.parameter].type == ParameterType::Trigger)
                        Problem(where, "a trigger cannot be required unset: " + cj.dump());
                    t.conditions.push_back(cond);
                }
            }
            if (auto e = tj.find("exitTime"); e != tj.end() && !Number(*e, t.exitTime))
                Problem(where, "\"exitTime\" is not a number");
            if (auto f = tj.find("fade"); f != tj.end() && (!Number(*f, t.fade) || t.fade < 0.0f))
                Problem(where, "\"fade\" must be a number of seconds, at least 0");
            t.toSelf = tj.value("toSelf", false);
            // An exit time does not count as a condition here, so a transition from any state that
            // has only an "exitTime" is refused too.
            if (t.from < 0 && t.conditions.empty())
                Problem(where, "a transition from any state needs a condition, or it would fire every frame");
            c_.transitions_.push_back(std::move(t));
        }
    }

    // Numbers the nodes and the node properties across all clips, so that a pose taken from one
    // clip can be matched with another by channel index. If "idle" and "run" both rotate "Spine",
    // both tracks get the same channel; a position track on "Spine" shares the node but gets a
    // channel of its own.
    void BuildChannels() {
        std::unordered_map<std::string, int> nodeIndex;
        for (auto& clip : c_.clips_) {
            for (auto& track : clip.tracks) {
                auto [it, added] = nodeIndex.emplace(track.path, static_cast<int>(c_.nodePaths_.size()));
                if (added) {
                    c_.nodePaths_.push_back(track.path);
                    // Starts as optional, and the first track that is not optional clears it for
                    // good: a node is optional only if every track on it, in all clips, says so.
                    c_.nodeOptional_.push_back(true);
                }
                if (!track.optional) c_.nodeOptional_[it->second] = false;
                int node = it->second;
                auto ch = std::find_if(c_.channels_.begin(), c_.channels_.end(), [&](const AnimationChannel& c) {
                    return c.node == node && c.property == track.property;
                });
                if (ch == c_.channels_.end()) {
                    c_.channels_.push_back({node, track.property});
                    // The push may have moved the vector's storage, so the iterator from the
                    // search is no longer valid and is taken anew.
                    ch = c_.channels_.end() - 1;
                }
                track.channel = static_cast<int>(ch - c_.channels_.begin());
            }
        }
    }

    AnimatorController& c_;
    std::vector<std::string>& errors_;
};

// Returns the finished controller, or null if this call recorded any problem. `errors` may be
// null; the problems then go into a local list and are dropped.
std::shared_ptr<const AnimatorController> AnimatorController::Parse(const std::string& text,
                                                                    const std::string& sourceName,
                                                                    std::vector<std::string>* errors) {
    std::vector<std::string> local;
    std::vector<std::string>& out = errors ? *errors : local;
    // The caller's list may already hold entries, so only growth counts: a list of 2 that is still
    // 2 afterwards means success.
    const size_t before = out.size();
    auto c = std::shared_ptr<AnimatorController>(new AnimatorController());
    c->source_ = sourceName;
    json root;
    try {
        root = json::parse(text);
    } catch (const json::parse_error& e) {
        // Broken JSON leaves nothing to read, so this returns at once with the parser's message as
        // the only problem.
        out.push_back(sourceName + ": " + e.what());
        return nullptr;
    }
    try {
        ControllerReader(*c, out).Read(root);
    } catch (const json::exception& e) {
        // A member of the wrong type the reader did not look at first (a "type" or "loop" that
        // is a number): a problem of this file, not an abort of whoever loads it.
        out.push_back(sourceName + ": " + e.what());
    }
    if (out.size() != before) return nullptr;
    return c;
}

namespace {
// Each entry holds a share of its controller, so it stays loaded until the cache is cleared even
// when no animator uses it.
std::unordered_map<std::string, std::shared_ptr<const AnimatorController>>& Cache() {
    static std::unordered_map<std::string, std::shared_ptr<const AnimatorController>> cache;
    return cache;
}
}  // namespace

// `path` comes without the ".json" ending and is the cache key as written. The result may be null,
// and a null from a missing or broken file is cached too: later calls return it without reading or
// logging again until ClearCache.
std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::shared_ptr<const AnimatorController> controller;
    if (auto text = Resources::LoadFile(path + ".json", true)) {
        std::vector<std::string> errors;
        controller = Parse(*text, Resources::FullPath(path, ".json"), &errors);
        for (auto& e : errors) Log::Error(e);
    } else {
        Log::Error("missing animator controller \"" + path + "\" (" + Resources::FullPath(path, ".json") + ")");
    }
    // A broken controller is reported once, not once per model that names it.
    cache.emplace(path, controller);
    return controller;
}

// Animators that hold a controller keep it alive through their own shared pointer; the next Load
// of any path reads its file again, including those that failed before.
void AnimatorController::ClearCache() { Cache().clear(); }

// The comparison is exact, and the position found is the index that conditions store.
int AnimatorController::FindParameter(const std::string& name) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

// While the states are still being read this sees only those already added, which is what the
// duplicate check relies on.
int AnimatorController::FindState(const std::string& name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

// The index returned is what a state keeps as its clip, so the order of `clips_` must not change
// after reading.
int AnimatorController::FindClip(const std::string& name) const {
    for (size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace engine
