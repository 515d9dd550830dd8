#pragma once
// The save record as one line of text the player can keep, copy to another machine and import:
// "HC1:" + the record in base64 + ":" + its CRC-32 in hex. Importing checks the form, the
// checksum and the record itself (every member must fit, then the save's repair pass brings it
// within the tables) before anything is replaced; the record it replaces is kept under a dated key. Used by the
// settings form and by herocircle --export-save / --import-save.
#include <string>
#include <vector>

#include "game/player/PlayerInfo.h"

namespace game {

class SaveTransfer {
public:
    static constexpr const char* kPrefix = "HC1:";
    // Prefix of the keys under which replaced records are kept ("...Replaced.20260309-150500").
    static inline const std::string kReplacedPrefix = "PlayerDataInfo.Replaced.";

    // The export line of a record text.
    static std::string ExportLine(const std::string& recordText);

    struct Decoded {
        bool ok = false;
        std::string error;                      // for the player (Chinese) when not ok
        std::string recordText;                 // the record to store: as exported, or as repaired
        PlayerInfo info;                        // the record read (and repaired)
        std::vector<std::string> listRepaired;  // members the repair pass changed
    };
    // Checks and decodes an export line (blanks and line ends around it are ignored).
    static Decoded Decode(const std::string& line);

    // Stores a decoded record as the save: the current record (if any) is kept under a new dated
    // key and the record written in the same transaction. False with `error` when the store refused.
    static bool Store(const Decoded& decoded, std::string* error, std::string* keptKey = nullptr);
};

}  // namespace game
