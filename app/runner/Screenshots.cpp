#include "app/runner/Screenshots.h"

#include <charconv>
#include <memory>

#include "app/runner/GameHost.h"
#include "app/runner/RunnerOptions.h"
#include "app/runner/RenderSetup.h"
#include "app/runner/ScriptRunner.h"
#include "app/shell/Shell.h"
#include "engine/core/Paths.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/UISystem.h"

namespace app {
namespace {

std::unique_ptr<engine::Renderer>& OffscreenRenderer() {
    static std::unique_ptr<engine::Renderer> renderer;
    return renderer;
}

// A picture size: WIDTHxHEIGHT, each side at most 8192 pixels.
bool ParseSize(const std::string& text, int& width, int& height) {
    return ParseSizeText(text, width, height) && width <= 8192 && height <= 8192;
}

}  // namespace

std::string ScriptPicturePath(const std::string& file) {
    if (file.empty() || file.front() == '/') return file;
    return engine::Paths::DataDir() + "/" + file;
}

bool TakeScreenshot(GameHost& host, const std::string& file, int width, int height, std::string* error) {
    // The game lays out and hit-tests at its own screen size; the picture may be another. Read it
    // before the first renderer is made: making one sets the screen to the picture's size.
    const int layoutWidth = engine::Screen::Width(), layoutHeight = engine::Screen::Height();
    auto& renderer = OffscreenRenderer();
    if (!renderer) {
        renderer = CreateOffscreenRenderer(width, height, error);
        if (!renderer) {
            engine::Screen::SetSize(layoutWidth, layoutHeight);
            return false;
        }
        UseRendererTextMetrics();
        UseSpriteCache();
    }
    renderer->Resize(width, height);
    engine::UIDrawList list;
    BuildUIFrame(host.Scene(), list);
    renderer->Render(host.Scene(), list);
    bool saved = renderer->SavePng(file, error);
    // A picture is one frame: afterwards no screen shows the previews, and they sleep again.
    engine::RenderTextures::ReportShown({});
    engine::Screen::SetSize(layoutWidth, layoutHeight);
    // The picture laid the forms out at its size; taps before the next frame find them at ours.
    engine::ui::UpdateLayout(host.Scene());
    return saved;
}

void ReportScreenSize(nlohmann::ordered_json& state) {
    state["screen"] = std::to_string(engine::Screen::Width()) + "x" + std::to_string(engine::Screen::Height());
}

void AddScreenshotCommand(ScriptRunner& runner, GameHost& host) {
    runner.Define("screenshot", [&host](const std::vector<std::string>& a, std::string& why) {
        if (a.empty() || a.size() > 2) return 2;
        int width = engine::Screen::Width(), height = engine::Screen::Height();
        if (a.size() == 2 && !ParseSize(a[1], width, height)) return 2;
        return TakeScreenshot(host, ScriptPicturePath(a[0]), width, height, &why) ? 0 : 1;
    });
}

}  // namespace app
