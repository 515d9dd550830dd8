/*
 * Checks the raw text against size, depth and entry limits, parses it, and then applies its
 * members one by one through the PlayerInfoMembers table. The check has to come before the parse,
 * because the parser would already have built the oversized document. A failure in either step
 * returns before `info` is touched; after that, each known member succeeds or fails on its own.
 */
#include "game/player/SaveRecordReader.h"

#include <utility>

#include "game/player/SaveRecordMembers.h"

namespace game {
namespace {

// Why the text is beyond the record's limits, or empty: one pass over the characters, counting
// nesting and entries outside strings.
std::string CheckShape(std::string_view text) {
    if (text.size() > SaveRecordReader::kMaxBytes)
        return "longer than " + std::to_string(SaveRecordReader::kMaxBytes) + " bytes";
    std::vector<std::pair<size_t, size_t>> entries;  // entries so far and the limit of each open container
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            // A backslash shields the next character, so the inner quote in "a\"b" does not end
            // the string. Otherwise brackets and commas inside text would be counted.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
            case '"': inString = true; break;
            case '{':
            case '[':
                // The test runs before the push, so 32 open containers pass and the 33rd is
                // refused.
                if (entries.size() >= static_cast<size_t>(SaveRecordReader::kMaxDepth))
                    return "nested deeper than " + std::to_string(SaveRecordReader::kMaxDepth) + " levels";
                // Counting starts at 1 because commas stand between entries: [7,8,9] has two
                // commas and counts 3. An empty container counts as 1 too.
                entries.emplace_back(1, c == '{' ? SaveRecordReader::kMaxMembers : SaveRecordReader::kMaxEntries);
                break;
            case '}':
            case ']':
                // Brackets are not matched by kind, and a stray closing one is tolerated; the
                // parser rejects such text afterwards.
                if (!entries.empty()) entries.pop_back();
                break;
            case ',':
                if (!entries.empty() && ++entries.back().first > entries.back().second)
                    return "a list or object of more than " + std::to_string(entries.back().second) + " entries";
                break;
            default: break;
        }
    }
    return "";
}

}  // namespace

SaveRecordReader::Result SaveRecordReader::Read(std::string_view text, PlayerInfo& info) {
    Result result;
    if (std::string why = CheckShape(text); !why.empty()) {
        result.error = "beyond the record's limits: " + why;
        return result;
    }
    // The false argument turns off exceptions: a syntax error gives a discarded value instead.
    SaveJson doc = SaveJson::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded()) {
        result.error = "not valid JSON";
        return result;
    }
    if (!doc.is_object()) {
        result.error = "not a JSON object";
        return result;
    }
    result.bJson = true;
    for (const auto& [name, value] : doc.items()) {
        const SaveMember<PlayerInfo>* member = FindSaveMember(PlayerInfoMembers(), name);
        if (!member) continue;  // another program's member: skipped
        // A refused member keeps the value `info` had on entry, and the loop goes on with the
        // rest.
        if (member->read(value, info))
            result.listPresent.push_back(name);
        else
            result.listBad.push_back(name);
    }
    return result;
}

}  // namespace game
