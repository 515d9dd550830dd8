/*
 * Plays script lines as commands on a game host. Run, RunStream and the public RunLine all go
 * through the private RunLine, which splits a line, looks its first word up in the command map and
 * turns the command's code into an answer text; the callers decide where that text is printed.
 * `quit_` ties the parts together: a quit from the script, the application or the end of a stream
 * sets it, and RunFrames then plays nothing until ClearQuit.
 */
#include "app/runner/ScriptRunner.h"

#include <algorithm>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

#include "app/runner/GameHost.h"
#include "app/runner/ScriptArgs.h"
#include "app/runner/ScriptNumbers.h"
#include "app/runner/StateReport.h"
#include "engine/app/Application.h"
#include "engine/core/DateTime.h"
#include "engine/prefs/PrefStore.h"

namespace app {
namespace {

std::vector<ScriptExtension>& Extensions() {
    // Built on first use, so an extension can be registered even while another file's static
    // objects are being initialised.
    static std::vector<ScriptExtension> extensions;
    return extensions;
}

}  // namespace

void AddScriptExtension(ScriptExtension extension) { Extensions().push_back(std::move(extension)); }

// Runs the extensions in the order they were added. Since Define replaces, a later one wins over
// an earlier one or a builtin of the same name; one added after this call does not reach this
// runner.
void ApplyScriptExtensions(ScriptRunner& runner, GameHost& host) {
    for (auto& e : Extensions()) e(runner, host);
}

ScriptRunner::ScriptRunner(GameHost& host, std::ostream& out, std::ostream& err) : host_(host), out_(out), err_(err) {
    DefineBuiltins();
}

void ScriptRunner::PrintLine(const std::string& line) {
    // One write and a flush a record: with stdout and stderr on one pipe, a record is never cut
    // by a log line, and records keep the order the script asked for them in.
    std::string whole = line + "\n";
    out_.write(whole.data(), static_cast<std::streamsize>(whole.size()));
    out_.flush();
}

void ScriptRunner::Define(const std::string& name, Command command) { commands_[name] = std::move(command); }

std::vector<std::string> ScriptRunner::SplitArgs(const std::string& line, bool* ok) {
    return SplitScriptArgs(line, ok);
}

// `quit_` is tested before each frame, so the frame in which the application asks to quit is
// finished, the host is told once, and the remaining frames are dropped.
void ScriptRunner::RunFrames(long frames) {
    for (long i = 0; i < frames && !quit_; ++i) {
        host_.Frame(kFrameTime);
        if (engine::Application::QuitRequested()) {
            host_.Quit();
            quit_ = true;
        }
    }
}

void ScriptRunner::DefineBuiltins() {
    Define("wait", [this](const std::vector<std::string>& a, std::string& why) {
        if (a.size() != 1) return 2;
        const auto s = ScriptNumbers::Seconds(a[0], ScriptNumbers::kMaxFrameSeconds, why);
        if (!s) return 2;
        // "wait 0.5" plays 30 frames. After a quit it plays none and still succeeds, so the script
        // goes on to its later checks.
        RunFrames(ScriptNumbers::Frames(*s));
        return 0;
    });
    Define("advance-clock", [](const std::vector<std::string>& a, std::string& why) {
        if (a.size() != 1) return 2;
        const auto s = ScriptNumbers::Seconds(a[0], ScriptNumbers::kMaxClockSeconds, why);
        if (!s) return 2;
        // Moves the wall clock without playing a frame; a script needs a "wait" after it for the
        // game to run at the new time.
        engine::WallClock::Advance(*s);
        return 0;
    });
    Define("background", [this](const std::vector<std::string>& a, std::string&) {
        if (!a.empty()) return 2;
        host_.Background();
        return 0;
    });
    Define("foreground", [this](const std::vector<std::string>& a, std::string&) {
        if (!a.empty()) return 2;
        host_.Foreground();
        return 0;
    });
    Define("quit", [this](const std::vector<std::string>& a, std::string&) {
        if (!a.empty()) return 2;
        host_.Quit();
        quit_ = true;
        return 0;
    });
    Define("dump-save", [this](const std::vector<std::string>& a, std::string&) {
        if (!a.empty()) return 2;
        // With no stored record this prints "save: " and nothing after it, and still succeeds.
        PrintLine("save: " + StoredSaveRecord().value_or(""));
        return 0;
    });
    Define("dump-state", [this](const std::vector<std::string>& a, std::string&) {
        if (!a.empty()) return 2;
        PrintLine("state: " + StateReport::Build().dump());
        return 0;
    });
    Define("expect-save", [](const std::vector<std::string>& a, std::string& why) {
        if (a.size() != 2) return 2;
        auto text = StoredSaveRecord();
        if (!text) {
            why = "no save record is stored";
            return 1;
        }
        // Parsing with exceptions off turns a damaged record into a discarded value, so it fails
        // as an expectation (code 1) instead of throwing out of the script.
        auto record = nlohmann::json::parse(*text, nullptr, false);
        const nlohmann::json* member = record.is_discarded() ? nullptr : FindJsonMember(record, a[0]);
        if (!member) {
            why = "the save record has no member " + a[0];
            return 1;
        }
        // The comparison is between texts, so the script must write the value just as
        // JsonMemberText prints it.
        if (JsonMemberText(*member) != a[1]) {
            why = a[0] + " is " + JsonMemberText(*member) + ", expected " + a[1];
            return 1;
        }
        return 0;
    });
    // Writes a raw preference, as a damaged or old save would have left it: before the first
    // "wait" it is what the game finds when it starts.
    Define("set-pref", [](const std::vector<std::string>& a, std::string& why) {
        if (a.size() != 2) return 2;
        if (engine::Prefs::Get().SetString(a[0], a[1])) return 0;
        why = "the preference store refused the write";
        return 1;
    });
    Define("expect-pref", [](const std::vector<std::string>& a, std::string& why) {
        if (a.size() != 2) return 2;
        auto value = engine::Prefs::Get().GetString(a[0]);
        // An absent preference equals no text, not even an empty one: expecting "" passes only
        // when an empty value is stored.
        if (value == a[1]) return 0;
        why = "preference " + a[0] + (value ? " is " + *value : std::string(" is absent")) + ", expected " + a[1];
        return 1;
    });
    Define("expect-no-save", [](const std::vector<std::string>& a, std::string& why) {
        if (!a.empty()) return 2;
        if (!StoredSaveRecord()) return 0;
        why = "a save record is stored";
        return 1;
    });
    Define("expect-state", [](const std::vector<std::string>& a, std::string& why) {
        if (a.size() != 2) return 2;
        // The report is kept in a local because `member` points into it and is read until the
        // command returns.
        nlohmann::json state = StateReport::Build();
        const nlohmann::json* member = FindJsonMember(state, a[0]);
        if (!member) {
            why = "the state has no member " + a[0];
            return 1;
        }
        if (JsonMemberText(*member) != a[1]) {
            why = a[0] + " is " + JsonMemberText(*member) + ", expected " + a[1];
            return 1;
        }
        return 0;
    });
}

// Leaves `answer` untouched when it returns 0. Code 1 is passed through and any other nonzero code
// from a command becomes 2, so callers see just 0, 1 or 2.
int ScriptRunner::RunLine(const std::string& text, int lineNo, std::string& answer) {
    std::string line = text;
    // getline leaves the "\r" of a CRLF line in place; kept, it could end up in the last argument
    // and spoil a comparison.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t first = line.find_first_not_of(" \t");
    // "#" starts a comment only as the first character that is not a blank; further along the line
    // it belongs to the arguments.
    if (first == std::string::npos || line[first] == '#') return 0;
    bool ok = true;
    std::vector<std::string> words = SplitArgs(line.substr(first), &ok);
    if (!ok || words.empty()) {
        answer = "malformed line " + std::to_string(lineNo) + ": " + line;
        return 2;
    }
    auto it = commands_.find(words[0]);
    if (it == commands_.end()) {
        answer = "malformed line " + std::to_string(lineNo) + ": unknown command \"" + words[0] + "\"";
        return 2;
    }
    std::vector<std::string> args(words.begin() + 1, words.end());
    std::string why;
    int rc = it->second(args, why);
    if (rc == 1) {
        answer = "expect failed at line " + std::to_string(lineNo) + ": " + why;
        return 1;
    }
    if (rc != 0) {
        answer = "malformed line " + std::to_string(lineNo) + ": " + line + (why.empty() ? "" : " (" + why + ")");
        return 2;
    }
    return 0;
}

// Stops at the first line that fails. Blank and comment lines are counted too, so the number in a
// message is the line's place in the text. Unlike RunStream, reaching the end does not quit the
// game, and the caller can go on running frames.
int ScriptRunner::Run(const std::string& scriptText) {
    std::istringstream in(scriptText);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line))
        if (const int rc = RunLine(line, ++lineNo); rc != 0) return rc;
    return 0;
}

