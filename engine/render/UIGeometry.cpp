/*
 * Turns a UI draw list into a vertex array, an index array and a list of batches, working on the
 * CPU. Each command becomes a quad or a run of glyphs: its handler loads the pen state (colour,
 * clip, rotation, layer), asks Need for a batch, then appends vertices and indices, so that order
 * matters. Batches record only where they start, and Finish derives their lengths once all
 * commands are in. The build that takes signatures keeps each command's output, relative to its
 * own first vertex, and replays it next time. Page layers outlive a build, which keeps the layer
 * numbers in replayed vertices valid.
 */
#include "engine/render/UIGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include "engine/render/Fonts.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextLayout.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
// Sideways shift per unit of height above the baseline: a glyph corner 10 units above it moves 2
// units right.
constexpr float kItalicSlant = 0.2f;

// The clamp keeps out-of-range colours from wrapping round in the byte; 0.5 gives 127.5, which
// rounds to 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Colour (1, 0.5, 0, 0.5) becomes bytes 128, 64, 0, 128. Alpha is clamped before the
// multiplication, so an alpha above 1 can't brighten the colour.
void Premultiplied(const glm::vec4& c, uint8_t out[4]) {
    const float a = std::clamp(c.a, 0.0f, 1.0f);
    out[0] = ToByte(c.r * a);
    out[1] = ToByte(c.g * a);
    out[2] = ToByte(c.b * a);
    out[3] = ToByte(a);
}

// From origin and size to the two-corner form that UIVertex::clip carries.
void ClipOf(const UIRect& r, float out[4]) {
    out[0] = r.x;
    out[1] = r.y;
    out[2] = r.x + r.w;
    out[3] = r.y + r.h;
}

// Where a ray from the centre at angle theta (0 up, clockwise) leaves the square [-1,1]^2.
glm::vec2 SquareEdge(float theta, float turn) {
    // Dividing by the larger component pushes the unit direction out to the square's edge: theta 0
    // gives (0, -1), the top middle, and an eighth of a turn gives the corner (1, -1). Sine and
    // cosine are never both zero, so the divisor isn't either. A turn of -1 mirrors x, which makes
    // the sweep counter-clockwise.
    const glm::vec2 d(turn * std::sin(theta), -std::cos(theta));
    return d / std::max(std::abs(d.x), std::abs(d.y));
}

// Layers of a texture array share one size, so a page of any other size, smaller ones included, is
// drawn from a texture of its own.
bool FitsTheArray(const SpritePage& page) {
    return page.width == SpriteLibrary::kPageSize && page.height == SpriteLibrary::kPageSize;
}

// One percent of b, but never a tolerance below 0.01: against 200 a difference of about 2 passes.
// The slack absorbs rounding in the scale.
bool Near(float a, float b) { return std::abs(a - b) <= 0.01f * std::max(std::abs(b), 1.0f); }

// Does the sprite reach the screen texel for pixel?
bool OneToOne(const UIQuadCmd& q, const Sprite& s, glm::vec2 scale) {
    if (q.rotation != 0.0f) return false;
    if (q.type == ImageType::Sliced && q.border > 0.0f) {
        // Corners are the only part shown unstretched; stretched edges of a panel are flat.
        const float px = s.border > 0.0f ? s.border : q.border;
        // A border of 8 canvas units at scale 1.5 covers 12 pixels, so it matches a sprite whose
        // own border is 12. A sprite without a border takes the quad's, which then matches only at
        // a scale near 1.
        return Near(q.border * scale.x, px) && Near(q.border * scale.y, px);
    }
    // The whole rect is compared even for a partly filled image, because filling trims the quad
    // and its texture region alike and leaves the ratio between them unchanged.
    return Near(q.rect.w * scale.x, static_cast<float>(s.width)) &&
           Near(q.rect.h * scale.y, static_cast<float>(s.height));
}

}  // namespace

// Only a reference to the atlas is kept, so the atlas must outlive this object.
UIGeometry::UIGeometry(GlyphAtlas& glyphs) : glyphs_(glyphs) {
    // Glyph page 0 is layer 0: its white block is what untextured quads sample.
    Layer(UIPageLayer::Kind::Glyphs, 0);
}

