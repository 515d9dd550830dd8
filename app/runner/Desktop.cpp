#include "app/runner/Desktop.h"

#include <iostream>

#include "app/runner/GameHost.h"
#include "app/runner/RenderSetup.h"
#include "app/shell/Shell.h"
#include "engine/ui/UISystem.h"

namespace app {

int RunDesktopGame(const RunnerOptions& options) {
    GameHost host;
    std::string error;
    if (!host.Boot(options, &error)) {
        std::cerr << error << "\n";
        return 2;
    }
    UseRendererTextMetrics();

    ShellOptions shell;
    if (options.width > 0) shell.width = options.width;
    if (options.height > 0) shell.height = options.height;
    if (options.frames) shell.maxFrames = *options.frames;
    ShellCallbacks callbacks;
    callbacks.frame = [&host](float dt) { host.Frame(dt); };
    callbacks.buildUI = [&host](engine::UIDrawList& list) {
        PublishSprites();  // forms made this frame may have drawn new sprites
        engine::ui::BuildDrawList(host.Scene(), list);
        AddDiagnosticsOverlay(list);
    };
    callbacks.scene = [&host] { return &host.Scene(); };
    callbacks.background = [&host] { host.Background(); };
    callbacks.foreground = [&host] { host.Foreground(); };
    callbacks.quit = [&host] { host.Quit(); };
    return RunDesktop(shell, callbacks);
}

}  // namespace app
