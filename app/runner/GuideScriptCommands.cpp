/*
 * Adds a script command that plays as somebody who only taps where the tutorial points. Each pass
 * of its loop asks the guide for a target, looks that control up and either taps it or lets one
 * frame go by. The result is 0 when the tutorial is finished or the game has quit, 1 when time
 * runs out and 2 for a bad argument.
 */
#include "app/runner/GuideScriptCommands.h"

#include <charconv>
#include <cmath>

#include "app/runner/GameHost.h"
#include "app/runner/ScriptRunner.h"
#include "engine/input/Input.h"
#include "engine/ui/UISystem.h"
#include "game/guide/GuideMgr.h"
#include "game/player/PlayerData.h"
#include "game/ui/UIAutomation.h"

namespace app {
namespace {

// The whole text must be the number: "12.5" passes, "12s" stops before the end and fails. The last
// two tests refuse negatives and the "inf" and "nan" that from_chars accepts.
bool ParseLimit(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && out >= 0 && std::isfinite(out);
}

// Without a live guide the saved profile decides, so a tutorial completed earlier ends the command
// at once.
bool Finished() {
    if (game::GuideMgr::IsInstanceValid()) return game::GuideMgr::Instance()->IsFinish();
    return game::PlayerData::Instance().Data().bGuideFinish;
}

std::string Target() {
    return game::GuideMgr::IsInstanceValid() ? game::GuideMgr::Instance()->TargetPath() : std::string();
}

void Push(engine::PointerEvent::Type type, glm::vec2 at) {
    engine::PointerEvent e;
    e.type = type;
    e.position = at;
    engine::Input::PushPointer(e);
}

constexpr long kLookFrames = 30;  // half a second after each tap

}  // namespace

void AddGuideScriptCommands(ScriptRunner& runner, GameHost& host) {
    runner.Define("follow-guide", [&runner, &host](const std::vector<std::string>& a, std::string& why) {
        double limit = 0;
        if (a.size() != 1 || !ParseLimit(a[0], limit)) return 2;
        const long frames = std::lround(limit / ScriptRunner::kFrameTime);
        long ran = 0;
        while (!Finished()) {
            if (runner.QuitSeen()) return 0;
            const std::string target = Target();
            engine::Node* control = nullptr;
            if (!target.empty()) {
                // Brings the layout up to date first, so the tap lands where the control is now.
                engine::ui::UpdateLayout(host.Scene());
                std::string missing;
                control = game::UIAutomation::FindControl(target, &missing);
            }
            if (control) {
                runner.PrintLine("guide tap: " + target);
                const glm::vec2 at = game::UIAutomation::ScreenCenterOf(control);
                Push(engine::PointerEvent::Type::Down, at);
                // The press gets a frame of its own before the release arrives.
                runner.RunFrames(1);
                Push(engine::PointerEvent::Type::Up, at);
                // A player looks at what the tap did before looking for the arrow again.
                runner.RunFrames(kLookFrames);
                ran += 1 + kLookFrames;
            } else {
                runner.RunFrames(1);
                ++ran;
            }
            // Checked after the step, so a tap begun one frame before the limit overruns it by 30
            // frames. Finishing during that last step still counts as success.
            if (ran >= frames && !Finished()) {
                const int row = game::GuideMgr::IsInstanceValid() ? game::GuideMgr::Instance()->CurIndex() : -1;
                std::string forms;
                for (const std::string& f : game::UIAutomation::ShownForms()) forms += (forms.empty() ? "" : ", ") + f;
                why = "the tutorial did not finish within " + a[0] + " s; it waits at row " + std::to_string(row) +
                      " with the forms " + forms + " open";
                return 1;
            }
        }
        return 0;
    });
}

}  // namespace app
