/*
 * Lets scripts touch the 3D world and read it back. A tap projects a node through the main camera
 * to a pixel and queues a press and a release there; the wheel is fed in as a pinch. ReportWorld
 * adds the airship, weapon and camera members to a JSON object owned by its caller, and copes with
 * a game whose field or camera does not exist yet.
 */
#include "app/runner/WorldScriptCommands.h"

#include <charconv>
#include <cmath>

#include "app/runner/ScriptNumbers.h"
#include "app/runner/GameHost.h"
#include "app/runner/ScriptRunner.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "game/core/GameMgr.h"
#include "game/field/AirshipActive.h"
#include "game/field/FieldCameraGestures.h"
#include "game/field/MainState.h"
#include "game/player/PlayerData.h"
#include "game/world/CameraMgr.h"

namespace app {
namespace {

// The event waits in the input queue until the next frame runs.
void Push(engine::PointerEvent::Type type, glm::vec2 at) {
    engine::PointerEvent e;
    e.type = type;
    e.position = at;
    engine::Input::PushPointer(e);
}

// Where a finger must touch to hit the node: its collider's centre, else its own position.
glm::vec3 TouchPoint(engine::Node* node) {
    // The collider may sit on a child and away from the node's origin, so its centre is the better
    // target for a hit.
    if (auto* box = node->GetComponentInChildren<engine::BoxCollider>()) return box->WorldBox().centre;
    return node->Position();
}

// Any mode other than the two named here reads as None, so a new mode needs its own case to show
// up in reports.
const char* ModeName(game::EM_StateID mode) {
    switch (mode) {
        case game::EM_StateID::Main: return "Main";
        case game::EM_StateID::Fight: return "Fight";
        default: return "None";
    }
}

// Camera figures to the hundredth, so scripts can compare them as text.
double Hundredths(float v) { return std::round(static_cast<double>(v) * 100.0) / 100.0; }

// Null when the game manager, its state machine or the Main state is missing, or when that state
// is of another type; callers must check.
game::MainState* FieldState() {
    game::GameMgr* mgr = game::GameMgr::Find();
    game::FSMSystem* fsm = mgr ? mgr->GetFSM() : nullptr;
    return fsm ? dynamic_cast<game::MainState*>(fsm->FindState(game::EM_StateID::Main)) : nullptr;
}

}  // namespace

void AddWorldScriptCommands(ScriptRunner& runner, GameHost& host) {
    runner.Define("tap-world", [&runner, &host](const std::vector<std::string>& a, std::string& why) {
        if (a.size() != 1) return 2;
        engine::Node* node = host.Scene().FindNode(a[0], false);
        if (!node) {
            why = "no active scene node " + a[0];
            return 1;
        }
        engine::Camera* camera = engine::Camera::Main();
        if (!camera) {
            why = "no main camera";
            return 1;
        }
        const glm::vec3 p = camera->WorldToScreenPoint(TouchPoint(node));
        // The camera counts y from the bottom and the pointer from the top, so it is flipped: on a
        // screen 1334 high, 1000 becomes 334.
        const glm::vec2 at(p.x, static_cast<float>(engine::Screen::Height()) - p.y);
        // The depth test matters as well as the bounds: a point behind the camera can still
        // project to a pixel inside the screen.
        if (p.z <= 0.0f || at.x < 0 || at.y < 0 || at.x > engine::Screen::Width() || at.y > engine::Screen::Height()) {
            why = a[0] + " is not on the screen";
            return 1;
        }
        Push(engine::PointerEvent::Type::Down, at);
        runner.RunFrames(1);
        Push(engine::PointerEvent::Type::Up, at);
        runner.RunFrames(1);
        return 0;
    });
    runner.Define("wheel", [&runner](const std::vector<std::string>& a, std::string& why) {
        if (a.size() != 1) return 2;
        const auto notches =
            ScriptNumbers::Whole(a[0], -ScriptNumbers::kMaxWheelNotches, ScriptNumbers::kMaxWheelNotches, why);
        if (!notches) return 2;
        // Notches become a pinch by SdlInput's own factor, so a script's notch weighs the same as
        // that constant gives a real wheel.
        engine::Input::AddPinch(static_cast<float>(*notches) * engine::SdlInput::kWheelPinch);
        runner.RunFrames(1);
        return 0;
    });
}

void ReportWorld(nlohmann::ordered_json& j) {
    nlohmann::ordered_json airship;
    game::AirshipActive* ship = game::AirshipActive::Instance();
    // Without an airship the state reads hidden, and without a field both counts below read 0, so
    // scripts find the same three members either way.
    airship["state"] = ship ? game::AirshipActive::StateName(ship->State()) : "hidden";
    game::MainState* field = FieldState();
    airship["left"] = field ? field->nAirshipPersonNum : 0;
    airship["counted"] = field ? field->nComposeNum : 0;
    j["airship"] = airship;

    const game::PlayerInfo& data = game::PlayerData::Instance().Data();
    j["weapon"] = {{"selected", data.nWeapon}, {"owned", data.listWeapon}};

    // Starts as JSON null and stays so when there is no camera manager, so the camera member is
    // then present but has no members of its own.
    nlohmann::ordered_json camera;
    if (game::CameraMgr* mgr = game::CameraMgr::Instance()) {
        const glm::vec3 p = mgr->GetNode()->Position();
        // Rounding keeps the text short and steady: 1.236 is reported as 1.24.
        camera["position"] = {Hundredths(p.x), Hundredths(p.y), Hundredths(p.z)};
        camera["mode"] = ModeName(mgr->em_State());
        camera["control"] = mgr->bIsCtr();
        // Drag and distance appear only when the camera node carries the gestures component; a
        // script comparing them must expect them to be absent otherwise.
        if (auto* g = mgr->GetNode()->GetComponent<game::FieldCameraGestures>()) {
            camera["drag"] = {Hundredths(g->vDrag.x), Hundredths(g->vDrag.y)};
            camera["distance"] = Hundredths(g->fDistance);
        }
        if (engine::Node* area = mgr->SceneNode()) {
            // Local position, unlike the camera's above, so the two are not directly comparable if
            // the area has a moved parent.
            const glm::vec3 f = area->LocalPosition();
            camera["field"] = {Hundredths(f.x), Hundredths(f.y), Hundredths(f.z)};
        }
    }
    j["camera"] = camera;
}

}  // namespace app
