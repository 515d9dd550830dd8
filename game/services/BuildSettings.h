#pragma once
// Per-build settings that are not design data: the analytics application key and channel, and
// the advert placement ids and the simulated advert network. Read from the asset "Config/Build.json" once; a missing or
// broken file is logged and the defaults stand.
#include <map>
#include <string>

namespace game {

struct BuildSettings {
    std::string analyticsAppKey;
    std::string analyticsChannel = "yunying";
    std::map<std::string, std::string> adPlacements;  // advert type name -> placement id
    // The simulated advert network of the desktop and the runner ("adNetwork" in the file).
    float adLoadDelay = 0.5f;     // seconds from a load request to its answer
    float adWatchSeconds = 5.0f;  // length of a simulated advert
    float adFill = 1.0f;          // share of loads that find an advert (0..1)

    static const BuildSettings& Get();
    static void Reload();
};

}  // namespace game
