/*
 * Measures the gold income from timed samples of the total earned, and gathers it with level, gold
 * and stone into a status that formats itself as one line.
 */
#include "app/runner/PlayStatus.h"

#include <cmath>

#include "game/player/PlayerData.h"
#include "game/player/PlayerStats.h"
#include "game/player/Value.h"
#include "game/tables/TextKeys.h"

namespace app {

std::string PlayStatus::Line() const {
    const long long perSecond = std::llround(goldPerSecond);
    return game::texts::Format(
        game::tx::Status_Line,
        {std::to_string(level), game::Value(gold).ValueToString(),
         game::Value(mpz_class(std::to_string(perSecond))).ValueToString(), std::to_string(stone)});
}

// Keeps one sample at or before the window's start, so the span stays full: sampled each second,
// at t = 11 the sample at 0 goes and the one at 1 stays.
void GoldRateMeter::Sample(double t, const mpz_class& earned) {
    samples_.emplace_back(t, earned);
    while (samples_.size() > 2 && samples_[1].first <= t - kWindowSeconds) samples_.pop_front();
}

double GoldRateMeter::PerSecond() const {
    if (samples_.size() < 2) return 0.0;
    const double span = samples_.back().first - samples_.front().first;
    if (span <= 0.0) return 0.0;
    // Subtracting as big integers first keeps a small gain exact beside a huge total.
    const mpz_class gained = samples_.back().second - samples_.front().second;
    return gained.get_d() / span;
}

PlayStatus CurrentPlayStatus(GoldRateMeter& meter, double gameTime) {
    game::PlayerData& player = game::PlayerData::Instance();
    auto earned = game::Value::ParseDecimal(game::PlayerStats::Current().strGoldEarned);
    meter.Sample(gameTime, earned ? *earned : mpz_class(0));
    PlayStatus status;
    status.level = player.Data().nRoleUnlockLevel;
    status.gold = player.Gold();
    status.goldPerSecond = meter.PerSecond();
    status.stone = player.Stone();
    return status;
}

}  // namespace app
