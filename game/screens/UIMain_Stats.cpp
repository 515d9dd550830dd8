/*
 * Turns the counters of PlayerStats into eight text rows when the dialog is displayed; the figures
 * do not move while it stays open. OnInit binds the text controls by the keys in kRows, and
 * Display fills them by the same index.
 */
#include "game/screens/UIMain_Stats.h"

#include <algorithm>

#include "engine/ui/Text.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerStats.h"
#include "game/player/Value.h"
#include "game/screens/FormControls.h"

namespace game {
namespace {

// Fractions of a second are cut off. 3725 s reads as 1 hour 2 minutes, without seconds; 125 s
// reads as 2 minutes 5 seconds.
std::string PlayTime(double seconds) {
    const long long total = static_cast<long long>(seconds);
    const long long hours = total / 3600, minutes = total / 60 % 60;
    if (hours > 0) return std::to_string(hours) + "小时" + std::to_string(minutes) + "分";
    return std::to_string(minutes) + "分" + std::to_string(total % 60) + "秒";
}

}  // namespace

void UIMain_Stats::OnInit() {
    UIBase::OnInit();
    CurUIType().UI_PositionType = UIPositionType::PopUp;
    CurUIType().UI_ShowType = UIShowType::ReverseChange;
    FormControls find(GetNode(), "form " + GetUIName());
    for (size_t i = 0; i < std::size(kRows); ++i)
        Text_Stat[i] = find.Get<engine::ui::Text>(std::string("Text_Stat_") + kRows[i]);
}

void UIMain_Stats::Display() {
    UIBase::Display();
    AnimationScale(0.2f);
    const PlayerStats& s = PlayerStats::Current();
    // The larger of the two, so the figure is never below the level unlocked in the current
    // record.
    const int highest = std::max(s.nHighestLevel, PlayerData::Instance().Data().nRoleUnlockLevel);
    // The order must follow kRows; the assertion below compares only the number of entries, not
    // their meaning.
    const std::string figures[] = {PlayTime(s.fPlaySeconds),       std::to_string(s.nMerges),
                                   std::to_string(highest) + "级", std::to_string(s.nRolesBought),
                                   std::to_string(s.nBattlesWon),  std::to_string(s.nBattlesLost),
                                   std::to_string(s.nAdsWatched),  Value(s.strGoldEarned).ValueToString()};
    static_assert(std::size(figures) == std::size(kRows));
    for (size_t i = 0; i < std::size(kRows); ++i)
        if (auto* t = Text_Stat[i].Get()) t->SetText(figures[i]);
}

}  // namespace game
