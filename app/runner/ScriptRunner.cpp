#include "app/runner/ScriptRunner.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

#include "app/runner/GameHost.h"
#include "app/runner/ScriptArgs.h"
#include "app/runner/StateReport.h"
#include "engine/app/Application.h"
#include "engine/core/DateTime.h"
#include "engine/prefs/PrefStore.h"

namespace app {
namespace {

bool ParseSeconds(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && out >= 0 && std::isfinite(out);
}

std::vector<ScriptExtension>& Extensions() {
    static std::vector<ScriptExtension> extensions;
    return extensions;
}

}  // namespace

void AddScriptExtension(ScriptExtension extension) { Extensions().push_back(std::move(extension)); }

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
    auto seconds = [](const std::vector<std::string>& a, double& s) { return a.size() == 1 && ParseSeconds(a[0], s); };
    Define("wait", [this, seconds](const std::vector<std::string>& a, std::string&) {
        double s = 0;
        if (!seconds(a, s)) return 2;
        RunFrames(std::lround(s / kFrameTime));
        return 0;
    });
    Define("advance-clock", [seconds](const std::vector<std::string>& a, std::string&) {
        double s = 0;
        if (!seconds(a, s)) return 2;
        engine::WallClock::Advance(s);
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
        auto record = nlohmann::json::parse(*text, nullptr, false);
        const nlohmann::json* member = record.is_discarded() ? nullptr : FindJsonMember(record, a[0]);
        if (!member) {
            why = "the save record has no member " + a[0];
            return 1;
        }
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

int ScriptRunner::Run(const std::string& scriptText) {
    std::istringstream in(scriptText);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        if (const int rc = RunLine(line, ++lineNo); rc != 0) return rc;
    }
    return 0;
}

int ScriptRunner::RunLine(std::string line, int lineNo) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') return 0;
    bool ok = true;
    std::vector<std::string> words = SplitArgs(line.substr(first), &ok);
    if (!ok || words.empty()) {
        err_ << "malformed line " << lineNo << ": " << line << "\n";
        return 2;
    }
    auto it = commands_.find(words[0]);
    if (it == commands_.end()) {
        err_ << "malformed line " << lineNo << ": unknown command \"" << words[0] << "\"\n";
        return 2;
    }
    std::vector<std::string> args(words.begin() + 1, words.end());
    std::string why;
    int rc = it->second(args, why);
    if (rc == 1) {
        const std::string failure = "expect failed at line " + std::to_string(lineNo) + ": " + why;
        err_ << failure << std::endl;
        PrintLine(failure);
        return 1;
    }
    if (rc != 0) {
        err_ << "malformed line " << lineNo << ": " << line << (why.empty() ? "" : " (" + why + ")") << "\n";
        return 2;
    }
    return 0;
}

}  // namespace app
