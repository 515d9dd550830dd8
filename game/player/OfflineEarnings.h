#pragma once
// What a returning player is paid for the time away: the field's earnings per second times the
// whole seconds since the record was last saved. A clock set back since that save counts no
// time at all (nothing is paid, and the dialog is not offered), so gold can never go down.
#include <gmpxx.h>

#include <string>

#include "game/player/PlayerInfo.h"

namespace game::OfflineEarnings {

// The record was saved before and the clock is not behind that save.
bool IsDue(const PlayerInfo& data);
// Whole seconds since the last save; 0 when never saved or when the clock is behind it.
int Seconds(const PlayerInfo& data);
// Earnings per second (CHelper::CalculateAverageEarns) times `seconds`.
mpz_class Amount(int seconds);
// "离线时间：2天3小时4分钟", "离线时间：1小时0分钟", "离线时间：5分钟"; under a minute "离线时间：1分钟".
std::string TimeText(int seconds);

}  // namespace game::OfflineEarnings
