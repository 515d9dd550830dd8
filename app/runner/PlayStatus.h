#pragma once
// The few figures a person watching a headless game wants (level, gold, gold per second, stone),
// read from the live profile; the shell play mode prints them once a second and the balance
// simulator writes them as CSV rows. Gold per second is measured, not derived from the tables:
// the gold earned (the statistics' total) over the last ten seconds of game time.
#include <gmpxx.h>

#include <deque>
#include <string>
#include <utility>

namespace app {

struct PlayStatus {
    int level = 0;  // highest role level reached
    mpz_class gold;
    double goldPerSecond = 0.0;
    int stone = 0;

    // "等级 12 · 金币 1.23万 · 每秒 +45 · 钻石 3"
    std::string Line() const;
};

class GoldRateMeter {
public:
    static constexpr double kWindowSeconds = 10.0;

    // The total gold earned at game time `t` (seconds, increasing).
    void Sample(double t, const mpz_class& earned);
    double PerSecond() const;

private:
    std::deque<std::pair<double, mpz_class>> samples_;
};

// The status now, with the meter's rate (the meter is sampled first).
PlayStatus CurrentPlayStatus(GoldRateMeter& meter, double gameTime);

}  // namespace app
