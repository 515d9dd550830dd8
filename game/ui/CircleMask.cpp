/*
 * Works out where a mask's round hole goes and animates it closing. Init comes first: it measures
 * the target and the canvas in canvas units, sets the final and the starting radius and raises
 * bIsAni. Update then eases currentRadius towards radius frame by frame, copies it to the
 * SpotlightImage and lowers the flag on arrival.
 */
#include "game/ui/CircleMask.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/SmoothDamp.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpotlightImage.h"
#include "game/ui/UIEventPenetrate.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIScreenPoint.h"

namespace game {

engine::ui::SpotlightImage* CircleMask::Spotlight() const {
    return GetNode()->GetComponent<engine::ui::SpotlightImage>();
}

void CircleMask::Init(engine::ui::Image* targetImage) {
    target = targetImage;
    if (auto* pass = GetNode()->GetComponent<UIEventPenetrate>()) pass->SetTargetImage(targetImage);
    engine::ui::SpotlightImage* spot = Spotlight();
    if (!spot) engine::Log::Error("spotlight mask " + GetNode()->PathFromRoot() + " has no SpotlightImage");
    if (!targetImage || !targetImage->GetNode()) {
        // Nothing to frame: the whole screen stays dimmed.
        bIsAni = false;
        if (spot) spot->SetHoleRadius(0.0f);
        return;
    }
    const engine::ui::Canvas* canvas = nullptr;
    if (UIManager* m = UIManager::InstanceIfExists()) canvas = m->GetNode()->GetComponent<engine::ui::Canvas>();
    if (!canvas) canvas = GetNode()->GetComponentInParent<engine::ui::Canvas>();

    glm::vec3 corners[4];
    // UI world corners are screen pixels, as the conversions below expect.
    auto worldCorners = [](engine::Node& n, glm::vec3 out[4]) {
        engine::ui::RectGeometry g = engine::ui::GeometryOf(n);
        glm::vec2 c[4];
        g.CanvasCorners(c);
        for (int i = 0; i < 4; ++i) out[i] = glm::vec3(g.frame.ToScreen(c[i]), 0.0f);
    };
    worldCorners(*targetImage->GetNode(), corners);
    // Corners 0 and 2 are opposite ends of the diagonal, and half of it encloses the whole
    // rectangle: a target of 60 by 80 units gives a radius of 50.
    glm::vec2 bl = UIScreenPoint::WorldToCanvasPos(canvas, corners[0]);
    glm::vec2 tr = UIScreenPoint::WorldToCanvasPos(canvas, corners[2]);
    radius = glm::distance(bl, tr) * 0.5f;
    glm::vec3 mid((corners[0].x + corners[3].x) * 0.5f, (corners[0].y + corners[1].y) * 0.5f, 0.0f);
    glm::vec2 centre = UIScreenPoint::WorldToCanvasPos(canvas, mid);
    if (spot) spot->SetHoleCenter(centre);

    // Start at least as large as the screen.
    if (canvas && canvas->GetNode()) {
        // The corner farthest from the hole's centre decides, since the target is rarely in the
        // middle; a larger currentRadius left by an earlier Init is kept.
        glm::vec3 screenCorners[4];
        worldCorners(*canvas->GetNode(), screenCorners);
        for (const glm::vec3& c : screenCorners)
            currentRadius = std::max(currentRadius, glm::distance(centre, UIScreenPoint::WorldToCanvasPos(canvas, c)));
    }
    if (spot) spot->SetHoleRadius(currentRadius);
    bIsAni = true;
}

void CircleMask::Update() {
    if (!bIsAni) return;
    float r = engine::tween::SmoothDamp(currentRadius, radius, shrinkVelocity, shrinkTime, engine::Time::DeltaTime());
    // A step too small to notice changes nothing and leaves bIsAni set, so the next frame tries
    // again.
    if (engine::tween::Approximately(r, currentRadius)) return;
    currentRadius = r;
    engine::ui::SpotlightImage* spot = Spotlight();
    if (spot) spot->SetHoleRadius(r);
    // Damping slows as it nears its goal, so the last 0.1 unit is snapped: with radius 50, a step
    // to 50.06 ends the animation at exactly 50.
    if (std::abs(radius - r) < 0.1f) {
        bIsAni = false;
        currentRadius = radius;
        if (spot) spot->SetHoleRadius(radius);
    }
}

}  // namespace game
