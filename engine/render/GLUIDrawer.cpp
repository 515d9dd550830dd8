/*
 * Turns a frame's UI into premultiplied, blended GL draw calls. Init must succeed first; each
 * frame Take then adopts changed geometry and uploads pixels, AddTo describes the pieces to the
 * dirty tiles, and DrawPrepared redraws the part inside one rectangle. The index list stays on the
 * CPU so that DrawPrepared can filter it, while vertices live only in the GL buffer. Page layers
 * are sampled through texture unit 0 with sampler objects, single images through unit 1 with their
 * own texture parameters.
 */
#include "engine/render/GLUIDrawer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "engine/render/GLTargets.h"
#include "engine/render/Renderer.h"
#include "engine/render/GlyphAtlas.h"

namespace engine {
namespace {

// Positions are canvas units with y down, so y is flipped: on an 800x600 canvas (400, 150) becomes
// (0, 0.5) in clip space. vClip is flat, taken from one corner of the triangle, so all three
// corners must carry the same rectangle.
const char* kUIVS = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec3 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aClip;
uniform vec2 uCanvas;
out vec2 vPos;
out vec3 vUv;
out vec4 vColor;
flat out vec4 vClip;
void main() {
    gl_Position = vec4(aPos.x / uCanvas.x * 2.0 - 1.0, 1.0 - aPos.y / uCanvas.y * 2.0, 0.0, 1.0);
    vPos = aPos;
    vUv = aUv;
    vColor = aColor;
    vClip = aClip;
}
)";

// Everything is premultiplied: sprites on upload, glyph coverage by nature, vertex colours.
const char* kPagesFS = R"(
in vec2 vPos;
in vec3 vUv;
in vec4 vColor;
flat in vec4 vClip;
uniform sampler2DArray uPages;
out vec4 oColor;
void main() {
    if (vPos.x < vClip.x || vPos.y < vClip.y || vPos.x > vClip.z || vPos.y > vClip.w) discard;
    oColor = vColor * texture(uPages, vUv);
}
)";

// Raw images and oversized sprites; render textures hold straight alpha.
const char* kTextureFS = R"(
in vec2 vPos;
in vec3 vUv;
in vec4 vColor;
flat in vec4 vClip;
uniform sampler2D uImage;
uniform float uStraight;
out vec4 oColor;
void main() {
    if (vPos.x < vClip.x || vPos.y < vClip.y || vPos.x > vClip.z || vPos.y > vClip.w) discard;
    vec4 image = texture(uImage, vUv.xy);
    image.rgb *= mix(1.0, image.a, uStraight);
    oColor = vColor * image;
}
)";

