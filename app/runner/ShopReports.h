#pragma once
// The role shop's part of dump-state, member "shop" while the main view is open: `newest`, the
// newest entry the player can buy (0: none), and `inView`, the levels of the entries wholly in
// the strip's view, lowest first, and
// `newestInView`, whether the one is among the others.
#include <nlohmann/json.hpp>

namespace app {

void ReportShop(nlohmann::ordered_json& j);

}  // namespace app
