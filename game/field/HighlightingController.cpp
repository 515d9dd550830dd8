/*
 * Switches the flash settings of a model's mesh parts. Init gathers the parts, and starting or
 * stopping writes the state, colours and period to each through Apply. Parts added later are not
 * touched until Init runs again.
 */
#include "game/field/HighlightingController.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/MeshPart.h"
#include "engine/scene/Node.h"
#include "engine/ui/JsonProps.h"

namespace game {

void HighlightingController::ReadProperties(const nlohmann::json& p) {
    engine::ui::props::Color(p, "flashingStartColor", flashingStartColor);
    engine::ui::props::Color(p, "flashingEndColor", flashingEndColor);
    engine::ui::props::Float(p, "flashingFrequency", flashingFrequency);
}

void HighlightingController::Init() {
    highlighting.clear();
    std::vector<engine::MeshPart*> parts;
    GetNode()->GetComponentsInChildren(parts, true);
    for (engine::MeshPart* part : parts) highlighting.emplace_back(part);
    if (highlighting.empty())
        engine::Log::Warning("HighlightingController on " + GetNode()->Name() + ": no mesh parts to flash");
    // Brings newly gathered parts into the current state, so an Init during flashing keeps them
    // flashing.
    Apply(bLighting);
}

void HighlightingController::StartLighting() {
    bLighting = true;
    Apply(true);
}

void HighlightingController::StopLighting() {
    bLighting = false;
    Apply(false);
}

void HighlightingController::Apply(bool on) {
    // A frequency of 0 or less would never change colour; one flash a second then.
    const float period = flashingFrequency > 0.0f ? 1.0f / flashingFrequency : 1.0f;
    // The period is the inverse of the frequency: 2 flashes per second give 0.5 seconds. Colours
    // are copied on each call, so a changed property shows only after the next one.
    for (auto& weak : highlighting) {
        engine::MeshPart* part = weak.Get();
        if (!part) continue;
        part->flash = on;
        part->flashColorA = flashingStartColor;
        part->flashColorB = flashingEndColor;
        part->flashPeriod = period;
    }
}

}  // namespace game
