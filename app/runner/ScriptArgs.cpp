/*
 * Builds words in one pass over the characters, holding the word so far and two flags: whether a
 * quote is open and whether a word has begun.
 */
#include "app/runner/ScriptArgs.h"

namespace app {

std::vector<std::string> SplitScriptArgs(const std::string& line, bool* ok) {
    std::vector<std::string> args;
    std::string cur;
    bool inQuotes = false, have = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // Inside quotes \" and \\ are escapes; any other backslash stays ("\n" for expect-text).
        if (inQuotes && c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
            cur.push_back(line[++i]);
            continue;
        }
        if (c == '"') {
            inQuotes = !inQuotes;
            // A quote alone begins a word, so "" yields an empty argument instead of vanishing.
            have = true;
        } else if ((c == ' ' || c == '\t') && !inQuotes) {
            if (have) args.push_back(cur);
            cur.clear();
            have = false;
        } else {
            cur.push_back(c);
            have = true;
        }
    }
    if (have) args.push_back(cur);
    if (ok) *ok = !inQuotes;
    return args;
}

}  // namespace app
