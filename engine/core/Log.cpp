#include "engine/core/Log.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct LogState {
    std::map<int, Log::Hook> hooks;
    int nextId = 1;
    bool echo = true;
    LogLevel echoLevel = LogLevel::Info;
    std::vector<Log::Hook> captures;  // the innermost receives
    // The render thread logs too. Recursive: a hook may log or change the hooks.
    std::recursive_mutex mutex;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    std::string line(text);
    if (!s.captures.empty()) {
        Log::Hook receiver = s.captures.back();
        if (receiver) receiver(level, line);
        return;
    }
    if (s.echo && level >= s.echoLevel) {
        // One write a line, so a line never mixes with the runner's records on a shared pipe.
        std::string whole = std::string("[") + LogLevelName(level) + "] " + line + "\n";
        std::fwrite(whole.data(), 1, whole.size(), stderr);
        std::fflush(stderr);
    }
    // A hook may add or remove hooks; deliver to the set as it was when the line arrived.
    auto hooks = s.hooks;
    for (auto& [id, hook] : hooks) {
        if (hook) hook(level, line);
    }
}

int Log::AddHook(Hook hook) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    int id = s.nextId++;
    s.hooks.emplace(id, std::move(hook));
    return id;
}

void Log::RemoveHook(int id) {
    std::lock_guard lock(State().mutex);
    State().hooks.erase(id);
}
void Log::SetEcho(bool echo) {
    std::lock_guard lock(State().mutex);
    State().echo = echo;
}
void Log::SetEchoLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().echoLevel = level;
}
void Log::OpenCapture(Hook receiver) {
    std::lock_guard lock(State().mutex);
    State().captures.push_back(std::move(receiver));
}
void Log::CloseCapture() {
    std::lock_guard lock(State().mutex);
    if (!State().captures.empty()) State().captures.pop_back();
}

}  // namespace engine