// Gives a page its layer on first request and the same one ever after. Layers are only appended:
// renumbering them would make the vertices kept in made_ point at the wrong page.
int UIGeometry::Layer(UIPageLayer::Kind kind, size_t page) {
    std::vector<int>& map = kind == UIPageLayer::Kind::Glyphs ? glyphLayers_ : spriteLayers_;
    // Pages skipped over stay at -1: asking first for page 3 makes four entries, of which 0 to 2
    // are still unassigned.
    if (map.size() <= page) map.resize(page + 1, -1);
    if (map[page] < 0) {
        map[page] = static_cast<int>(layers_.size());
        layers_.push_back({kind, page});
    }
    return map[page];
}

// Clears the output of the last build but leaves layers_ and made_ alone. The floor on the scale
// matters because AddGlyph divides by it.
void UIGeometry::Begin(glm::vec2 scale) {
    scale_ = glm::max(scale, glm::vec2(1e-3f));
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    commandEnds_.clear();
    commandIndexEnds_.clear();
}

void UIGeometry::AddCommand(const UIDrawCmd& cmd) {
    if (cmd.kind == UIDrawCmd::Kind::Quad)
        AddQuadCmd(cmd.quad);
    else
        AddTextCmd(cmd.text);
}

// A batch ends where the next begins: starts 0, 6, 6 with 12 indices in all give counts 6, 0, 6.
// Empty ones come from a Need that no triangle followed; they are removed only after the counting,
// which relies on the neighbours.
void UIGeometry::Finish() {
    for (size_t i = 0; i < batches_.size(); ++i) {
        const uint32_t end =
            i + 1 < batches_.size() ? batches_[i + 1].firstIndex : static_cast<uint32_t>(indices_.size());
        batches_[i].indexCount = end - batches_[i].firstIndex;
    }
    std::erase_if(batches_, [](const UIBatch& b) { return b.indexCount == 0; });
}

void UIGeometry::Build(const UIDrawList& list, glm::vec2 scale) {
    Begin(scale);
    for (const UIDrawCmd& cmd : list.Commands()) {
        AddCommand(cmd);
        // Pushed even when the command made nothing, so that entry i stays in step with command i.
        commandEnds_.push_back(static_cast<uint32_t>(vertices_.size()));
        commandIndexEnds_.push_back(static_cast<uint32_t>(indices_.size()));
    }
    Finish();
}

void UIGeometry::Build(const UIDrawList& list, glm::vec2 scale, const std::vector<uint64_t>& signatures) {
    // Without one signature per command they can't be matched up, so everything is made afresh and
    // the kept commands are left untouched.
    if (signatures.size() != list.Commands().size()) {
        Build(list, scale);
        return;
    }
    Begin(scale);
    // Must come before the first lookup, and takes the clamped scale_ that the triangles are
    // really made with.
    ForgetIfStale(scale_);
    ++builds_;
    for (size_t i = 0; i < signatures.size(); ++i) {
        // An equal signature is taken as an equal command, with no further comparison. A command
        // that appears twice in one list is made once and replayed the second time, since Record
        // has stored it by then.
        if (auto it = made_.find(signatures[i]); it != made_.end()) {
            it->second.build = builds_;
            Replay(it->second);
        } else {
            const auto vertexBegin = static_cast<uint32_t>(vertices_.size());
            const auto indexBegin = static_cast<uint32_t>(indices_.size());
            segments_.clear();
            // Recording is on only while a command is made, so the Need calls of a replay add no
            // segments.
            recording_ = &segments_;
            AddCommand(list.Commands()[i]);
            recording_ = nullptr;
            Record(signatures[i], vertexBegin, indexBegin);
        }
        commandEnds_.push_back(static_cast<uint32_t>(vertices_.size()));
        commandIndexEnds_.push_back(static_cast<uint32_t>(indices_.size()));
    }
    // Entries this build neither made nor replayed go, which bounds the store to the commands of
    // one list.
    std::erase_if(made_, [&](const auto& entry) { return entry.second.build != builds_; });
    Finish();
}

