#pragma once
// The world map's part of dump-state, member "map" while the map is open: the page in view, the
// level to fight, the levels whose points show, the blinking one, the marker's level and text,
// the chapter header, the button labels and the lock.
#include <nlohmann/json.hpp>

namespace app {

void ReportMap(nlohmann::ordered_json& j);

}  // namespace app
