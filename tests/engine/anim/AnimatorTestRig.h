#pragma once
// A small controller with round numbers and a scene to run it in, shared by the animator tests.
// idle: loop 1 s, event "Step" at 0.5; run: loop 0.5 s; attack: 1 s, "Hit" at 0.4; die: 1 s, "Death"
// at its end, final. "Body" moves along y in idle (0 -> 1 over the second) and turns in attack.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

namespace engine::test {

inline const char* kTestController = R"({
  "parameters": [ { "name": "run", "type": "bool" }, { "name": "attack", "type": "trigger" },
                  { "name": "die", "type": "trigger" } ],
  "defaultState": "idle",
  "states": [ { "name": "idle" }, { "name": "run" }, { "name": "attack" }, { "name": "die", "final": true } ],
  "transitions": [
    { "from": "*", "to": "die", "when": [ "die" ] },
    { "from": "*", "to": "attack", "when": [ "attack" ] },
    { "from": "idle", "to": "run", "when": [ "run" ], "fade": 0.2 },
    { "from": "run", "to": "idle", "when": [ "!run" ] },
    { "from": "attack", "to": "run", "exitTime": 1.0, "when": [ "run" ] },
    { "from": "attack", "to": "idle", "exitTime": 1.0 }
  ],
  "clips": [
    { "name": "idle", "length": 1.0, "loop": true,
      "tracks": [ { "node": "Body", "property": "position", "keys": [ [0, 0, 0, 0], [1, 0, 1, 0] ] } ],
      "events": [ { "time": 0.5, "name": "Step" } ] },
    { "name": "run", "length": 0.5, "loop": true,
      "tracks": [ { "node": "Body", "property": "position", "keys": [ [0, 0, 2, 0], [0.5, 0, 2, 0] ] } ] },
    { "name": "attack", "length": 1.0,
      "tracks": [ { "node": "Body", "property": "rotation", "keys": [ [0, 0, 0, 0], [1, 0, 90, 0] ] },
                  { "node": "Wing", "property": "scale", "optional": true, "keys": [ [0, 1, 1, 1] ] } ],
      "events": [ { "time": 0.4, "name": "Hit" } ] },
    { "name": "die", "length": 1.0,
      "tracks": [ { "node": "Body", "property": "position", "keys": [ [0, 0, 0, 0], [1, 0, -1, 0] ] } ],
      "events": [ { "time": 1.0, "name": "Death" } ] }
  ]
})";

// Records every event it hears.
class EventLog : public Component, public AnimationEventReceiver {
public:
    std::vector<std::string> names;
    void OnAnimationEvent(const std::string& name) override { names.push_back(name); }
    bool WantsFrameCalls() const override { return false; }
};

// A scene holding Root (Animator + EventLog) with a child "Body".
class AnimatorRig {
public:
    AnimatorRig() {
        Time::Reset();
        std::vector<std::string> errors;
        controller = AnimatorController::Parse(kTestController, "test.json", &errors);
        root = scene.CreateNode("Root");
        body = scene.CreateNode("Body", root);
        animator = root->AddComponent<Animator>();
        animator->SetController(controller);
        log = root->AddComponent<EventLog>();
    }
    ~AnimatorRig() { Time::Reset(); }

    // One frame of `dt` game seconds.
    void Step(float dt) {
        Time::BeginFrame(dt);
        scene.Update();
        scene.LateUpdate();
        scene.EndOfFrame();
    }
    void Run(float seconds, float dt) {
        for (float t = 0.0f; t < seconds - 1e-6f; t += dt) Step(dt);
    }

    Scene scene;
    std::shared_ptr<const AnimatorController> controller;
    Node* root = nullptr;
    Node* body = nullptr;
    Animator* animator = nullptr;
    EventLog* log = nullptr;
};

}  // namespace engine::test
