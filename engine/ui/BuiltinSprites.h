#pragma once
// The engine's own UI shapes (SpriteSource's sprites::k... names), white so that an image's
// colour tints them: panels and buttons for sliced drawing, circle, ring, glow, arrow, and the
// square with a clear disc that the spotlight mask draws its hole with.
namespace engine::ui {

class BuiltinSprites {
public:
    static void RegisterAll();
};

}  // namespace engine::ui
