#pragma once
// The design size of the game's screens: every UI template, drag in a script and tutorial tip is
// laid out in these units (portrait, top left origin), and the canvas scales them to the window.
// Headless runs keep this as their screen size.
#include <glm/vec2.hpp>

namespace engine {

inline constexpr int kReferenceWidth = 750;
inline constexpr int kReferenceHeight = 1334;

inline glm::vec2 ReferenceSize() { return {float(kReferenceWidth), float(kReferenceHeight)}; }

}  // namespace engine
