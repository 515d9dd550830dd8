#include "engine/render/UIFrameBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/common.hpp>

#include "engine/render/Signature.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/UIDrawList.h"

namespace engine {
namespace {

// What a frame input keeps of its page copies between frames: a new sprite's or a few glyphs'
// rows. Each of the two inputs keeps its own, in the peak memory of every player's session.
constexpr size_t kKeptPixelBytes = 128u << 10;

void AddRect(Signature& s, const UIRect& r) {
    s.Add(r.x);
    s.Add(r.y);
    s.Add(r.w);
    s.Add(r.h);
}

}  // namespace

// Field by field: the structs have padding.
uint64_t CommandSignature(const UIDrawCmd& cmd) {
    Signature s;
    s.Add(cmd.kind);
    if (cmd.kind == UIDrawCmd::Kind::Quad) {
        const UIQuadCmd& q = cmd.quad;
        AddRect(s, q.rect);
        s.Add(q.color);
        s.Add(q.sprite);
        s.Add(q.texture.id);
        s.Add(q.texture.width);
        s.Add(q.texture.height);
        s.Add(q.type);
        s.Add(q.border);
        s.Add(q.fillMethod);
        s.Add(q.fillAmount);
        s.Add(q.fillFromEnd);
        AddRect(s, q.clip);
        s.Add(q.rotation);
        s.Add(q.mirrorX);
    } else {
        const UITextCmd& t = cmd.text;
        AddRect(s, t.rect);
        s.AddText(t.text);
        s.Add(t.fontSize);
        s.Add(t.color);
        s.Add(t.align);
        s.Add(t.richText);
        s.Add(t.bold);
        s.Add(t.wrap);
        s.Add(t.outline);
        s.Add(t.outlineColor);
        s.Add(t.outlineWidth);
        AddRect(s, t.clip);
    }
    return s.Value();
}

namespace {

// How a plain quad looks wherever it lies: its colour alone (the caller keeps its place).
uint64_t FlatLook(const UIQuadCmd& q) {
    Signature s;
    s.Add(UIDrawCmd::Kind::Quad);
    s.Add(q.color);
    return s.Value();
}

}  // namespace

void UIFrameBuilder::Build(const UIDrawList& list, int width, int height, UIFrame& out) {
    out.changed = false;
    out.newArray = false;
    out.rows.clear();
    out.bigSprites.clear();
    out.pixels.clear();
    // The first frames hand over whole pages; later ones a few rows of a new sprite or glyph.
    if (out.pixels.capacity() > kKeptPixelBytes) out.pixels.shrink_to_fit();
    if (list.Commands().empty() || width <= 0 || height <= 0) {
        listSignature_ = 0;
        geometry_.Build(UIDrawList{}, glm::vec2(1.0f));
        out.changed = true;
        out.vertices.clear();
        out.indices.clear();
        out.batches.clear();
        out.pieces.clear();
        return;
    }
    const glm::vec2 canvas = glm::max(list.canvasSize, glm::vec2(1.0f));
    const glm::vec2 scale(static_cast<float>(width) / canvas.x, static_cast<float>(height) / canvas.y);
    Signature whole;
    whole.Add(scale);
    whole.Add(canvas);
    commandSignatures_.clear();
    for (const UIDrawCmd& cmd : list.Commands()) whole.Add(commandSignatures_.emplace_back(CommandSignature(cmd)));
    // A sprite drawn again under its name may hide more or less than before (the pieces' covers).
    for (size_t i = 0; i < SpriteLibrary::PageCount(); ++i) whole.Add(SpriteLibrary::Page(i).version);
    if (whole.Value() != listSignature_) {
        geometry_.Build(list, scale, commandSignatures_);
        listSignature_ = whole.Value();
        out.changed = true;
        out.canvas = canvas;
        out.vertices.assign(geometry_.Vertices().begin(), geometry_.Vertices().end());
        out.indices.assign(geometry_.Indices().begin(), geometry_.Indices().end());
        out.batches.assign(geometry_.Batches().begin(), geometry_.Batches().end());
        MeasurePieces(list, scale, out.pieces);
    }
    if (!geometry_.Batches().empty()) {
        CopyPages(out);
        CopyBigSprites(out);
    }
}

void UIFrameBuilder::MeasurePieces(const UIDrawList& list, glm::vec2 scale, std::vector<UIPiece>& pieces) const {
    pieces.clear();
    const auto& commands = list.Commands();
    const auto& ends = geometry_.CommandEnds();
    const auto& indexEnds = geometry_.CommandIndexEnds();
    const auto& vertices = geometry_.Vertices();
    uint32_t begin = 0, indexBegin = 0;
    for (size_t i = 0; i < commands.size() && i < ends.size(); ++i) {
        const uint32_t end = ends[i];
        const uint32_t indexEnd = indexEnds[i];
        // Premultiplied colours: a command whose every vertex is 0 leaves every pixel as it was.
        bool shows = false;
        for (uint32_t v = begin; v < end && !shows; ++v) {
            const uint8_t* c = vertices[v].color;
            shows = (c[0] | c[1] | c[2] | c[3]) != 0;
        }
        if (shows && indexEnd > indexBegin) {
            float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
            for (uint32_t v = begin; v < end; ++v) {
                x0 = std::min(x0, vertices[v].x);
                y0 = std::min(y0, vertices[v].y);
                x1 = std::max(x1, vertices[v].x);
                y1 = std::max(y1, vertices[v].y);
            }
            // Fragments outside the command's clip rectangle are dropped.
            const float* clip = vertices[begin].clip;
            x0 = std::max(x0, clip[0]);
            y0 = std::max(y0, clip[1]);
            x1 = std::min(x1, clip[2]);
            y1 = std::min(y1, clip[3]);
            if (x1 > x0 && y1 > y0) {
                UIPiece p;
                p.bounds = {static_cast<int>(std::floor(std::clamp(x0 * scale.x, -1e6f, 1e6f))) - 1,
                            static_cast<int>(std::floor(std::clamp(y0 * scale.y, -1e6f, 1e6f))) - 1,
                            static_cast<int>(std::ceil(std::clamp(x1 * scale.x, -1e6f, 1e6f))) + 1,
                            static_cast<int>(std::ceil(std::clamp(y1 * scale.y, -1e6f, 1e6f))) + 1};
                p.signature = commandSignatures_[i];
                p.firstIndex = indexBegin;
                p.endIndex = indexEnd;
                if (commands[i].kind == UIDrawCmd::Kind::Quad) {
                    const UIQuadCmd& q = commands[i].quad;
                    p.texture = q.texture.id;
                    bool opaque = true;
                    for (uint32_t v = begin; v < end && opaque; ++v) opaque = vertices[v].color[3] == 255;
                    if (opaque) p.cover = CoverOf(q, clip, scale);
                    if (q.sprite == 0 && !q.texture && q.type == ImageType::Simple && q.rotation == 0.0f) {
                        p.isFlat = true;
                        p.signature = FlatLook(q);
                        const float flat[4] = {x0 * scale.x, y0 * scale.y, x1 * scale.x, y1 * scale.y};
                        std::copy(flat, flat + 4, p.flat);
                    }
                }
                pieces.push_back(p);
            }
        }
        begin = end;
        indexBegin = indexEnd;
    }
}

PixelRect UIFrameBuilder::CoverOf(const UIQuadCmd& q, const float clip[4], glm::vec2 scale) {
    if (q.texture || q.rotation != 0.0f || (q.type == ImageType::Filled && q.fillAmount < 1.0f)) return {};
    // How far in from each side the sprite may still show a texel that is not opaque, with one
    // texel more for the linear filter's reach.
    glm::vec2 inset(0.0f);
    if (q.sprite != 0) {
        const Sprite* s = SpriteLibrary::Get(q.sprite);
        if (!s || s->opaqueInset < 0) return {};
        const glm::vec2 size(static_cast<float>(s->width), static_cast<float>(s->height));
        const float reach = static_cast<float>(s->opaqueInset + 1);
        if (q.type == ImageType::Sliced && q.border > 0.0f) {
            // The corners' strips are where the sprite's edges are drawn, b canvas units for the
            // texels up to its border.
            const float b = std::min({q.border, q.rect.w * 0.5f, q.rect.h * 0.5f});
            const float px = s->border > 0.0f ? s->border : q.border;
            const glm::vec2 texels = glm::min(glm::vec2(px), size * 0.5f);
            if (b <= 0.0f || reach > texels.x || reach > texels.y) return {};
            inset = b * reach / texels;
        } else {
            if (2.0f * reach >= size.x || 2.0f * reach >= size.y) return {};
            inset = glm::vec2(q.rect.w, q.rect.h) * reach / size;
        }
    }
    const float x0 = std::max(q.rect.x + inset.x, clip[0]), y0 = std::max(q.rect.y + inset.y, clip[1]);
    const float x1 = std::min(q.rect.x + q.rect.w - inset.x, clip[2]);
    const float y1 = std::min(q.rect.y + q.rect.h - inset.y, clip[3]);
    // The pixels whose centres lie inside, a little in from the edges for the float rounding: the
    // rasteriser and the clip's discard both decide a pixel by its centre, and the texel reach is
    // already in the inset, so each of them takes the quad's opaque colour whole. (Asking for the
    // whole pixel square inside would leave out the screen's edge pixels of a full-screen panel.)
    constexpr float kSafe = 0.01f;
    const auto in0 = [](float v) { return static_cast<int>(std::ceil(std::clamp(v - 0.5f + kSafe, -1e6f, 1e6f))); };
    const auto in1 = [](float v) { return static_cast<int>(std::floor(std::clamp(v + 0.5f - kSafe, -1e6f, 1e6f))); };
    const PixelRect cover{in0(x0 * scale.x), in0(y0 * scale.y), in1(x1 * scale.x), in1(y1 * scale.y)};
    return cover.Empty() ? PixelRect{} : cover;
}

void UIFrameBuilder::CopyRows(UIFrame& out, size_t layer, UIPageLayer::Kind kind, const std::vector<uint8_t>& pixels,
                              size_t rowBytes, int rowBegin, int rowEnd) {
    UIPageRows r;
    r.layer = layer;
    r.kind = kind;
    r.rowBegin = rowBegin;
    r.rowEnd = rowEnd;
    r.offset = out.pixels.size();
    const size_t from = static_cast<size_t>(rowBegin) * rowBytes, to = static_cast<size_t>(rowEnd) * rowBytes;
    // Rows below what the page stores are empty.
    out.pixels.resize(r.offset + (to - from), 0);
    if (from < pixels.size())
        std::memcpy(out.pixels.data() + r.offset, pixels.data() + from, std::min(to, pixels.size()) - from);
    out.rows.push_back(r);
}

void UIFrameBuilder::CopyPages(UIFrame& out) {
    const auto& layers = geometry_.Layers();
    const size_t size = static_cast<size_t>(GlyphAtlas::kPageSize);
    if (!arrayMade_ || layerCount_ < layers.size()) {
        // Exactly the layers in use: each is 4 MiB in the driver's memory, and a new page is rare
        // enough that copying every page up again when one comes costs less than spare layers.
        arrayMade_ = true;
        layerCount_ = layers.size();
        out.newArray = true;
        out.layerCount = layerCount_;
        handedVersion_.assign(layerCount_, 0);
        for (size_t p = 0; p < glyphs_.PageCount(); ++p) glyphs_.MarkAllDirty(p);
    }
    for (size_t i = 0; i < layers.size(); ++i) {
        if (layers[i].kind == UIPageLayer::Kind::Glyphs) {
            const GlyphPage& page = glyphs_.Page(layers[i].page);
            if (page.dirtyEnd > page.dirtyBegin) {
                CopyRows(out, i, layers[i].kind, page.pixels, size, page.dirtyBegin, page.dirtyEnd);
                glyphs_.MarkClean(layers[i].page);
            }
        } else {
            const SpritePage& page = SpriteLibrary::Page(layers[i].page);
            if (handedVersion_[i] != page.version) {
                // Only the rows the new sprites landed on; a fresh layer takes the whole page.
                const auto [begin, end] = page.RowsChangedSince(handedVersion_[i]);
                if (end > begin) CopyRows(out, i, layers[i].kind, page.rgba, size * 4, begin, end);
                handedVersion_[i] = page.version;
            }
        }
    }
}

void UIFrameBuilder::CopyBigSprites(UIFrame& out) {
    for (const UIBatch& b : geometry_.Batches()) {
        if (b.source != UIBatch::Source::SpriteTexture) continue;
        if (bigVersions_.size() <= b.image) bigVersions_.resize(b.image + 1, 0);
        const SpritePage& page = SpriteLibrary::Page(b.image);
        if (bigVersions_[b.image] == page.version) continue;
        bigVersions_[b.image] = page.version;
        UIBigSprite s;
        s.page = b.image;
        s.width = page.width;
        s.height = page.height;
        s.offset = out.pixels.size();
        // The whole picture, though the page may store fewer rows than it is high.
        s.size = static_cast<size_t>(page.width) * static_cast<size_t>(page.height) * 4;
        out.pixels.resize(s.offset + s.size, 0);
        std::memcpy(out.pixels.data() + s.offset, page.rgba.data(), std::min(s.size, page.rgba.size()));
        out.bigSprites.push_back(s);
    }
}

}  // namespace engine
