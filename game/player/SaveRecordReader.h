#pragma once
// Reads a save record text into a PlayerInfo. Members are applied by name onto what the record
// already holds (so the caller chooses the defaults); unknown members are skipped. A member whose
// value does not fit its field is left out and named in the result, so the caller can recover it
// from elsewhere instead of losing the player's progress.
#include <string>
#include <string_view>
#include <vector>

#include "game/player/PlayerInfo.h"
#include "game/player/SaveRecordMembers.h"

namespace game {

class SaveRecordReader {
public:
    // What a record may be at most, checked before it is parsed, so that a hostile record is a
    // damaged one and not a crash, a hang or gigabytes of memory (SaveBounds).
    static constexpr size_t kMaxBytes = SaveBounds::kMaxBytes;
    static constexpr int kMaxDepth = SaveBounds::kMaxDepth;
    static constexpr size_t kMaxEntries = SaveBounds::kMaxEntries;
    static constexpr size_t kMaxMembers = SaveBounds::kMaxMembers;
    static constexpr size_t kMaxGoldDigits = SaveBounds::kMaxGoldDigits;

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
