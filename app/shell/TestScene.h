#pragma once
// The shell's stand-in content until the game's scenes land, and the known picture of the render
// tests: a lit figure and a few primitives on a ground plane (assets/Scene/TestScene.json) under a
// panel with a line of Chinese text.
#include <string>

#include "app/shell/Shell.h"
#include "engine/render/UIDrawList.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace app {

struct TestScene {
    static constexpr const char* kTemplate = "Scene/TestScene";
    static constexpr const char* kText = "英雄圈：合成你的英雄！";
    // Where the text line stands on the 750 x 1334 canvas (centred in this rect).
    static constexpr engine::UIRect kTextRect{60.0f, 140.0f, 630.0f, 90.0f};
    static constexpr engine::UIRect kPanelRect{30.0f, 110.0f, 690.0f, 150.0f};
    static constexpr float kFontSize = 48.0f;

    // Instantiates the template into `scene` (registering the render components first); null
    // when the template cannot be loaded (logged).
    static engine::Node* Build(engine::Scene& scene);
    // The panel, the text line and a radial-filled badge.
    static void BuildUI(engine::UIDrawList& list);
    // Opens a window on the test scene (for trying the shell before the game runs in it).
    static int RunDesktop(const ShellOptions& options);
};

}  // namespace app