void UIGeometry::ForgetIfStale(glm::vec2 scale) {
    // Text is rasterised for the scale and sprites looked up on their pages: any of them moving
    // can change a command's triangles without changing the command.
    bool same =
        scale == madeScale_ && Fonts::Generation() == madeFonts_ && madePages_.size() == SpriteLibrary::PageCount();
    // The page counts were compared first, so the index stays in range here. madeScale_ starts at
    // zero, which no clamped scale equals, so the first build always takes the snapshot below. As
    // it is taken before commands are made, a page version that moves during the build is noticed
    // by the next one.
    for (size_t p = 0; same && p < madePages_.size(); ++p) same = madePages_[p] == SpriteLibrary::Page(p).version;
    if (same) return;
    made_.clear();
    madeScale_ = scale;
    madeFonts_ = Fonts::Generation();
    madePages_.resize(SpriteLibrary::PageCount());
    for (size_t p = 0; p < madePages_.size(); ++p) madePages_[p] = SpriteLibrary::Page(p).version;
}

// Stores the command's output free of its place in the frame. A command that made no indices is
// stored too, so an invisible one is also found next time.
void UIGeometry::Record(uint64_t signature, uint32_t vertexBegin, uint32_t indexBegin) {
    const auto indexEnd = static_cast<uint32_t>(indices_.size());
    // Indices before the command's first batch request would belong to whatever batch came
    // before; no command makes those, and one that did is simply made afresh each time.
    if (indexEnd > indexBegin && (segments_.empty() || segments_.front().indexBegin != indexBegin)) return;
    Made& made = made_[signature];
    made.build = builds_;
    made.vertices.assign(vertices_.begin() + vertexBegin, vertices_.end());
    made.indices.resize(indexEnd - indexBegin);
    // Counting from the command's own first vertex lets Replay put it anywhere: with vertexBegin
    // 40, index 42 is stored as 2.
    for (uint32_t k = indexBegin; k < indexEnd; ++k) made.indices[k - indexBegin] = indices_[k] - vertexBegin;
    made.segments = segments_;
    // Turns absolute starts into counts: segments starting at 100 and 106 in a command ending at
    // 118 become 6 and 12.
    for (size_t k = 0; k < made.segments.size(); ++k) {
        const uint32_t end = k + 1 < made.segments.size() ? segments_[k + 1].indexBegin : indexEnd;
        made.segments[k].indexBegin = end - segments_[k].indexBegin;
    }
}

// Goes through Need again instead of storing batches, because what precedes the command may differ
// this frame: its first segment may join an open batch or have to start one.
void UIGeometry::Replay(const Made& made) {
    const auto base = static_cast<uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), made.vertices.begin(), made.vertices.end());
    size_t next = 0;
    for (const Segment& s : made.segments) {
        Need(s.source, s.image);
        // Set but never cleared, since an earlier sprite in the same batch may need the filtering.
        if (s.smooth) batches_.back().smooth = true;
        for (uint32_t k = 0; k < s.indexBegin; ++k) indices_.push_back(made.indices[next++] + base);
    }
}

// Applies to the batch last asked for, so Need must come first. The segment is marked as well, or
// a replayed command would lose its filtering.
void UIGeometry::MarkSmooth() {
    batches_.back().smooth = true;
    if (recording_) recording_->back().smooth = true;
}

// Makes the last batch one that draws from this source, opening a new one if needed. Only the last
// is considered, which preserves painting order: pages, a render texture, then pages again make
// three batches. The segment is noted before the early return, since a command that joins an open
// batch must still record what it needs.
void UIGeometry::Need(UIBatch::Source source, uint32_t image) {
    if (recording_) {
        // Asking again for the batch just asked for changes nothing: one segment holds both.
        const bool same = !recording_->empty() && recording_->back().source == source &&
                          (source == UIBatch::Source::Pages || recording_->back().image == image);
        if (!same) recording_->push_back({source, image, false, static_cast<uint32_t>(indices_.size())});
    }
    if (!batches_.empty()) {
        const UIBatch& b = batches_.back();
        if (b.source == source && (source == UIBatch::Source::Pages || b.image == image)) return;
    }
    UIBatch b;
    b.source = source;
    b.image = image;
    b.firstIndex = static_cast<uint32_t>(indices_.size());
    batches_.push_back(b);
}

