#pragma once
// The engine log: one process-wide sink with three levels. Game code writes lines here; hooks
// (the file log of the diagnostics, tests, the headless runner) receive every line.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// Text of a level as it appears at the start of an echoed line.
const char* LogLevelName(LogLevel level);

class Log {
public:
    using Hook = std::function<void(LogLevel, const std::string&)>;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Adds a receiver of every later line; returns the id that RemoveHook takes.
    static int AddHook(Hook hook);
    static void RemoveHook(int id);

    // Whether lines are also printed on stderr (on by default; tests turn it off).
    static void SetEcho(bool echo);
    // Lines below this level are not echoed (hooks still get them).
    static void SetEchoLevel(LogLevel level);

    // While a capture is open, every line goes to its receiver alone: neither echoed nor given to
    // the hooks. For complaints that are answers, not news (the template check's probes).
    static void OpenCapture(Hook receiver);
    static void CloseCapture();
};

}  // namespace engine
