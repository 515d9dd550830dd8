#pragma once
// Where analytics reports go. On a phone this would be the analytics SDK; on the desktop and in
// the runner it is a file of one JSON object a line in the data folder, which a developer can
// read and a test can check. Tests may install their own sink.
#include <cstdint>
#include <memory>
#include <string>

namespace game {

class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    // One report: an operation name ("init", "login", "level", "custom", ...) and its fields as
    // a JSON object text.
    virtual void Report(const std::string& operation, const std::string& fieldsJson) = 0;
};

// Appends {"time": ..., "op": ..., ...fields} lines to a file. Once the file reaches its size
// limit it becomes "<file>.1" (replacing the older one) and a new file starts, so the data folder
// holds at most about twice the limit however long the game is played.
class FileAnalyticsSink : public AnalyticsSink {
public:
    static constexpr uintmax_t kDefaultLimit = 1 << 20;  // about 600 game hours of reports

    explicit FileAnalyticsSink(std::string file, uintmax_t limitBytes = kDefaultLimit)
        : file_(std::move(file)), limit_(limitBytes) {}
    void Report(const std::string& operation, const std::string& fieldsJson) override;
    const std::string& File() const { return file_; }

private:
    std::string file_;
    uintmax_t limit_;
};

}  // namespace game
