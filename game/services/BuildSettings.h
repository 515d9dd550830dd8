#pragma once
// Per-build settings that are not design data: the analytics application key and channel, and
// the advert placement ids. Read from the asset "Config/Build.json" once; a missing or broken
// file is logged and the defaults stand.
#include <map>
#include <string>

namespace game {

struct BuildSettings {
    std::string analyticsAppKey;
    std::string analyticsChannel = "yunying";
    std::map<std::string, std::string> adPlacements;  // advert type name -> placement id

    static const BuildSettings& Get();
    static void Reload();
};

}  // namespace game
