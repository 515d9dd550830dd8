/*
 * Ties the scene's UI together: names its components for templates, routes pointer events and
 * gathers the draw commands. Input and drawing each run UpdateLayout first, since both depend on
 * the rectangles it settles. Drawing then walks the root canvases and lets every live graphic
 * append its own commands to the caller's list.
 */
#include "engine/ui/UISystem.h"

#include "engine/core/ReferenceScreen.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentKinds.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SpotlightImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITraversal.h"

namespace engine::ui {

void RegisterUIComponents() {
    ComponentRegistry::Register<RectTransform>("RectTransform");
    ComponentRegistry::Register<Canvas>("Canvas");
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
    ComponentRegistry::Register<Image>("Image");
    ComponentRegistry::Register<RawImage>("RawImage");
    ComponentRegistry::Register<Text>("Text");
    ComponentRegistry::Register<Button>("Button");
    ComponentRegistry::Register<ScrollRect>("ScrollRect");
    ComponentRegistry::Register<LayoutGroup>("LayoutGroup");
    ComponentRegistry::Register<RectClip>("RectClip");
    ComponentRegistry::Register<SpotlightImage>("SpotlightImage");
}

void UpdateLayout(Scene& scene) {
    for (Canvas* canvas : Canvas::RootCanvases(scene)) LayoutGroup::RebuildCanvas(*canvas->GetNode());
}

void ProcessInput(Scene& scene) {
    // Most frames carry no pointer event; the layout pass walks the whole UI tree, so it runs only
    // when there is something to hit-test (drawing lays out again anyway).
    if (Input::FramePointerEvents().empty()) return;
    // Must come before Process, or events would be tested against rectangles from before this
    // frame's changes.
    UpdateLayout(scene);
    EventSystem::Current().Process(scene, Input::FramePointerEvents());
}

void BuildDrawList(Scene& scene, UIDrawList& list) {
    UpdateLayout(scene);
    // The caller may pass the same list every frame; without this, the last frame's commands would
    // be drawn again.
    list.Clear();
    auto canvases = Canvas::RootCanvases(scene);
    // With several root canvases the first in sort order sets the size for the whole list; with
    // none, the frame for the reference size stands in.
    list.canvasSize = canvases.empty() ? Canvas::ScreenFrame(ReferenceSize()).size : canvases.front()->Size();
    for (Canvas* canvas : canvases) {
        UITraversal::WalkCanvas(*canvas, UITraversal::Purpose::Draw, [&](const NodeVisit& v) {
            for (auto& c : v.node->Components()) {
                const Graphic* g = AsGraphic(*c);
                // The walk skips inactive nodes but not single components, so disabled graphics
                // and those about to be destroyed are dropped here.
                if (!g || !g->Enabled() || g->IsDestroyPending()) continue;
                // Commands are appended in walk order, parents before children, so a child's
                // graphic lands on top of its parent's. The group alpha is handed over separately
                // and the graphic's own colour stays unchanged.
                g->Emit(list, DrawContext{v.geometry, v.groups.alpha, v.clip});
            }
        });
    }
}

}  // namespace engine::ui