// How every UI image is read, through `set(name, value)`: a bound texture's parameters or a
// sampler object's.
template <typename SetParameter>
void ApplySampling(SetParameter set, GLint filter) {
    set(GL_TEXTURE_MIN_FILTER, filter);
    set(GL_TEXTURE_MAG_FILTER, filter);
    set(GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    set(GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Acts on the texture bound to `target` on the active unit, so bind first. These textures have one
// level, and GL's default minifying filter wants mipmaps; without this call they would be
// incomplete and sample as black.
void SetSampling(GLenum target, GLint filter) {
    ApplySampling([target](GLenum name, GLint value) { glTexParameteri(target, name, value); }, filter);
}

// Bytes [begin, end) of a page's pixels as premultiplied RGBA: glyph coverage c becomes white
// (c, c, c, c), sprites' straight alpha is multiplied in.
void ToPremultiplied(UIPageLayer::Kind kind, const uint8_t* pixels, size_t begin, size_t end,
                     std::vector<uint8_t>& out) {
    if (kind == UIPageLayer::Kind::Glyphs) {
        // One coverage byte grows to four, and indices are rebased by `begin` so a band always
        // starts at out[0].
        out.resize((end - begin) * 4);
        for (size_t i = begin; i < end; ++i) {
            uint8_t* p = &out[(i - begin) * 4];
            p[0] = p[1] = p[2] = p[3] = pixels[i];
        }
        return;
    }
    // `begin` and `end` must fall on pixel boundaries, multiples of 4, or colour and alpha bytes
    // would be mixed up.
    out.resize(end - begin);
    for (size_t i = begin; i + 3 < end; i += 4) {
        const unsigned a = pixels[i + 3];
        // Adding 127 rounds to nearest: 200 at alpha 200 gives 40127 / 255 = 157, where plain
        // division would give 156. The result never exceeds alpha, as premultiplied colour
        // requires.
        for (size_t k = 0; k < 3; ++k) out[i - begin + k] = static_cast<uint8_t>((pixels[i + k] * a + 127) / 255);
        out[i - begin + 3] = static_cast<uint8_t>(a);
    }
}

}  // namespace

// Names start at 0, which GL ignores on deletion, so a drawer whose Init stopped early needs no
// special case.
GLUIDrawer::~GLUIDrawer() {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vertices_);
    glDeleteBuffers(1, &passIndices_);
    glDeleteTextures(1, &pages_);
    glDeleteTextures(1, &clear_);
    glDeleteSamplers(1, &nearest_);
    glDeleteSamplers(1, &linear_);
    for (GLuint t : bigSprites_) glDeleteTextures(1, &t);
}

bool GLUIDrawer::Init(const std::string& preamble, std::string* error) {
    // Both programs are built before any other GL object is made, so a failed build leaves those
    // names at 0.
    if (!pagesProgram_.Build(preamble, kUIVS, kPagesFS, "ui pages", error)) return false;
    if (!textureProgram_.Build(preamble, kUIVS, kTextureFS, "ui texture", error)) return false;
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertices_);
    glGenBuffers(1, &passIndices_);
    glBindVertexArray(vao_);
    // glVertexAttribPointer records the buffer bound at the time of the call, and the index buffer
    // binding is stored in the vertex array. Take and DrawPrepared later refill these same
    // buffers, so the layout is set only here.
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, passIndices_);
    const auto attrib = [](GLuint index, GLint size, GLenum type, GLboolean normalized, size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, type, normalized, sizeof(UIVertex), reinterpret_cast<void*>(offset));
    };
    attrib(0, 2, GL_FLOAT, GL_FALSE, offsetof(UIVertex, x));
    attrib(1, 3, GL_FLOAT, GL_FALSE, offsetof(UIVertex, u));
    attrib(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(UIVertex, color));
    attrib(3, 4, GL_FLOAT, GL_FALSE, offsetof(UIVertex, clip));
    glBindVertexArray(0);
    const uint8_t clear[4] = {0, 0, 0, 0};
    glGenTextures(1, &clear_);
    glBindTexture(GL_TEXTURE_2D, clear_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear);
    SetSampling(GL_TEXTURE_2D, GL_NEAREST);
    // The page array is read both ways, chosen per batch, so filtering lives in two sampler
    // objects. The array texture never gets parameters of its own and has to be drawn with one of
    // these bound.
    for (auto [sampler, filter] : {std::pair{&nearest_, GL_NEAREST}, std::pair{&linear_, GL_LINEAR}}) {
        glGenSamplers(1, sampler);
        ApplySampling([s = *sampler](GLenum name, GLint value) { glSamplerParameteri(s, name, value); }, filter);
    }
    return true;
}

// Expects the page array to be bound already. `rows.offset` points at row rowBegin, so source
// bytes count from there while the texture row is absolute: glyph rows 100 to 200 go up as bands
// 100-164 and 164-200, the second read from byte 64 * 1024 = 65536.
void GLUIDrawer::UploadLayer(const UIFrame& frame, const UIPageRows& rows) {
    const int size = GlyphAtlas::kPageSize;
    const size_t bytes = rows.kind == UIPageLayer::Kind::Glyphs ? 1 : 4;
    const uint8_t* pixels = frame.pixels.data() + rows.offset;
    // In bands, so the premultiplied copy stays small whatever the page holds.
    constexpr int kBandRows = 64;
    for (int band = rows.rowBegin; band < rows.rowEnd; band += kBandRows) {
        const int bandEnd = std::min(rows.rowEnd, band + kBandRows);
        const size_t begin = static_cast<size_t>(band - rows.rowBegin) * size * bytes;
        const size_t end = static_cast<size_t>(bandEnd - rows.rowBegin) * size * bytes;
        ToPremultiplied(rows.kind, pixels, begin, end, scratch_);
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, band, static_cast<GLint>(rows.layer), size, bandEnd - band, 1,
                        GL_RGBA, GL_UNSIGNED_BYTE, scratch_.data());
    }
}

