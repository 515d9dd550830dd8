#pragma once
// The few pictures only the idle-field screens draw (the padlock of a locked shop entry), made in
// code like the engine's own shapes and white so the image colour tints them. The game wiring
// registers them once at start-up, before the renderer uploads the sprites.
namespace game {

class ScreenSprites {
public:
    static constexpr const char* kPadlock = "UI/Screens/Padlock";

    static void RegisterAll();
};

}  // namespace game
