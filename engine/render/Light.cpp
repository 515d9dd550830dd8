/*
 * Reads a light's colours and intensity from JSON, keeping current values for absent keys and
 * throwing on a colour that does not parse.
 */
#include "engine/render/Light.h"

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "engine/render/MeshPart.h"

namespace engine {

void Light::ReadProperties(const nlohmann::json& p) {
    if (auto it = p.find("color"); it != p.end() && !ParseColor(*it, color))
        throw nlohmann::json::other_error::create(501, "bad light colour " + it->dump(), nullptr);
    if (auto it = p.find("ambient"); it != p.end() && !ParseColor(*it, ambient))
        throw nlohmann::json::other_error::create(501, "bad ambient colour " + it->dump(), nullptr);
    intensity = p.value("intensity", intensity);
}

// The written vector is about 1.07 long, hence the normalising.
glm::vec3 Light::DefaultDirection() { return glm::normalize(glm::vec3(0.45f, -0.8f, 0.55f)); }

}  // namespace engine
