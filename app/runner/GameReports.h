#pragma once
// The game's parts of dump-state (and of the expectations that read it): the profile and the field
// (gold, stone, slots, highest level) and the screens (open forms, tips on screen, refused-purchase
// counters, role prices).
#include <nlohmann/json.hpp>

namespace app {

void ReportField(nlohmann::ordered_json& j);
void ReportScreens(nlohmann::ordered_json& j);

}  // namespace app
