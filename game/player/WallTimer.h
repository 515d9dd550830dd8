#pragma once
// The one way every wall-clock timer of the game reads its stored moments: offline earnings,
// merge and battle acceleration, the free-use cool-down. A moment stored in the clock's future
// (the device clock was set back since) is moved to now when read, so a timer never lasts
// longer than it was granted and the time away never counts negative. A stored minimum moment
// means "never". Used by the screens, the main state and the fight state alike.
#include "engine/core/DateTime.h"

namespace game::WallTimer {

// Whole seconds from `stamp` to now, never negative; a stamp ahead of the clock becomes now.
// A minimum stamp ("never") reads as a very long time.
int SecondsSince(engine::DateTime& stamp);

// Seconds left of `granted` seconds that started at `start`; 0 when none run (nothing granted,
// never started, or run out even if nobody cleared it yet).
int Left(int granted, engine::DateTime& start);

// Adds `seconds` to a period: a running one is extended; one that is over (or never started)
// restarts from now with just these seconds.
void Grant(int& granted, engine::DateTime& start, int seconds);

// Seconds until a cool-down of `cooldown` seconds since `lastUse` is over; 0 when it is.
int CooldownLeft(int cooldown, engine::DateTime& lastUse);

}  // namespace game::WallTimer
