// herocircle in a page: the page (page.js) mounts the save folder, takes the save's Web Lock,
// fetches a runner script when asked for one and then starts this main, which boots the game and
// hands it the browser's animation frames. The functions below are what the page calls.
// Arguments (the page's Module.arguments): --fresh, --script FILE (in the page's file system),
// --size WxH (the canvas in CSS pixels).
#include <emscripten.h>
#include <emscripten/html5.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "PageGame.h"
#include "app/runner/RunnerOptions.h"
#include "app/runner/StateReport.h"
#include "engine/render/Fonts.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/UISystem.h"
#include "game/ui/UIAutomation.h"

namespace {

web::PageGame* page = nullptr;

void Frame(void*) { page->Frame(emscripten_get_now() / 1000.0); }

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void hc_visibility(int hidden) {
    if (page) page->Visibility(hidden != 0);
}

EMSCRIPTEN_KEEPALIVE void hc_resize(int width, int height) {
    if (page) page->Resize(width, height);
}

EMSCRIPTEN_KEEPALIVE int hc_frame_count() { return page ? static_cast<int>(page->Frames()) : 0; }

// What the runner's dump-state prints, for the page's tests.
EMSCRIPTEN_KEEPALIVE const char* hc_state() {
    static std::string text;
    text = page ? app::StateReport::Build().dump() : "{}";
    return text.c_str();
}

// The stored save record exactly as stored (the runner's dump-save); "" when there is none.
EMSCRIPTEN_KEEPALIVE const char* hc_save() {
    static std::string text;
    text = page ? app::StoredSaveRecord().value_or("") : "";
    return text.c_str();
}

// Where a finger taps the control FORM/PATH (as the runner's tap finds it), in the game's screen
// pixels, and the screen's size: {"x", "y", "width", "height"}; {"error"} when it is not there.
EMSCRIPTEN_KEEPALIVE const char* hc_control_center(const char* path) {
    static std::string text;
    nlohmann::json out;
    std::string why;
    engine::Node* control = nullptr;
    if (page) {
        engine::ui::UpdateLayout(page->Host().Scene());
        control = game::UIAutomation::FindControl(path, &why);
    }
    if (control) {
        const glm::vec2 at = game::UIAutomation::ScreenCenterOf(control);
        out = {{"x", at.x}, {"y", at.y}, {"width", engine::Screen::Width()}, {"height", engine::Screen::Height()}};
    } else {
        out = {{"error", page ? why : "the game is not running"}};
    }
    text = out.dump();
    return text.c_str();
}

}  // extern "C"

int main(int argc, char** argv) {
    // The face the page carries: the glyphs of every shipped text (web/font/subset).
    engine::Fonts::SetPath("/fonts/herocircle.ttf");
    web::PageOptions options;
    const std::vector<std::string> args(argv + 1, argv + argc);
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--fresh") {
            options.fresh = true;
        } else if (args[i] == "--script" && i + 1 < args.size()) {
            std::ifstream in(args[++i], std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            options.script = text.str();
        } else if (args[i] == "--size" && i + 1 < args.size()) {
            int w = 0, h = 0;
            if (app::ParseSizeText(args[++i], w, h)) options.width = w, options.height = h;
        }
    }
    page = new web::PageGame();
    std::string error;
    if (!page->Start(options, &error)) {
        EM_ASM({ Module.hcShowProblem(UTF8ToString($0)); }, error.c_str());
        return 1;
    }
    emscripten_set_main_loop_arg(Frame, nullptr, 0, 0);
    return 0;
}
