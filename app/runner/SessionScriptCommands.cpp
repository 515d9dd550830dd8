/*
 * Adds the commands that restart the game, set the clock, override settings and check events or
 * controls, and a provider that puts merge, battle and captive figures into the state report. The
 * commands follow the runner's codes: 1 for a check or restart that failed, 2 for a mistake in the
 * script. The restart commands read the runner's quit flag to decide whether the host still has to
 * quit, and clear it once the game is up again. They hold runner and host by reference, so both
 * must outlive them.
 */
#include "app/runner/SessionScriptCommands.h"

#include <charconv>

#include "app/runner/GameHost.h"
#include "app/runner/ScriptRunner.h"
#include "app/runner/StateReport.h"
#include "engine/core/DateTime.h"
#include "engine/scene/Node.h"
#include "game/core/GameMgr.h"
#include "game/field/MainState.h"
#include "game/player/PlayerData.h"
#include "game/player/WallTimer.h"
#include "game/services/DataStatistical.h"
#include "game/tables/Constants.h"
#include "game/ui/UIAutomation.h"

namespace app {
namespace {

// Takes the whole text or nothing: "3x" and "-1" are refused, and so is a number too large for
// int, which from_chars reports as an error.
bool ParseCount(const std::string& text, int& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size() && out >= 0;
}

// A form control the way tap finds it, active or not.
engine::Node* FindAnyControl(const std::string& path, std::string& why) {
    std::string error;
    if (engine::Node* n = game::UIAutomation::FindControl(path, &error)) return n;
    // FindControl refuses inactive controls; look again below the open form for those.
    const size_t slash = path.find('/');
    engine::Node* n = nullptr;
    if (slash != std::string::npos) {
        if (engine::Node* form = game::UIAutomation::FindControl(path.substr(0, slash), nullptr)) {
            n = form;
            // Each part is looked up below the node the part before it gave: for "Form/a/b" the
            // form is asked for a, then a for b. The first miss leaves n null and ends the walk.
            size_t start = slash + 1;
            while (n && start <= path.size()) {
                const size_t next = path.find('/', start);
                n = n->FindDeep(path.substr(start, next == std::string::npos ? std::string::npos : next - start));
                if (next == std::string::npos) break;
                start = next + 1;
            }
        }
    }
    // The message comes from the first search, since the second look gives none.
    if (!n) why = error;
    return n;
}

}  // namespace

void AddSessionScriptCommands(ScriptRunner& runner, GameHost& host) {
    auto restart = [&runner, &host](bool quitFirst) {
        return [&runner, &host, quitFirst](const std::vector<std::string>& a, std::string& why) {
            if (!a.empty()) return 2;
            // After a `quit` the game has already saved and stopped: there is nothing more to quit.
            const bool quit = quitFirst && !runner.QuitSeen();
            if (!host.Restart(quit, &why)) return 1;
            // Cleared only after a restart that worked; without this, RunFrames would run no
            // frames for the new start.
            runner.ClearQuit();
            return 0;
        };
    };
    runner.Define("restart", restart(true));
    runner.Define("restart-after-crash", restart(false));
    runner.Define("set-clock", [](const std::vector<std::string>& a, std::string& why) {
        if (a.size() != 1) return 2;
        auto when = engine::DateTime::ParseIsoText(a[0]);
        if (!when) {
            why = "\"" + a[0] + "\" is not YYYY-MM-DD HH:MM:SS";
            return 2;
        }
        engine::WallClock::Set(*when);
        return 0;
    });
    runner.Define("expect-event", [](const std::vector<std::string>& a, std::string& why) {
        int count = 0;
        if (a.size() != 2 || !ParseCount(a[1], count)) return 2;
        const int sent = game::DataStatistical::SentCount(a[0]);
        if (sent == count) return 0;
        why = "event " + a[0] + " was sent " + std::to_string(sent) + " times, expected " + a[1];
        return 1;
    });
    runner.Define("set-setting", [](const std::vector<std::string>& a, std::string& why) {
        if (a.size() != 2) return 2;
        if (game::Constants::OverrideSetting(a[0], a[1])) return 0;
        why = "no setting " + a[0] + " takes \"" + a[1] + "\"";
        return 2;
    });
    runner.Define("expect-active", [](const std::vector<std::string>& a, std::string& why) {
        if (a.size() != 2 || (a[1] != "true" && a[1] != "false")) return 2;
        // A control that is not found fails even when "false" is expected, so a mistyped path does
        // not pass as an inactive control.
        engine::Node* n = FindAnyControl(a[0], why);
        if (!n) return 1;
        const bool active = n->ActiveInHierarchy();
        if (active == (a[1] == "true")) return 0;
        why = a[0] + " is " + (active ? "active" : "not active");
        return 1;
    });
}

void AddSessionStateProvider() {
    StateReport::AddProvider([](nlohmann::ordered_json& state) {
        game::PlayerInfo& data = game::PlayerData::Instance().Data();
        // Stays 1 unless the current state is the main one; manager, state machine and state may
        // each be missing.
        int speed = 1;
        if (game::GameMgr* mgr = game::GameMgr::Find())
            if (game::FSMSystem* fsm = mgr->GetFSM())
                if (auto* main = dynamic_cast<game::MainState*>(fsm->CurFSMState())) speed = main->nTimeScale;
        state["mergeSpeed"] = speed;
        state["mergeAccLeft"] = game::WallTimer::Left(data.nAccComposeTimeSec, data.timeAccCompose);
        state["battleAccLeft"] = game::WallTimer::Left(data.nAccAttackTimeSec, data.timeAccAttack);
        state["captives"] = data.listCaptureRole;
    });
}

}  // namespace app
