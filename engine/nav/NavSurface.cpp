/*
 * Reads the polygon's corners from JSON and throws the JSON library's own exception on a malformed
 * list; corner count and convexity are checked later, by NavWorld::Build.
 */
#include "engine/nav/NavSurface.h"

#include <nlohmann/json.hpp>

namespace engine {

void NavSurface::ReadProperties(const nlohmann::json& p) {
    auto it = p.find("points");
    // Without a list the corners already held stay.
    if (it == p.end()) return;
    if (!it->is_array())
        throw nlohmann::json::other_error::create(501, "points is not a list of [x, z] pairs", nullptr);
    points.clear();
    for (const auto& pt : *it) {
        if (!pt.is_array() || pt.size() != 2 || !pt[0].is_number() || !pt[1].is_number())
            throw nlohmann::json::other_error::create(501, "bad point " + pt.dump() + ", want [x, z]", nullptr);
        points.emplace_back(pt[0].get<float>(), pt[1].get<float>());
    }
}

}  // namespace engine
