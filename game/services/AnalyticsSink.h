#pragma once
// Where analytics reports go. On a phone this would be the analytics SDK; on the desktop and in
// the runner it is a file of one JSON object a line in the data folder, which a developer can
// read and a test can check. Tests may install their own sink.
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

// Appends {"time": ..., "op": ..., ...fields} lines to a file.
class FileAnalyticsSink : public AnalyticsSink {
public:
    explicit FileAnalyticsSink(std::string file) : file_(std::move(file)) {}
    void Report(const std::string& operation, const std::string& fieldsJson) override;
    const std::string& File() const { return file_; }

private:
    std::string file_;
};

}  // namespace game
