#pragma once
// How far the battle camera backs off so that a fight fits a portrait screen: the camera keeps
// its pitch and the ground point it looks at, and its height and its distance behind the
// followed combatant grow by one factor (the zoom) until every point given (the combatants'
// feet and the bars above their heads) lies inside the picture with a margin.
#include <glm/vec3.hpp>
#include <vector>

namespace game {

struct FightView {
    float height = 15.8f;        // over the route at zoom 1
    float offset = 15.0f;        // behind the followed combatant along z at zoom 1
    float pitchDegrees = 45.0f;  // looking down
    float fovDegrees = 40.0f;    // vertical
    float aspect = 0.5625f;      // width / height of the picture
};

class FightFraming {
public:
    static constexpr float kMargin = 0.9f;   // share of the half picture the points may use
    static constexpr float kMaxZoom = 2.0f;  // a fight spread wider than this is cut off
    static constexpr float kStep = 0.02f;    // the zoom is found in steps of this

    // The camera's position at `zoom` when following a combatant at depth `followZ`.
    static glm::vec3 CameraAt(const FightView& view, float followZ, float zoom);
    // The smallest zoom from 1 up to kMaxZoom at which every point is in the picture.
    static float ZoomToFit(const FightView& view, float followZ, const std::vector<glm::vec3>& points);
};

}  // namespace game
