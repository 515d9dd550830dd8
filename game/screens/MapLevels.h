#pragma once
// What the world map and the sweep read from the player's level lists, checked against the level
// table: a record can name levels the table no longer has (an old or damaged save), and those
// are passed over instead of looked up. Also the texts the map shows for them. Used by
// UIMain_Map and UILevel_Sweep.
#include <string>

#include "game/player/PlayerInfo.h"
#include "game/tables/TableRecords.h"

namespace game {

class MapLevels {
public:
    // The newest unlocked level the table knows. When the record holds none, the first level of
    // the table is unlocked again (logged), so the map always has a level to offer; null only
    // when the level table is empty.
    static const SceneLevelInfo* NewestUnlocked(PlayerInfo& data);
    // The newest cleared level the table knows, or null when none was cleared.
    static const SceneLevelInfo* LastCleared(const PlayerInfo& data);
    // Enemies stronger than the field can merge to: the level cannot be fought.
    static bool IsLocked(const SceneLevelInfo& level);
    // The map page of an area: its id below the thousands, less one.
    static int PageOfArea(int areaId) { return areaId % 1000 - 1; }

    // "挑战 <level in yellow>".
    static std::string ChallengeLabel(const SceneLevelInfo* level);
    // "扫荡" alone before the first clear, else with the last cleared level in yellow.
    static std::string SweepLabel(const SceneLevelInfo* lastCleared);
    // The chapter header of a page: the area's number over its name.
    static std::string AreaHeader(const AreaInfo& area);
};

}  // namespace game
