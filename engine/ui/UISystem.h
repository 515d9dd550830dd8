#pragma once
// The UI's per-frame entry points and its start-up registration. The host calls, each frame:
//   engine::ui::ProcessInput(scene);          after Input::BeginFrame, before Scene::Update
//   engine::ui::BuildDrawList(scene, list);   when drawing, after the late updates
// and once at start-up RegisterUIComponents() so templates can name the UI components.
#include "engine/render/UIDrawList.h"

namespace engine {
class Scene;
}

namespace engine::ui {

// RectTransform, Canvas, CanvasGroup, Image, RawImage, Text, Button, ScrollRect, LayoutGroup,
// RectClip, SpotlightImage.
void RegisterUIComponents();

// When this frame has pointer events (Input::FramePointerEvents): applies layouts, then sends
// the events through the event system. Frames without events cost nothing.
void ProcessInput(Scene& scene);
// Applies layouts, then fills `list` with every root canvas in sort order.
void BuildDrawList(Scene& scene, UIDrawList& list);
// Applies the layout groups of every root canvas.
void UpdateLayout(Scene& scene);

}  // namespace engine::ui
