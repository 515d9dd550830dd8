#include "engine/render/GLUIDrawer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <glm/common.hpp>

#include "engine/render/GLTargets.h"
#include "engine/render/Signature.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/UIDrawList.h"

namespace engine {
namespace {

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

void SetSampling(GLenum target, GLint filter) {
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(target, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Premultiply(const std::vector<uint8_t>& rgba, size_t begin, size_t end, std::vector<uint8_t>& out) {
    out.resize(end - begin);
    for (size_t i = begin; i + 3 < end; i += 4) {
        const unsigned a = rgba[i + 3];
        for (size_t k = 0; k < 3; ++k) out[i - begin + k] = static_cast<uint8_t>((rgba[i + k] * a + 127) / 255);
        out[i - begin + 3] = static_cast<uint8_t>(a);
    }
}

void AddRect(Signature& s, const UIRect& r) {
    s.Add(r.x);
    s.Add(r.y);
    s.Add(r.w);
    s.Add(r.h);
}

// Everything of a command that decides its pixels, field by field (the structs have padding).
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

// How a plain quad looks wherever it lies: its colour alone (the caller keeps its place).
uint64_t FlatLook(const UIQuadCmd& q) {
    Signature s;
    s.Add(UIDrawCmd::Kind::Quad);
    s.Add(q.color);
    return s.Value();
}

}  // namespace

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
    if (!pagesProgram_.Build(preamble, kUIVS, kPagesFS, "ui pages", error)) return false;
    if (!textureProgram_.Build(preamble, kUIVS, kTextureFS, "ui texture", error)) return false;
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertices_);
    glGenBuffers(1, &passIndices_);
    glBindVertexArray(vao_);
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
    for (auto [sampler, filter] : {std::pair{&nearest_, GL_NEAREST}, std::pair{&linear_, GL_LINEAR}}) {
        glGenSamplers(1, sampler);
        glSamplerParameteri(*sampler, GL_TEXTURE_MIN_FILTER, filter);
        glSamplerParameteri(*sampler, GL_TEXTURE_MAG_FILTER, filter);
        glSamplerParameteri(*sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glSamplerParameteri(*sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    return true;
}

void GLUIDrawer::UploadLayer(size_t layer, int rowBegin, int rowEnd) {
    const UIPageLayer& l = geometry_.Layers()[layer];
    const int size = GlyphAtlas::kPageSize;
    // In bands, so the premultiplied copy stays small whatever the page holds.
    constexpr int kBandRows = 64;
    for (int band = rowBegin; band < rowEnd; band += kBandRows) {
        const int bandEnd = std::min(rowEnd, band + kBandRows);
        if (l.kind == UIPageLayer::Kind::Glyphs) {
            // Coverage c becomes premultiplied white (c, c, c, c).
            const GlyphPage& page = glyphs_.Page(l.page);
            const size_t begin = static_cast<size_t>(band) * size, end = static_cast<size_t>(bandEnd) * size;
            scratch_.resize((end - begin) * 4);
            for (size_t i = begin; i < end; ++i) {
                const uint8_t c = page.pixels[i];
                uint8_t* p = &scratch_[(i - begin) * 4];
                p[0] = p[1] = p[2] = p[3] = c;
            }
        } else {
            const SpritePage& page = SpriteLibrary::Page(l.page);
            Premultiply(page.rgba, static_cast<size_t>(band) * size * 4, static_cast<size_t>(bandEnd) * size * 4,
                        scratch_);
        }
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, band, static_cast<GLint>(layer), size, bandEnd - band, 1, GL_RGBA,
                        GL_UNSIGNED_BYTE, scratch_.data());
    }
}

void GLUIDrawer::SyncPages() {
    const auto& layers = geometry_.Layers();
    glActiveTexture(GL_TEXTURE0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (!pages_ || capacity_ < layers.size()) {
        // Exactly the layers in use: each is 4 MiB in the driver's memory, and a new page is rare
        // enough that copying every page up again when one comes costs less than spare layers.
        capacity_ = layers.size();
        if (!pages_) glGenTextures(1, &pages_);
        glBindTexture(GL_TEXTURE_2D_ARRAY, pages_);
        glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, GlyphAtlas::kPageSize, GlyphAtlas::kPageSize,
                     static_cast<GLsizei>(capacity_), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        uploadedVersion_.assign(capacity_, 0);
        for (size_t p = 0; p < glyphs_.PageCount(); ++p) glyphs_.MarkAllDirty(p);
    }
    glBindTexture(GL_TEXTURE_2D_ARRAY, pages_);
    for (size_t i = 0; i < layers.size(); ++i) {
        if (layers[i].kind == UIPageLayer::Kind::Glyphs) {
            const GlyphPage& page = glyphs_.Page(layers[i].page);
            if (page.dirtyEnd > page.dirtyBegin) {
                UploadLayer(i, page.dirtyBegin, page.dirtyEnd);
                glyphs_.MarkClean(layers[i].page);
            }
        } else {
            const SpritePage& page = SpriteLibrary::Page(layers[i].page);
            if (uploadedVersion_[i] != page.version) {
                // Only the rows the new sprites landed on; a fresh layer takes the whole page.
                const auto [begin, end] = page.RowsChangedSince(uploadedVersion_[i]);
                if (end > begin) UploadLayer(i, begin, end);
                uploadedVersion_[i] = page.version;
            }
        }
    }
}

GLuint GLUIDrawer::SpriteTexture(size_t index) {
    if (bigSprites_.size() <= index) {
        bigSprites_.resize(index + 1, 0);
        bigVersions_.resize(index + 1, 0);
    }
    const SpritePage& page = SpriteLibrary::Page(index);
    if (bigSprites_[index] && bigVersions_[index] == page.version) return bigSprites_[index];
    if (!bigSprites_[index]) glGenTextures(1, &bigSprites_[index]);
    Premultiply(page.rgba, 0, page.rgba.size(), scratch_);
    glBindTexture(GL_TEXTURE_2D, bigSprites_[index]);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, page.width, page.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, scratch_.data());
    SetSampling(GL_TEXTURE_2D, GL_LINEAR);
    bigVersions_[index] = page.version;
    return bigSprites_[index];
}

void GLUIDrawer::Draw(const UIDrawList& list, int width, int height, const GLTargets& targets, RenderStats& stats) {
    Prepare(list, width, height);
    DrawPrepared(targets, stats, PixelRect{0, 0, width, height});
}

void GLUIDrawer::Prepare(const UIDrawList& list, int width, int height) {
    if (list.Commands().empty() || width <= 0 || height <= 0) {
        pieces_.clear();
        listSignature_ = 0;
        geometry_.Build(UIDrawList{}, glm::vec2(1.0f));
        return;
    }
    canvas_ = glm::max(list.canvasSize, glm::vec2(1.0f));
    const glm::vec2 scale(static_cast<float>(width) / canvas_.x, static_cast<float>(height) / canvas_.y);
    Signature whole;
    whole.Add(scale);
    whole.Add(canvas_);
    for (const UIDrawCmd& cmd : list.Commands()) whole.Add(CommandSignature(cmd));
    if (whole.Value() != listSignature_) {
        geometry_.Build(list, scale);
        MeasurePieces(list, scale);
        listSignature_ = whole.Value();
        if (!geometry_.Batches().empty()) {
            glBindVertexArray(vao_);
            glBindBuffer(GL_ARRAY_BUFFER, vertices_);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry_.Vertices().size() * sizeof(UIVertex)),
                         geometry_.Vertices().data(), GL_STREAM_DRAW);
            glBindVertexArray(0);
        }
    }
    if (!geometry_.Batches().empty()) SyncPages();
}

void GLUIDrawer::MeasurePieces(const UIDrawList& list, glm::vec2 scale) {
    pieces_.clear();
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
                Piece p;
                p.bounds = {static_cast<int>(std::floor(std::clamp(x0 * scale.x, -1e6f, 1e6f))) - 1,
                            static_cast<int>(std::floor(std::clamp(y0 * scale.y, -1e6f, 1e6f))) - 1,
                            static_cast<int>(std::ceil(std::clamp(x1 * scale.x, -1e6f, 1e6f))) + 1,
                            static_cast<int>(std::ceil(std::clamp(y1 * scale.y, -1e6f, 1e6f))) + 1};
                p.signature = CommandSignature(commands[i]);
                p.firstIndex = indexBegin;
                p.endIndex = indexEnd;
                if (commands[i].kind == UIDrawCmd::Kind::Quad) {
                    const UIQuadCmd& q = commands[i].quad;
                    p.texture = q.texture.id;
                    if (q.sprite == 0 && !q.texture && q.type == ImageType::Simple && q.rotation == 0.0f) {
                        p.isFlat = true;
                        p.signature = FlatLook(q);
                        const float flat[4] = {x0 * scale.x, y0 * scale.y, x1 * scale.x, y1 * scale.y};
                        std::copy(flat, flat + 4, p.flat);
                    }
                }
                pieces_.push_back(p);
            }
        }
        begin = end;
        indexBegin = indexEnd;
    }
}

