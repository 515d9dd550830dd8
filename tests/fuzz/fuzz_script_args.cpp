// The runner script's line splitter on any line: quotes and escapes never read past the line, and
// a line that splits cleanly joins back into the same words.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/runner/ScriptArgs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string line(reinterpret_cast<const char*>(data), size);
    bool ok = true;
    std::vector<std::string> words = app::SplitScriptArgs(line, &ok);
    if (!ok) return 0;
    // Quote every word again with the escapes the splitter reads: the same words come back.
    std::string again;
    for (const std::string& w : words) {
        again += again.empty() ? "\"" : " \"";
        for (char c : w) {
            if (c == '"' || c == '\\') again.push_back('\\');
            again.push_back(c);
        }
        again += "\"";
    }
    bool ok2 = true;
    if (app::SplitScriptArgs(again, &ok2) != words || !ok2) std::abort();
    return 0;
}
