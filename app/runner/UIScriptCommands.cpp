/*
 * Plays pointer and back-key input for scripts and checks which forms are open. Input commands
 * only queue events in engine::Input, so each one runs a frame after every event to let the game
 * take it in. The two expect commands run no frames and judge the forms as they stand. Handlers
 * return 0 for success, 1 for a failed action or check and 2 for bad arguments.
 */
#include "app/runner/UIScriptCommands.h"

#include <charconv>
#include <cmath>

#include "app/runner/ScriptNumbers.h"
#include "app/runner/GameHost.h"
#include "app/runner/ScriptRunner.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/UISystem.h"
#include "game/ui/UIAutomation.h"

namespace app {
namespace {

// Reference canvas units (750 x 1334, top-left origin) to screen pixels.
glm::vec2 CanvasToScreen(float x, float y) {
    // Each axis scales on its own, so a window of another shape stretches the mapping: on a 1500 x
    // 1334 screen, canvas (375, 667) becomes (750, 667).
    return {x * static_cast<float>(engine::Screen::Width()) / engine::Screen::kReferenceWidth,
            y * static_cast<float>(engine::Screen::Height()) / engine::Screen::kReferenceHeight};
}

// Only queues the event; nothing reacts until the caller runs a frame.
void Push(engine::PointerEvent::Type type, glm::vec2 at) {
    engine::PointerEvent e;
    e.type = type;
    e.position = at;
    engine::Input::PushPointer(e);
}

}  // namespace

void AddUIScriptCommands(ScriptRunner& runner, GameHost& host) {
    runner.Define("tap", [&runner, &host](const std::vector<std::string>& a, std::string& why) {
        if (a.size() != 1) return 2;
        engine::ui::UpdateLayout(host.Scene());  // where the control stands now, as a finger sees it
        engine::Node* control = game::UIAutomation::FindControl(a[0], &why);
        if (!control) return 1;
        // Taken once, before the press, so the release lands on the same point even if the control
        // moves in the frame between.
        glm::vec2 at = game::UIAutomation::ScreenCenterOf(control);
        Push(engine::PointerEvent::Type::Down, at);
        // The press gets a frame of its own, so press and release do not arrive in the same one.
        runner.RunFrames(1);
        Push(engine::PointerEvent::Type::Up, at);
        runner.RunFrames(1);
        return 0;
    });
    runner.Define("drag", [&runner](const std::vector<std::string>& a, std::string& why) {
        float v[4];
        if (a.size() != 5) return 2;
        for (int i = 0; i < 4; ++i) {
            const auto x = ScriptNumbers::Finite(a[static_cast<size_t>(i)], why);
            if (!x) return 2;
            v[i] = *x;
        }
        // All five arguments are checked before the first event, so a bad one never leaves a press
        // without its release.
        const auto seconds = ScriptNumbers::Seconds(a[4], ScriptNumbers::kMaxFrameSeconds, why);
        if (!seconds) return 2;
        const glm::vec2 from = CanvasToScreen(v[0], v[1]);
        const glm::vec2 to = CanvasToScreen(v[2], v[3]);
        // At least one move, so a drag of 0 seconds still reaches its end and the division below
        // is never by zero.
        const long frames = std::max(1L, ScriptNumbers::Frames(*seconds));
        Push(engine::PointerEvent::Type::Down, from);
        runner.RunFrames(1);
        for (long f = 1; f <= frames; ++f) {
            // Each point is worked out from the start rather than added to the last, so rounding
            // does not build up. From x 100 to 300 in 4 frames the moves are 150, 200, 250 and
            // 300.
            Push(engine::PointerEvent::Type::Move, from + (to - from) * (static_cast<float>(f) / frames));
            runner.RunFrames(1);
        }
        Push(engine::PointerEvent::Type::Up, to);
        runner.RunFrames(1);
        return 0;
    });
    runner.Define("back", [&runner](const std::vector<std::string>& a, std::string&) {
        if (!a.empty()) return 2;
        engine::Input::PushBack();
        runner.RunFrames(1);
        return 0;
    });
    runner.Define("expect-shown", [](const std::vector<std::string>& a, std::string& why) {
        if (a.size() != 1) return 2;
        if (game::UIAutomation::IsShown(a[0])) return 0;
        why = a[0] + " is not shown";
        return 1;
    });
    runner.Define("expect-hidden", [](const std::vector<std::string>& a, std::string& why) {
        if (a.size() != 1) return 2;
        if (!game::UIAutomation::IsShown(a[0])) return 0;
        why = a[0] + " is shown";
        return 1;
    });
}

}  // namespace app
