#pragma once
// Reads a save record text into a PlayerInfo. Members are applied by name onto what the record
// already holds (so the caller chooses the defaults); unknown members are skipped. A member whose
// value does not fit its field is left out and named in the result, so the caller can recover it
// from elsewhere instead of losing the player's progress.
#include <string>
#include <string_view>
#include <vector>

#include "game/player/PlayerInfo.h"

namespace game {

class SaveRecordReader {
public:
    // What a record may be at most, checked before it is parsed, so that a hostile record is a
    // damaged one and not a crash, a hang or gigabytes of memory. A real record is a few
    // kilobytes, three levels deep, with lists of a few dozen entries and gold of a few hundred
    // digits.
    static constexpr size_t kMaxBytes = 1 << 20;
    static constexpr int kMaxDepth = 32;
    static constexpr size_t kMaxEntries = 4096;  // entries of a list
    static constexpr size_t kMaxMembers = 1024;  // members of an object (inserting one is linear)
    static constexpr size_t kMaxGoldDigits = 10000;

    struct Result {
        bool bJson = false;                    // the text is a JSON object
        std::string error;                     // why it is not, when bJson is false
        std::vector<std::string> listBad;      // members present whose values do not fit
        std::vector<std::string> listPresent;  // members present and applied
        bool Ok() const { return bJson && listBad.empty(); }
    };

    // Applies every fitting member of `text` onto `info`.
    static Result Read(std::string_view text, PlayerInfo& info);
};

}  // namespace game
