/*
 * Fills the statistics dialog with one snapshot per opening. OnInit finds a text for each key in
 * kRows, and Display builds the figures in the same order and writes them by index. A new row
 * therefore needs a key, a figure at the same place and a text in the form.
 */
#include "game/screens/UIMain_Stats.h"

#include <algorithm>

#include "engine/ui/Text.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerStats.h"
#include "game/player/Value.h"
#include "game/screens/FormControls.h"
#include "game/tables/TextKeys.h"

namespace game {
namespace {

// The fraction is cut off. From one hour on it gives hours and minutes, below that minutes and
// seconds: 3725 gives 1 and 2, 125.9 gives 2 and 5.
std::string PlayTime(double seconds) {
    const long long total = static_cast<long long>(seconds);
    const long long hours = total / 3600, minutes = total / 60 % 60;
    if (hours > 0) return texts::Format(tx::Stats_PlayHM, {std::to_string(hours), std::to_string(minutes)});
    return texts::Format(tx::Stats_PlayMS, {std::to_string(minutes), std::to_string(total % 60)});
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
    // The larger of the two sources wins: 12 in the statistics and 15 unlocked shows 15.
    const int highest = std::max(s.nHighestLevel, PlayerData::Instance().Data().nRoleUnlockLevel);
    const std::string figures[] = {PlayTime(s.fPlaySeconds),
                                   std::to_string(s.nMerges),
                                   texts::Format(tx::Stats_Level, {std::to_string(highest)}),
                                   std::to_string(s.nRolesBought),
                                   std::to_string(s.nBattlesWon),
                                   std::to_string(s.nBattlesLost),
                                   std::to_string(s.nAdsWatched),
                                   Value(s.strGoldEarned).ValueToString()};
    // This checks the count, not the order; two swapped figures would still compile.
    static_assert(std::size(figures) == std::size(kRows));
    for (size_t i = 0; i < std::size(kRows); ++i)
        if (auto* t = Text_Stat[i].Get()) t->SetText(figures[i]);
}

}  // namespace game