// Takes everything but position and texture coordinates from the pen state, which the caller must
// have set. Rotation moves the position only; the clip rectangle stays upright.
uint32_t UIGeometry::Vertex(glm::vec2 pos, glm::vec2 uv) {
    if (sin_ != 0.0f || cos_ != 1.0f) {
        // Positive degrees turn counter-clockwise on screen (canvas y points down).
        const glm::vec2 d = pos - pivot_;
        // At 90 degrees, cos 0 and sin 1, the offset (1, 0) becomes (0, -1): from right of the
        // pivot to above it.
        pos = pivot_ + glm::vec2(d.x * cos_ + d.y * sin_, -d.x * sin_ + d.y * cos_);
    }
    vertices_.push_back(UIVertex{pos.x,
                                 pos.y,
                                 uv.x,
                                 uv.y,
                                 layer_,
                                 {color_[0], color_[1], color_[2], color_[3]},
                                 {clip_[0], clip_[1], clip_[2], clip_[3]}});
    return static_cast<uint32_t>(vertices_.size() - 1);
}

void UIGeometry::Rect(glm::vec2 p0, glm::vec2 p1, glm::vec2 uv0, glm::vec2 uv1) {
    // Sliced and filled images count on this to drop strips that have no width or height.
    if (p1.x <= p0.x || p1.y <= p0.y) return;
    const uint32_t a = Vertex(p0, uv0);
    const uint32_t b = Vertex({p1.x, p0.y}, {uv1.x, uv0.y});
    const uint32_t c = Vertex(p1, uv1);
    const uint32_t d = Vertex({p0.x, p1.y}, {uv0.x, uv1.y});
    indices_.insert(indices_.end(), {a, b, c, a, c, d});
}

void UIGeometry::Triangle(const Corner& a, const Corner& b, const Corner& c) {
    const uint32_t ia = Vertex(a.pos, a.uv), ib = Vertex(b.pos, b.uv), ic = Vertex(c.pos, c.uv);
    indices_.insert(indices_.end(), {ia, ib, ic});
}

