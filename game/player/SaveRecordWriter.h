#pragma once
// Writes the save record as the compact JSON text the game stores: members in table order, no
// white space, dates as "MM/dd/yyyy HH:mm:ss". Used by PlayerData::SavePlayerData and tests.
#include <string>
#include <string_view>

#include "game/player/PlayerInfo.h"

namespace game {

class SaveRecordWriter {
public:
    static std::string Write(const PlayerInfo& info);
    // A JSON string literal: quote and backslash escaped, \n \r \t \f \b, and \uXXXX for every
    // other character outside printable ASCII. Malformed UTF-8 is written as U+FFFD.
    static std::string Quote(std::string_view text);
};

}  // namespace game
