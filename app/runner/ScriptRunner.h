#pragma once
// Plays a runner script against a GameHost: one command a line, blank lines and "#" comments
// skipped, from a whole text (a script file) or a stream read line by line (a driving program).
// Exit codes: 0 when the script ran through, 1 when an expect-... failed, 2 when a line is
// malformed (unknown command, wrong arguments). Output lines (dump-save, dump-state) go to the
// given stream; failures to the error stream. After `quit` no more frames run, but later lines
// still read the stored save and the state (so a script can quit and then check what was saved).
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace app {

class GameHost;

class ScriptRunner {
public:
    static constexpr float kFrameTime = 1.0f / 60.0f;

    ScriptRunner(GameHost& host, std::ostream& out, std::ostream& err);

    // Runs every line; returns the exit code.
    int Run(const std::string& scriptText);
    // Runs lines as they arrive on `in` (--script -), each answered: its records, then a failure
    // ("expect failed at line N: ...", "malformed line N: ...") when it had one, then "done N",
    // each flushed. A failure does not end the stream; the end of the input quits (which saves).
    // Returns the worst line's code: 0, 1 (an expect failed) or 2 (a line was malformed).
    int RunStream(std::istream& in);
    // Runs one line (number `lineNo` of its script, for the messages) and reports a failure as
    // Run does; the same codes. A page plays a script a line at a time between its frames.
    int RunLine(const std::string& line, int lineNo);
    // Runs `frames` frames of kFrameTime (also used for --seconds / --frames).
    void RunFrames(long frames);
    bool QuitSeen() const { return quit_; }
    // The game was started again (restart): frames run again after an earlier quit.
    void ClearQuit() { quit_ = false; }

    // A command: its arguments (the rest of the line split at blanks, quotes kept together)
    // -> 0 ok, 1 expectation failed (message in `why`), 2 malformed.
    using Command = std::function<int(const std::vector<std::string>& args, std::string& why)>;
    // Adds or replaces a command (the UI adds tap, drag, expect-shown, ...).
    void Define(const std::string& name, Command command);

    // Splits at blanks outside double quotes; inside them \" and \\ stand for " and \.
    static std::vector<std::string> SplitArgs(const std::string& line, bool* ok);
    // Writes one whole output line (a record, a failure) and flushes it.
    void PrintLine(const std::string& line);

private:
    void DefineBuiltins();
    // Runs one line (blank and comment lines do nothing): 0, or 1/2 with the failure line in
    // `answer`.
    int RunLine(const std::string& line, int lineNo, std::string& answer);

    GameHost& host_;
    std::ostream& out_;
    std::ostream& err_;
    std::map<std::string, Command> commands_;
    bool quit_ = false;
};

// Adds the commands that need more than the core (tap, screenshot, ...); filled by the wiring.
using ScriptExtension = std::function<void(ScriptRunner&, GameHost&)>;
void AddScriptExtension(ScriptExtension extension);
void ApplyScriptExtensions(ScriptRunner& runner, GameHost& host);

}  // namespace app