void UIGeometry::AddQuadCmd(const UIQuadCmd& q) {
    // Leaving before Need keeps an invisible quad from splitting the batch around it.
    if (q.rect.w <= 0.0f || q.rect.h <= 0.0f || q.color.a <= 0.0f) return;
    if (q.type == ImageType::Filled && q.fillAmount <= 0.0f) return;
    Premultiplied(q.color, color_);
    ClipOf(q.clip, clip_);
    pivot_ = {q.rect.x + q.rect.w * 0.5f, q.rect.y + q.rect.h * 0.5f};
    const float radians = q.rotation * kPi / 180.0f;
    // Exact 1 and 0 let Vertex skip the rotation, so unrotated positions reach the output
    // unchanged.
    cos_ = q.rotation == 0.0f ? 1.0f : std::cos(radians);
    sin_ = q.rotation == 0.0f ? 0.0f : std::sin(radians);

    // The image: a render texture (drawn bottom-up by GL), a sprite's page region, or the white
    // block (every point of the quad samples its middle).
    glm::vec2 uv0, uv1;
    const Sprite* sprite = nullptr;
    // A render texture wins over a sprite name, and v runs from 1 to 0 to turn its bottom-up rows
    // upright.
    if (q.texture) {
        Need(UIBatch::Source::RenderTexture, q.texture.id);
        uv0 = {0.0f, 1.0f};
        uv1 = {1.0f, 0.0f};
        layer_ = 0.0f;
    } else if ((sprite = SpriteLibrary::Get(q.sprite)) != nullptr) {
        const size_t pageIndex = static_cast<size_t>(sprite->page);
        const SpritePage& page = SpriteLibrary::Page(pageIndex);
        if (FitsTheArray(page)) {
            Need(UIBatch::Source::Pages, 0);
            layer_ = static_cast<float>(Layer(UIPageLayer::Kind::Sprites, pageIndex));
        } else {
            Need(UIBatch::Source::SpriteTexture, static_cast<uint32_t>(pageIndex));
            layer_ = 0.0f;
        }
        if (!OneToOne(q, *sprite, scale_)) MarkSmooth();
        uv0 = {static_cast<float>(sprite->x) / static_cast<float>(page.width),
               static_cast<float>(sprite->y) / static_cast<float>(page.height)};
        uv1 = {static_cast<float>(sprite->x + sprite->width) / static_cast<float>(page.width),
               static_cast<float>(sprite->y + sprite->height) / static_cast<float>(page.height)};
    } else {
        Need(UIBatch::Source::Pages, 0);
        layer_ = 0.0f;
        uv0 = uv1 = glm::vec2(0.5f * GlyphAtlas::kWhiteSize / static_cast<float>(glyphs_.PageSize()));
    }
    // Swapped before any shape is cut, so all of them mirror the picture while a fill still grows
    // from the same side of the quad.
    if (q.mirrorX) std::swap(uv0.x, uv1.x);
    const glm::vec2 p0(q.rect.x, q.rect.y), p1(q.rect.x + q.rect.w, q.rect.y + q.rect.h);
    const auto lerpUv = [&](glm::vec2 t) { return uv0 + (uv1 - uv0) * t; };

    // The border is capped at half of each side so opposite corners meet but never overlap: a 100
    // x 20 quad with border 16 uses 10, and its middle row vanishes.
    if (q.type == ImageType::Sliced && q.border > 0.0f) {
        // Corners keep their size; edges stretch one way, the centre both.
        const float b = std::min({q.border, q.rect.w * 0.5f, q.rect.h * 0.5f});
        glm::vec2 ub(0.0f);
        if (sprite) {
            const float px = sprite->border > 0.0f ? sprite->border : q.border;
            // Measured in the sprite's own pixels, apart from the size drawn: a border of 16 on a
            // 64 pixel wide sprite is a quarter of its width, whatever the quad's border.
            ub = {std::min(px / static_cast<float>(sprite->width), 0.5f),
                  std::min(px / static_cast<float>(sprite->height), 0.5f)};
        }
        const std::array<float, 4> xs{p0.x, p0.x + b, p1.x - b, p1.x}, ys{p0.y, p0.y + b, p1.y - b, p1.y};
        const std::array<float, 4> us{0.0f, ub.x, 1.0f - ub.x, 1.0f}, vs{0.0f, ub.y, 1.0f - ub.y, 1.0f};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                Rect({xs[c], ys[r]}, {xs[c + 1], ys[r + 1]}, lerpUv({us[c], vs[r]}), lerpUv({us[c + 1], vs[r + 1]}));
        return;
    }
    if (q.type != ImageType::Filled || q.fillAmount >= 1.0f) {
        Rect(p0, p1, uv0, uv1);
        return;
    }
    const float f = q.fillAmount;
    switch (q.fillMethod) {
        case FillMethod::Horizontal: {
            // Position and texture are cut by the same fractions, so the image is uncovered, not
            // squeezed. A quarter filled from the end spans 0.75 to 1.
            const float t0 = q.fillFromEnd ? 1.0f - f : 0.0f, t1 = q.fillFromEnd ? 1.0f : f;
            Rect({p0.x + q.rect.w * t0, p0.y}, {p0.x + q.rect.w * t1, p1.y}, lerpUv({t0, 0.0f}), lerpUv({t1, 1.0f}));
            break;
        }
        case FillMethod::Vertical: {
            // From the bottom up, or from the top down.
            const float t0 = q.fillFromEnd ? 0.0f : 1.0f - f, t1 = q.fillFromEnd ? f : 1.0f;
            Rect({p0.x, p0.y + q.rect.h * t0}, {p1.x, p0.y + q.rect.h * t1}, lerpUv({0.0f, t0}), lerpUv({1.0f, t1}));
            break;
        }
        case FillMethod::Radial360: {
            // Clockwise from twelve o'clock (counter-clockwise from the end); the sweep stops at
            // the square's corners so each slice is a straight-edged triangle.
            const float turn = q.fillFromEnd ? -1.0f : 1.0f;
            const glm::vec2 half(q.rect.w * 0.5f, q.rect.h * 0.5f);
            // The same point of the square gives position and texture: (1, -1) is the quad's top
            // right corner and fraction (1, 0) of its image.
            const auto corner = [&](float theta) {
                const glm::vec2 s = SquareEdge(theta, turn);
                return Corner{pivot_ + s * half, lerpUv(s * 0.5f + 0.5f)};
            };
            const Corner centre{pivot_, lerpUv({0.5f, 0.5f})};
            const float end = 2.0f * kPi * f;
            // Half full ends at 180 degrees, giving angles 0, 45, 135 and 180 and so three
            // triangles. The strict comparison avoids an empty slice when the sweep ends exactly
            // on a corner.
            std::vector<float> angles{0.0f};
            for (int k = 0; k < 4; ++k)
                if (const float c = kPi / 4.0f + static_cast<float>(k) * kPi / 2.0f; c < end) angles.push_back(c);
            angles.push_back(end);
            for (size_t k = 0; k + 1 < angles.size(); ++k) Triangle(centre, corner(angles[k]), corner(angles[k + 1]));
            break;
        }
    }
}

