#pragma once
// The tutorial's place in the running game: the bootstrap's guide hooks (start, save), the
// screens' question whether a step is running, and the dump-state member `guide`
// (`state`, `index`, `finished`, `target`).
#include <nlohmann/json.hpp>

namespace game {
struct GameServices;
}

namespace app {

void WireGuide(game::GameServices& s);
void ReportGuide(nlohmann::ordered_json& j);

}  // namespace app
