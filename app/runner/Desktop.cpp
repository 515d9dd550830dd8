#include "app/runner/Desktop.h"

#include <iostream>

#include "app/runner/GameHost.h"
#include "app/runner/HeapTuning.h"
#include "app/runner/RenderSetup.h"
#include "app/shell/Shell.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/prefs/PrefStore.h"
#include "engine/tween/TweenRunner.h"
#include "game/core/GameMgr.h"
#include "game/player/PlayerSettings.h"
#include "game/ui/UIManager.h"

namespace app {
namespace {

// Calm: the idle field alone is on screen (no dialog on the back stack, no finger down); battery
// mode then draws its motion at its calm rate and holds the decoration still. A dialog, a card
// or another screen of the idle game left untouched holds its decoration too (FramePacer).
PaceHint DesktopPace(bool batteryForThisRun) {
    PaceHint hint;
    hint.battery = batteryForThisRun || game::PlayerSettings::Current().bBatteryMode;
    const game::GameMgr* mgr = game::GameMgr::Find();
    const game::UIManager* ui = game::UIManager::InstanceIfExists();
    hint.calm = mgr && mgr->GetGameState() == game::EM_StateID::Main && ui && ui->StackedForms().empty() &&
                engine::Input::TouchCount() == 0;
    // A dialog or card over the field, or a screen in its place (the map, the weapons).
    hint.dialog = mgr && mgr->GetGameState() == game::EM_StateID::Main && ui &&
                  (!ui->StackedForms().empty() || !ui->CheckViewIsShowByName("Main_View"));
    return hint;
}

// The game could not start: the player sees why in a window (and a terminal, if there is one).
int ShowBootFailure(const GameHost& host, const std::string& error) {
    const std::vector<std::string>& problems = host.ContentProblems();
    for (const std::string& line : problems) std::cerr << line << "\n";
    std::cerr << error << std::endl;
    if (problems.empty()) {
        ShowStartupError("Hero Circle", error);
        return 2;
    }
    // The player sees a window, not a terminal: the first problems and where the rest are.
    constexpr size_t kShown = 8;
    std::string text = "游戏内容已损坏，无法启动。\nThe game's content is broken:\n\n";
    for (size_t i = 0; i < problems.size() && i < kShown; ++i) text += problems[i] + "\n";
    if (problems.size() > kShown) text += "... " + std::to_string(problems.size() - kShown) + " more\n";
    text += "\n" + error;
    ShowStartupError("Hero Circle", text);
    return 1;
}

}  // namespace

int RunDesktopGame(const RunnerOptions& options) {
    TuneHeapForDesktop();
    GameHost host;
    std::string error;

    ShellOptions shell;
    if (options.width > 0) shell.width = options.width;
    if (options.height > 0) shell.height = options.height;
    if (options.frames) shell.maxFrames = *options.frames;
    // The quit callback saves; what is left then is the system's to take back.
    shell.endProcessAtQuit = true;
    ShellCallbacks callbacks;
    // Boots while the window opens; nothing else touches the game until it returns.
    callbacks.prepare = [&host, &options, &error] {
        if (!host.Boot(options, &error)) return false;
        UseRendererTextMetrics();
        UseSpriteCache();
        UseShaderCache();
        return true;
    };
    callbacks.frame = [&host](float dt) { host.Frame(dt); };
    callbacks.buildUI = [&host](engine::UIDrawList& list) { BuildUIFrame(host.Scene(), list); };
    callbacks.scene = [&host] { return &host.Scene(); };
    callbacks.window = [&host](engine::WindowEvent event) { host.Window(event); };
    callbacks.pace = [battery = options.battery] { return DesktopPace(battery); };
    callbacks.holdDecoration = [](bool hold) {
        engine::Animator::SetPacedPosesHeld(hold);
        engine::tween::TweenRunner::Global().HoldDecoration(hold);
    };
    callbacks.quit = [&host] {
        host.Quit();
        // The process ends next, without static clean-up (endProcessAtQuit).
        engine::Prefs::Close();
    };
    const int code = RunDesktop(shell, callbacks);
    return code == kNotPrepared ? ShowBootFailure(host, error) : code;
}

}  // namespace app