int ScriptRunner::RunLine(const std::string& line, int lineNo) {
    std::string answer;
    const int rc = RunLine(line, lineNo, answer);
    // A failed expectation goes to both streams, so it also stands among the records in the
    // output; a malformed line is reported on the error stream alone.
    if (rc == 1) {
        err_ << answer << std::endl;
        PrintLine(answer);
    } else if (rc != 0) {
        err_ << answer << "\n";
    }
    return rc;
}

int ScriptRunner::RunStream(std::istream& in) {
    int worst = 0;
    std::string line;
    int lineNo = 0;
    // Blocking on the next line is the game holding still: no frame runs until it arrives.
    while (std::getline(in, line)) {
        std::string answer;
        const int rc = RunLine(line, ++lineNo, answer);
        // The answer goes to the output stream ahead of "done", so a driving program that reads up
        // to "done N" has everything line N produced. Blank and comment lines get their "done" as
        // well.
        if (rc != 0) PrintLine(answer);
        // Lines that give 1, 0 and 2 return 2 at the end; a later success does not clear an
        // earlier failure.
        worst = std::max(worst, rc);
        PrintLine("done " + std::to_string(lineNo));
    }
    // The end of the input is the player leaving: the quit saves, once.
    if (!quit_) {
        // Skipped when the script or the application has already quit, as the host was told then.
        host_.Quit();
        quit_ = true;
    }
    return worst;
}

}  // namespace app
