/*
 * Picks the levels the map and the sweep work with by walking the player's level lists from the
 * back and taking the first id that the level table resolves. It also builds the rich-text labels
 * for them. Unknown ids stay in the lists, and only NewestUnlocked can change the record.
 */
#include "game/screens/MapLevels.h"

#include "engine/core/Log.h"
#include "game/tables/CTBLInfo.h"
#include "game/tables/Constants.h"
#include "game/tables/TableTexts.h"
#include "game/tables/TextKeys.h"

namespace game {
namespace {

std::string Yellow(const std::string& text) { return "<color=#ffff00>" + text + "</color>"; }

}  // namespace

const SceneLevelInfo* MapLevels::NewestUnlocked(PlayerInfo& data) {
    CTBLInfo& tables = CTBLInfo::Instance();
    for (auto it = data.listUnlockLevel.rbegin(); it != data.listUnlockLevel.rend(); ++it)
        if (const SceneLevelInfo* level = tables.GetSceneLevelInfo(*it)) return level;
    const auto& rows = tables.Levels().Rows();
    if (rows.empty()) return nullptr;
    engine::Log::Warning("the save names no unlocked level of the level table; level " +
                         std::to_string(rows.front().nId) + " is unlocked again");
    // The id goes into the list itself, so the next call finds it in the loop above and neither
    // warns nor adds it again.
    data.listUnlockLevel.push_back(rows.front().nId);
    return &rows.front();
}

const SceneLevelInfo* MapLevels::LastCleared(const PlayerInfo& data) {
    CTBLInfo& tables = CTBLInfo::Instance();
    for (auto it = data.listPassLevel.rbegin(); it != data.listPassLevel.rend(); ++it)
        if (const SceneLevelInfo* level = tables.GetSceneLevelInfo(*it)) return level;
    return nullptr;
}

// A monster level equal to ComposeMaxLv is still open; only a higher one locks.
bool MapLevels::IsLocked(const SceneLevelInfo& level) { return level.nMonsterLevel > Constants::ComposeMaxLv; }

// A null level leaves the name empty inside the colour tags.
std::string MapLevels::ChallengeLabel(const SceneLevelInfo* level) {
    return texts::Format(tx::Map_Challenge, {Yellow(level ? LevelName(*level) : std::string())});
}

std::string MapLevels::SweepLabel(const SceneLevelInfo* lastCleared) {
    if (!lastCleared) return texts::Get(tx::Map_Sweep);
    return texts::Format(tx::Map_SweepLevel, {Yellow(LevelName(*lastCleared))});
}

std::string MapLevels::AreaHeader(const AreaInfo& area) {
    return " <color=#ffcc00><size=40>" + AreaNum(area) + "</size></color>\n <size=50>" + AreaName(area) + "</size>";
}

}  // namespace game