void GLUIDrawer::AddTo(DirtyTiles& tiles, const GLTargets& targets) const {
    for (const Piece& p : pieces_) {
        if (p.isFlat) {
            tiles.AddFlat(p.flat[0], p.flat[1], p.flat[2], p.flat[3], p.signature);
            continue;
        }
        uint64_t signature = p.signature;
        if (p.texture) signature ^= targets.Picture(p.texture) * 0x9E3779B97F4A7C15ull;
        tiles.Add(p.bounds, signature);
    }
}

void GLUIDrawer::DrawPrepared(const GLTargets& targets, RenderStats& stats, const PixelRect& within) {
    // The triangles of the commands that can touch `within`, batch by batch: commands off the
    // screen, outside their scroll view or fully transparent cost nothing.
    pass_.clear();
    passBatches_.clear();
    const auto& indices = geometry_.Indices();
    size_t next = 0;
    for (const UIBatch& b : geometry_.Batches()) {
        const uint32_t batchEnd = b.firstIndex + b.indexCount;
        const size_t start = pass_.size();
        while (next < pieces_.size() && pieces_[next].endIndex <= b.firstIndex) ++next;
        for (size_t k = next; k < pieces_.size() && pieces_[k].firstIndex < batchEnd; ++k) {
            const Piece& p = pieces_[k];
            if (!p.bounds.Meets(within)) continue;
            const uint32_t from = std::max(p.firstIndex, b.firstIndex), to = std::min(p.endIndex, batchEnd);
            pass_.insert(pass_.end(), indices.begin() + from, indices.begin() + to);
        }
        if (pass_.size() == start) continue;
        UIBatch drawn = b;
        drawn.firstIndex = static_cast<uint32_t>(start);
        drawn.indexCount = static_cast<uint32_t>(pass_.size() - start);
        passBatches_.push_back(drawn);
    }
    if (passBatches_.empty()) return;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, passIndices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(pass_.size() * sizeof(uint32_t)), pass_.data(),
                 GL_STREAM_DRAW);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (GLProgram* p : {&pagesProgram_, &textureProgram_}) {
        p->Use();
        glUniform2f(p->Uniform("uCanvas"), canvas_.x, canvas_.y);
    }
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
            GLuint image = clear_;
            if (b.source == UIBatch::Source::SpriteTexture) image = SpriteTexture(b.image);
            if (b.source == UIBatch::Source::RenderTexture && targets.ColorTexture(b.image))
                image = targets.ColorTexture(b.image);
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, image);
            glActiveTexture(GL_TEXTURE0);
            glUniform1f(straight, b.source == UIBatch::Source::RenderTexture ? 1.0f : 0.0f);
        }
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<size_t>(b.firstIndex) * sizeof(uint32_t)));
        ++stats.drawCalls;
        ++stats.uiDrawCalls;
        stats.triangles += static_cast<int>(b.indexCount / 3);
    }
    glBindSampler(0, 0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace engine
