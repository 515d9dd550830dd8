#pragma once
// The one way every wall-clock timer of the game reads its stored moments: offline earnings,
// merge and battle acceleration, the free-use cool-down. A period never grants more than it was
// given: each read moves the period's start up to now and takes the seconds that passed off what
// is left, so a clock set back (a start in the clock's future) finds only what was left at the
// last read or save, and a clock set forward runs the period out. A stored minimum moment means
// "never". Used by the screens, the main state, the fight state and the save alike.
#include "engine/core/DateTime.h"

namespace game::WallTimer {

// Whole seconds from `stamp` to now, never negative; a stamp ahead of the clock becomes now.
// A minimum stamp ("never") reads as a very long time.
int SecondsSince(engine::DateTime& stamp);

// Seconds left of the period of `granted` seconds from `start`, 0 when none runs. The passed
// seconds are taken off `granted` and `start` moves on by as many (the period's end stays where
// it was); a start ahead of the clock moves to now and keeps what was left; a period that ran
// out is cleared (0 and "never").
int Left(int& granted, engine::DateTime& start);

// Adds `seconds` to a period: a running one is extended; one that is over (or never started)
// restarts from now with just these seconds.
void Grant(int& granted, engine::DateTime& start, int seconds);

// Seconds until a cool-down of `cooldown` seconds since `lastUse` is over; 0 when it is.
int CooldownLeft(int cooldown, engine::DateTime& lastUse);

}  // namespace game::WallTimer
