#pragma once
// Collects the engine log's error and warning lines while a test runs, and keeps them off stderr.
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine::testing {

class LogCapture {
public:
    LogCapture() {
        Log::SetEcho(false);
        id_ = Log::AddHook([this](LogLevel level, const std::string& line) {
            if (level != LogLevel::Info) lines.push_back(line);
        });
    }
    ~LogCapture() {
        Log::RemoveHook(id_);
        Log::SetEcho(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(const std::string& part) const {
        for (const std::string& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> lines;

private:
    int id_ = 0;
};

}  // namespace engine::testing