void UIGeometry::AddGlyph(const LaidGlyph& g, int stroke, const glm::vec4& color, const float clip[4]) {
    const int pixelSize = static_cast<int>(std::lround(g.size * scale_.y));
    if (pixelSize <= 0) return;
    const AtlasGlyph& a = glyphs_.Get(g.codepoint, pixelSize, g.bold, stroke);
    // Glyphs without a bitmap draw nothing, and returning here asks for no batch.
    if (a.width <= 0 || a.height <= 0) return;
    Need(UIBatch::Source::Pages, 0);
    layer_ = static_cast<float>(Layer(UIPageLayer::Kind::Glyphs, static_cast<size_t>(a.page)));
    // Snap the pen to whole pixels so glyph texels map one to one onto the screen.
    const float penX = std::round(g.x * scale_.x), base = std::round(g.baseline * scale_.y);
    // Worked out in pixels, then divided back to canvas units: at scale 1.5, x 10.5 is pixel
    // 15.75, snapped to 16, and a left offset of 1 puts the edge at 17 / 1.5. The top offset
    // counts upwards from the baseline, hence the subtraction.
    const glm::vec2 p0((penX + static_cast<float>(a.left)) / scale_.x, (base - static_cast<float>(a.top)) / scale_.y);
    const glm::vec2 p1(p0.x + static_cast<float>(a.width) / scale_.x, p0.y + static_cast<float>(a.height) / scale_.y);
    const float page = static_cast<float>(glyphs_.PageSize());
    const glm::vec2 t0(static_cast<float>(a.x) / page, static_cast<float>(a.y) / page);
    const glm::vec2 t1(static_cast<float>(a.x + a.width) / page, static_cast<float>(a.y + a.height) / page);
    Premultiplied(color, color_);
    for (int k = 0; k < 4; ++k) clip_[k] = clip[k];
    const float baseline = base / scale_.y;
    // The shear pivots on the baseline: an edge 10 units above moves right by 2, one 3 units below
    // moves left by 0.6. Top and bottom shift differently, which is why Rect can't be used here.
    const float slantTop = g.italic ? (baseline - p0.y) * kItalicSlant : 0.0f;
    const float slantBottom = g.italic ? (baseline - p1.y) * kItalicSlant : 0.0f;
    const uint32_t i0 = Vertex({p0.x + slantTop, p0.y}, t0);
    const uint32_t i1 = Vertex({p1.x + slantTop, p0.y}, {t1.x, t0.y});
    const uint32_t i2 = Vertex({p1.x + slantBottom, p1.y}, t1);
    const uint32_t i3 = Vertex({p0.x + slantBottom, p1.y}, {t0.x, t1.y});
    indices_.insert(indices_.end(), {i0, i1, i2, i0, i2, i3});
}

void UIGeometry::AddTextCmd(const UITextCmd& t) {
    if (t.text.empty() || t.color.a <= 0.0f) return;
    // Text isn't rotated, and the last quad's rotation is still in the pen state; without this
    // reset, text following a turned image would turn too.
    pivot_ = {0.0f, 0.0f};
    cos_ = 1.0f;
    sin_ = 0.0f;
    const TextBlock block = TextLayout::LayoutCommand(t);
    float clip[4];
    ClipOf(t.clip, clip);
    if (t.outline && t.outlineWidth > 0.0f) {
        // Every character's stroked outline first, as wide as asked but at least a pixel, so no
        // character's outline covers its neighbour.
        const int stroke = std::max(1, static_cast<int>(std::lround(t.outlineWidth * scale_.y)));
        // The outline's alpha is scaled by the glyph's, so the two fade together.
        for (const LaidGlyph& g : block.glyphs)
            AddGlyph(g, stroke, glm::vec4(glm::vec3(t.outlineColor), t.outlineColor.a * g.color.a), clip);
    }
    // Stroke 0 asks the atlas for the plain glyph, drawn over the outlines.
    for (const LaidGlyph& g : block.glyphs) AddGlyph(g, 0, g.color, clip);
}

}  // namespace engine
