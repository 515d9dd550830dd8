#include "PageRunner.h"

#include <charconv>
#include <cmath>
#include <iostream>
#include <sstream>

#include "app/runner/UIScriptCommands.h"

namespace web {
namespace {

// "wait S": the seconds, or a negative number when the line is something else.
double WaitSeconds(const std::string& line) {
    const std::vector<std::string> words = app::ScriptRunner::SplitArgs(line, nullptr);
    if (words.size() != 2 || words[0] != "wait") return -1;
    double s = -1;
    const char* end = words[1].data() + words[1].size();
    auto [ptr, ec] = std::from_chars(words[1].data(), end, s);
    if (ec != std::errc() || ptr != end || !std::isfinite(s)) return -1;
    return s;
}

}  // namespace

PageRunner::PageRunner(app::GameHost& host) : runner_(host, std::cout, std::cerr) {
    app::AddUIScriptCommands(runner_, host);
    app::ApplyScriptExtensions(runner_, host);
    // The page has no second GL context for a picture: the record asks whoever drives the
    // browser (the browser test) to take one of the page as it stands.
    runner_.Define("screenshot", [this](const std::vector<std::string>& a, std::string&) {
        if (a.empty() || a.size() > 2) return 2;
        runner_.PrintLine("screenshot: " + a[0]);
        return 0;
    });
}

void PageRunner::Load(const std::string& scriptText) {
    lines_.clear();
    std::istringstream in(scriptText);
    for (std::string line; std::getline(in, line);) lines_.push_back(line);
    next_ = 0;
    waitLeft_ = 0;
    running_ = true;
}

void PageRunner::BeforeFrame(float dt) {
    if (!running_) return;
    if (waitLeft_ > 0) {
        waitLeft_ -= dt;
        if (waitLeft_ > 0) return;
    }
    while (next_ < lines_.size()) {
        const std::string& line = lines_[next_++];
        if (const double s = WaitSeconds(line); s >= 0) {
            waitLeft_ = s;
            if (s > 0) return;
            continue;
        }
        const int rc = runner_.RunLine(line, static_cast<int>(next_));
        if (rc != 0) return Finish(rc);
        if (runner_.QuitSeen()) break;
    }
    Finish(0);
}

void PageRunner::Finish(int code) {
    running_ = false;
    runner_.PrintLine("script: exit " + std::to_string(code));
}

}  // namespace web
