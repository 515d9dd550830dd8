#pragma once
// The merge-acceleration clocks as the main view reads and sets them: seconds left of a running
// acceleration, the cool-down of the free use, and granting a free use. All of it is wall-clock
// time stored in the save record, so it runs on while the app is closed; the stamps are read
// through WallTimer (a stamp ahead of a clock set back becomes now). UIMain_View shows these;
// the main state ends an acceleration when its seconds are used up.
#include <string>

#include "game/player/PlayerInfo.h"

namespace game {

class MergeAccClock {
public:
    // Seconds of merge acceleration left (0 or less when none runs).
    static int Remaining(PlayerInfo& data);
    // Seconds until the next free use; 0 or less when it is due.
    static int FreeCooldownLeft(PlayerInfo& data);
    // The first use of a new player is always free; later ones once the cool-down has passed.
    static bool IsFreeDue(PlayerInfo& data);
    // Grants a free use when one is due: stamps the free-use time and adds Ad_IdleSpeedUpTime
    // seconds, starting a new acceleration when none runs. False (and nothing changed) otherwise.
    static bool TryGrantFree(PlayerInfo& data);

    // The countdown text of a running acceleration ("00:00" when none runs).
    static std::string RemainingText(PlayerInfo& data);
    // The free-use label below the acceleration button.
    static std::string FreeLabel(PlayerInfo& data);
};

}  // namespace game
