/*
 * Runs the headless game in real time, one frame per turn of a loop, until a signal or a quit seen
 * by the runner ends it. The signal handler only raises a flag that the loop reads between frames,
 * so the saving quit runs as ordinary code afterwards.
 */
#include "app/runner/ShellPlay.h"

#include <chrono>
#include <cmath>
#include <csignal>
#include <ostream>
#include <thread>

#include "app/runner/GameHost.h"
#include "app/runner/PlayStatus.h"
#include "app/runner/ScriptRunner.h"
#include "engine/core/Time.h"

namespace app {
namespace {

volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int) { stopRequested = 1; }

}  // namespace

int PlayInShell(GameHost& host, ScriptRunner& runner, std::ostream& out) {
    stopRequested = 0;
    auto previousInt = std::signal(SIGINT, RequestStop);
    auto previousTerm = std::signal(SIGTERM, RequestStop);
    out << "playing headless until Ctrl-C; one status line a second" << std::endl;

    using Clock = std::chrono::steady_clock;
    const auto frame =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(ScriptRunner::kFrameTime));
    GoldRateMeter meter;
    auto next = Clock::now();
    long frames = 0;
    const long framesPerLine = std::lround(1.0 / ScriptRunner::kFrameTime);
    while (!stopRequested && !runner.QuitSeen()) {
        runner.RunFrames(1);
        if (++frames % framesPerLine == 0)
            out << CurrentPlayStatus(meter, engine::Time::RealTime()).Line() << std::endl;
        // Stepped from the last deadline, not from now, so the time a frame takes does not add up
        // to drift.
        next += frame;
        const auto now = Clock::now();
        // Behind by more than a moment (a suspended laptop): do not race to catch up.
        if (next < now - std::chrono::milliseconds(250)) next = now;
        std::this_thread::sleep_until(next);
    }
    std::signal(SIGINT, previousInt);
    std::signal(SIGTERM, previousTerm);
    // When the runner has seen a quit, the host was already told, so it is not asked twice.
    if (!runner.QuitSeen()) {
        host.Quit();
        out << "saved; bye" << std::endl;
    }
    return 0;
}

}  // namespace app
