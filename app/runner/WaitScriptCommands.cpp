/*
 * Lets a script run frames until a condition holds or its time is used up. Both commands hand
 * their condition to one shared loop, which calls it before the first frame and again after each
 * one. On failure they describe what was there instead, so a script's log shows how far the game
 * got.
 */
#include "app/runner/WaitScriptCommands.h"

#include <functional>
#include <nlohmann/json.hpp>

#include "app/runner/ScriptNumbers.h"
#include "app/runner/ScriptRunner.h"
#include "app/runner/StateReport.h"
#include "game/ui/UIAutomation.h"

namespace app {
namespace {

// Runs frames until `done` holds or `seconds` of frames have run; true when it held.
bool RunUntil(ScriptRunner& runner, double seconds, const std::function<bool()>& done) {
    const long frames = ScriptNumbers::Frames(seconds);
    if (done()) return true;
    // A quit ends the wait early, and the caller then reports it just like a timeout.
    for (long f = 0; f < frames && !runner.QuitSeen(); ++f) {
        runner.RunFrames(1);
        if (done()) return true;
    }
    return false;
}

}  // namespace

void AddWaitScriptCommands(ScriptRunner& runner, GameHost&) {
    runner.Define("wait-until", [&runner](const std::vector<std::string>& a, std::string& why) {
        if (a.size() != 3) return 2;
        const auto seconds = ScriptNumbers::Seconds(a[2], ScriptNumbers::kMaxFrameSeconds, why);
        if (!seconds) return 2;
        const double limit = *seconds;
        std::string last = "absent";
        auto holds = [&] {
            // The whole state is built anew at each look, since the frame just run may have
            // changed it; member points into it and must not outlive this call.
            nlohmann::json state = StateReport::Build();
            const nlohmann::json* member = FindJsonMember(state, a[0]);
            // Stored before the comparison, so after a timeout the message holds the value from
            // the final look.
            last = member ? JsonMemberText(*member) : "absent";
            // A missing member never matches, even when the script waits for the word absent.
            return member && last == a[1];
        };
        if (RunUntil(runner, limit, holds)) return 0;
        why = a[0] + " did not become " + a[1] + " within " + a[2] + " s; it is " + last;
        return 1;
    });
    runner.Define("wait-shown", [&runner](const std::vector<std::string>& a, std::string& why) {
        if (a.size() != 2) return 2;
        const auto seconds = ScriptNumbers::Seconds(a[1], ScriptNumbers::kMaxFrameSeconds, why);
        if (!seconds) return 2;
        const double limit = *seconds;
        if (RunUntil(runner, limit, [&] { return game::UIAutomation::IsShown(a[0]); })) return 0;
        nlohmann::json shown = game::UIAutomation::ShownForms();
        why = a[0] + " was not shown within " + a[1] + " s; open forms: " + shown.dump();
        return 1;
    });
}

}  // namespace app