void GLUIDrawer::SyncPages(const UIFrame& frame) {
    glActiveTexture(GL_TEXTURE0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Storage comes before the row uploads. Passing nullptr leaves its texels undefined, so every
    // page drawn from it relies on rows uploaded afterwards.
    if (frame.newArray) {
        if (!pages_) glGenTextures(1, &pages_);
        glBindTexture(GL_TEXTURE_2D_ARRAY, pages_);
        glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, GlyphAtlas::kPageSize, GlyphAtlas::kPageSize,
                     static_cast<GLsizei>(frame.layerCount), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    glBindTexture(GL_TEXTURE_2D_ARRAY, pages_);
    for (const UIPageRows& rows : frame.rows) UploadLayer(frame, rows);
    for (const UIBigSprite& sprite : frame.bigSprites) UploadBigSprite(frame, sprite);
}

void GLUIDrawer::UploadBigSprite(const UIFrame& frame, const UIBigSprite& sprite) {
    // Indexed directly by sprite page; gaps hold 0, which DrawPrepared reads as not uploaded.
    if (bigSprites_.size() <= sprite.page) bigSprites_.resize(sprite.page + 1, 0);
    GLuint& texture = bigSprites_[sprite.page];
    if (!texture) glGenTextures(1, &texture);
    ToPremultiplied(UIPageLayer::Kind::Sprites, frame.pixels.data() + sprite.offset, 0, sprite.size, scratch_);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Specifies the storage anew each time, so the same texture name can take a sprite of another
    // size.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, sprite.width, sprite.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 scratch_.data());
    SetSampling(GL_TEXTURE_2D, GL_LINEAR);
}

// When nothing changed, the previous geometry, covers and vertex buffer stay in force and only
// pixels are brought up to date.
void GLUIDrawer::Take(UIFrame& frame) {
    if (frame.changed) {
        canvas_ = frame.canvas;
        indices_.swap(frame.indices);
        batches_.swap(frame.batches);
        pieces_.swap(frame.pieces);
        covers_.clear();
        coverPlaces_.clear();
        // A cover thinner than a tile hides no tile and hardly a part: not worth the tests.
        for (const UIPiece& p : pieces_)
            if (p.cover.x1 - p.cover.x0 >= DirtyTiles::kTile && p.cover.y1 - p.cover.y0 >= DirtyTiles::kTile) {
                covers_.push_back(p.cover);
                // The same index AddTo passes with each piece, so a cover can be ordered against
                // the pieces; both cover lists must grow together.
                coverPlaces_.push_back(static_cast<int>(&p - pieces_.data()));
            }
        if (!batches_.empty()) {
            glBindVertexArray(vao_);
            glBindBuffer(GL_ARRAY_BUFFER, vertices_);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(frame.vertices.size() * sizeof(UIVertex)),
                         frame.vertices.data(), GL_STREAM_DRAW);
            glBindVertexArray(0);
        }
    }
    // Pixels handed over are uploaded even when there is no batch to draw now, so later frames can
    // use them.
    if (!batches_.empty() || frame.newArray || !frame.rows.empty() || !frame.bigSprites.empty()) SyncPages(frame);
}

void GLUIDrawer::AddTo(DirtyTiles& tiles, const GLTargets& targets) const {
    for (const UIPiece& p : pieces_) {
        if (p.isFlat) {
            tiles.AddFlat(p.flat[0], p.flat[1], p.flat[2], p.flat[3], p.signature);
            continue;
        }
        uint64_t signature = p.signature;
        // Mixes in the picture so that unchanged geometry showing a new image still gets a new
        // signature. The odd multiplier keeps different pictures different in 64 bits, and picture
        // 0 leaves the signature as it was.
        if (p.texture) signature ^= targets.Picture(p.texture) * 0x9E3779B97F4A7C15ull;
        tiles.AddBehind(p.bounds, signature, static_cast<int>(&p - pieces_.data()));
    }
}

// Can run several times after one Take: it only reads the taken lists and rebuilds the pass lists.
// On leaving after a draw, blending is off and depth writes are on, but depth testing and face
// culling stay disabled for the caller to restore.
void GLUIDrawer::DrawPrepared(const GLTargets& targets, RenderStats& stats, const PixelRect& within) {
    // The triangles of the commands that can touch `within`, batch by batch: commands off the
    // screen, outside their scroll view or fully transparent cost nothing.
    pass_.clear();
    passBatches_.clear();
    const auto& indices = indices_;
    // Batches and pieces both rise in index order, so pieces that end before a batch are skipped
    // for good. The inner loop advances its own `k`, because a piece may reach into the next batch
    // and must be seen again there.
    size_t next = 0;
    for (const UIBatch& b : batches_) {
        const uint32_t batchEnd = b.firstIndex + b.indexCount;
        const size_t start = pass_.size();
        while (next < pieces_.size() && pieces_[next].endIndex <= b.firstIndex) ++next;
        for (size_t k = next; k < pieces_.size() && pieces_[k].firstIndex < batchEnd; ++k) {
            const UIPiece& p = pieces_[k];
            if (!p.bounds.Meets(within)) continue;
            // Takes only the part shared with this batch: a piece over indices 0-12 and a batch
            // starting at 6 give 6-12, the first six having gone with the batch before.
            const uint32_t from = std::max(p.firstIndex, b.firstIndex), to = std::min(p.endIndex, batchEnd);
            pass_.insert(pass_.end(), indices.begin() + from, indices.begin() + to);
        }
        if (pass_.size() == start) continue;
        // Keeps the source, image and filter but points the range into pass_, which is what gets
        // uploaded. Batches with no surviving triangles make no draw call.
        UIBatch drawn = b;
        drawn.firstIndex = static_cast<uint32_t>(start);
        drawn.indexCount = static_cast<uint32_t>(pass_.size() - start);
        passBatches_.push_back(drawn);
    }
    if (passBatches_.empty()) return;
    glBindVertexArray(vao_);
    // Needs the vertex array bound first, since the index buffer binding belongs to it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, passIndices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(pass_.size() * sizeof(uint32_t)), pass_.data(),
                 GL_STREAM_DRAW);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Source colour already contains its alpha, so it is added whole: half-transparent white (0.5)
    // over grey 0.2 gives 0.5 + 0.2 * 0.5 = 0.6.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (GLProgram* p : {&pagesProgram_, &textureProgram_}) {
        p->Use();
        glUniform2f(p->Uniform("uCanvas"), canvas_.x, canvas_.y);
    }
    // Uniforms go to the program in use, which is textureProgram_ because the loop above ends with
    // it; keep that order.
    glUniform1i(textureProgram_.Uniform("uImage"), 1);
    pagesProgram_.Use();
    glUniform1i(pagesProgram_.Uniform("uPages"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D_ARRAY, pages_);
    const GLint straight = textureProgram_.Uniform("uStraight");
    const GLProgram* current = &pagesProgram_;
    for (const UIBatch& b : passBatches_) {
        if (b.source == UIBatch::Source::Pages) {
            if (current != &pagesProgram_) pagesProgram_.Use();
            current = &pagesProgram_;
            glBindSampler(0, b.smooth ? linear_ : nearest_);
        } else {
            if (current != &textureProgram_) textureProgram_.Use();
            current = &textureProgram_;
            // The transparent texel stands in for a sprite not uploaded or a handle not drawn
            // into, so such a batch adds nothing to the screen.
            GLuint image = clear_;
            if (b.source == UIBatch::Source::SpriteTexture && b.image < bigSprites_.size() && bigSprites_[b.image])
                image = bigSprites_[b.image];
            if (b.source == UIBatch::Source::RenderTexture && targets.ColorTexture(b.image))
                image = targets.ColorTexture(b.image);
            // Unit 1 leaves the page array bound on unit 0 for later batches, and keeps the
            // samplers there from overriding this image's own filter.
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, image);
            glActiveTexture(GL_TEXTURE0);
            glUniform1f(straight, b.source == UIBatch::Source::RenderTexture ? 1.0f : 0.0f);
        }
        // With an index buffer bound the last argument is a byte offset: firstIndex 300 becomes
        // 1200.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<size_t>(b.firstIndex) * sizeof(uint32_t)));
        ++stats.drawCalls;
        ++stats.uiDrawCalls;
        stats.triangles += static_cast<int>(b.indexCount / 3);
    }
    // A sampler left bound would override the parameters of whatever texture is next used on unit
    // 0.
    glBindSampler(0, 0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace engine
