#pragma once
// The pieces the GL render tests build their frames from: a field's static floor, a preview
// camera drawing into a texture, and the UI of a 750-wide canvas the frames are drawn under (a
// dim band across the top, an outlined label near the bottom, a turned badge, a quad showing a
// render texture). Each test then changes one of them and compares the pixels.
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/MeshPart.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/StaticRender.h"
#include "engine/render/UIDrawList.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine::testing {

// A wide green floor just below the origin, under a StaticRender node (the kept background).
inline Node* AddStaticFloor(Scene& scene) {
    Node* ground = scene.CreateNode("ground");
    ground->AddComponent<StaticRender>();
    Node* floor = ground->AddChild("floor");
    floor->SetLocalPosition({0, -1.2f, 2});
    floor->SetLocalScale({8, 0.2f, 8});
    floor->AddComponent<MeshPart>()->color = {0.2f, 0.6f, 0.2f, 1};
    return floor;
}

// A camera on `node` drawing into a new 64 x 64 texture that starts clear; the caller releases it.
inline Camera* AddPreviewCamera(Node* node) {
    Camera* camera = node->AddComponent<Camera>();
    camera->clearColor = {0, 0, 0, 0};
    camera->targetTexture = RenderTextures::Create(64, 64);
    return camera;
}

// Translucent black across the top of the canvas, `height` canvas pixels tall.
inline void AddDimBand(UIDrawList& ui, float height, float alpha) {
    UIQuadCmd band;
    band.rect = {0, 0, 750, height};
    band.color = {0, 0, 0, alpha};
    ui.AddQuad(band);
}

// An outlined label across the lower part of the canvas.
inline void AddLabel(UIDrawList& ui, const std::string& text) {
    UITextCmd label;
    label.rect = {40, 1100, 670, 120};
    label.text = text;
    label.fontSize = 48;
    label.outline = true;
    ui.AddText(label);
}

// A turned yellow square near the top right.
inline void AddBadge(UIDrawList& ui) {
    UIQuadCmd badge;
    badge.rect = {560, 80, 120, 120};
    badge.color = {1, 0.8f, 0, 1};
    badge.rotation = 20;
    ui.AddQuad(badge);
}

// A quad showing what a camera drew into `texture`.
inline void AddTextureQuad(UIDrawList& ui, const RenderTexture& texture, const UIRect& rect) {
    UIQuadCmd raw;
    raw.rect = rect;
    raw.texture = texture;
    ui.AddQuad(raw);
}

}  // namespace engine::testing
