#pragma once
// The names and texts of table rows in the language shown: a table writes its Chinese in the
// column the game has always read and the English in a sibling column named with "_en"
// ("Name" and "Name_en"); an empty English cell shows the Chinese.
#include <string>

#include "game/tables/GameText.h"
#include "game/tables/TableRecords.h"

namespace game {

inline const std::string& RoleName(const RoleInfo& r) { return texts::Pick(r.strName, r.strNameEn); }
inline const std::string& WeaponName(const WeaponInfo& w) { return texts::Pick(w.strName, w.strNameEn); }
inline const std::string& LevelName(const SceneLevelInfo& s) { return texts::Pick(s.strSceneName, s.strSceneNameEn); }
inline const std::string& AreaNum(const AreaInfo& a) { return texts::Pick(a.strAreaNum, a.strAreaNumEn); }
inline const std::string& AreaName(const AreaInfo& a) { return texts::Pick(a.strAreaName, a.strAreaNameEn); }

}  // namespace game
