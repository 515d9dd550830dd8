#pragma once
// What the UI toolkit hands the renderer each frame: quads and text runs in draw order (back to
// front), in canvas units with (0,0) at the top left of the screen; canvasSize is the canvas in
// those units (750 wide or 1334 high as the window's shape decides) and the renderer scales it to
// the framebuffer. The UI fills it; the GL
// renderer batches it; the null renderer ignores it. Text layout (wrapping, alignment, rich-text
// tags) is the renderer's, through TextLayout, so measurement and drawing agree.
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/core/ReferenceScreen.h"
#include "engine/render/RenderTexture.h"

namespace engine {

struct UIRect {
    float x = 0, y = 0, w = 0, h = 0;  // top-left corner and size, canvas pixels
};

// A sprite: a named region of a texture (a generated atlas page or a file). Sprites are looked up
// by name in the SpriteLibrary; 0 draws a plain colour.
using SpriteId = uint32_t;

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

struct UIQuadCmd {
    UIRect rect;
    glm::vec4 color{1.0f};  // multiplied with the sprite; alpha includes canvas-group alpha
    SpriteId sprite = 0;
    RenderTexture texture;  // a raw image showing a render texture (instead of a sprite)
    ImageType type = ImageType::Simple;
    float border = 0.0f;  // sliced: corner size in canvas pixels
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;        // filled: 0..1
    bool fillFromEnd = false;       // filled: from right/top instead of left/bottom
    UIRect clip{0, 0, 1e9f, 1e9f};  // scroll views clip their content
    float rotation = 0.0f;          // degrees around the rect's centre
    bool mirrorX = false;           // the image mirrored left to right (before the rotation)
};

enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct UITextCmd {
    UIRect rect;
    std::string text;        // UTF-8; may hold <color=#rrggbb>, <size=N>, <b> tags when richText
    float fontSize = 28.0f;  // canvas pixels
    glm::vec4 color{1.0f};
    TextAlign align = TextAlign::MiddleCenter;
    bool richText = true;
    bool bold = false;
    bool wrap = true;
    bool outline = false;
    glm::vec4 outlineColor{0, 0, 0, 1};
    float outlineWidth = 2.0f;
    UIRect clip{0, 0, 1e9f, 1e9f};
};

struct UIDrawCmd {
    enum class Kind { Quad, Text } kind;
    UIQuadCmd quad;
    UITextCmd text;
};

class UIDrawList {
public:
    void Clear() { cmds_.clear(); }
    void AddQuad(const UIQuadCmd& q) { cmds_.push_back({UIDrawCmd::Kind::Quad, q, {}}); }
    void AddText(const UITextCmd& t) { cmds_.push_back({UIDrawCmd::Kind::Text, {}, t}); }
    const std::vector<UIDrawCmd>& Commands() const { return cmds_; }
    // The render textures whose quads show on the canvas: inside their clip rectangle and the
    // canvas by some area (a preview scrolled out of its list is not shown).
    std::vector<uint32_t> ShownTextures() const;
    // Canvas size in canvas units the commands were laid out for.
    glm::vec2 canvasSize = ReferenceSize();

private:
    std::vector<UIDrawCmd> cmds_;
};

}  // namespace engine
