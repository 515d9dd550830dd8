#pragma once
// Turns a frame's UI draw list into triangles and batches, on the CPU: simple, sliced and filled
// images, raw images of render textures, and text glyphs (outlines stroked under them) from the glyph
// atlas. Sprite pages and glyph pages are layers of one texture array, so every vertex says its
// layer and only raw images (and sprites too big for a page) start a new batch: a full screen of
// UI is a handful of draws. The GL UI drawer uploads the result; tests read it directly.
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <unordered_map>
#include <vector>

#include "engine/render/UIDrawList.h"

namespace engine {

class GlyphAtlas;
struct LaidGlyph;

struct UIVertex {
    float x, y;        // canvas units
    float u, v;        // texture coordinates
    float layer;       // layer of the page array (unused by texture batches)
    uint8_t color[4];  // premultiplied alpha
    float clip[4];     // x0, y0, x1, y1 in canvas units; fragments outside are dropped
};

// What a layer of the page array holds.
struct UIPageLayer {
    enum class Kind { Glyphs, Sprites };
    Kind kind;
    size_t page;  // glyph atlas page or sprite library page
};

struct UIBatch {
    // Pages: the page array (sprites, glyphs, plain colour). SpriteTexture: one sprite page too
    // big for the array. RenderTexture: a raw image (straight alpha, drawn bottom-up by GL).
    enum class Source { Pages, SpriteTexture, RenderTexture };
    Source source = Source::Pages;
    uint32_t image = 0;  // sprite page index or render-texture id
    // Some sprite in it is drawn scaled or turned: sample with filtering. Otherwise every texel
    // lands on a pixel centre and nearest sampling gives the same picture for much less work.
    bool smooth = false;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

class UIGeometry {
public:
    explicit UIGeometry(GlyphAtlas& glyphs);

    // `scale`: framebuffer pixels per canvas unit on each axis (text is rasterised for it).
    void Build(const UIDrawList& list, glm::vec2 scale);
    // The same triangles, reusing those of the last build's commands with an equal signature
    // (`signatures`: one a command, everything that decides its pixels): most frames change a
    // timer's text or a bar's fill, and only those are laid out again. Scale, fonts and sprite
    // pages changing start afresh.
    void Build(const UIDrawList& list, glm::vec2 scale, const std::vector<uint64_t>& signatures);

    const std::vector<UIVertex>& Vertices() const { return vertices_; }
    const std::vector<uint32_t>& Indices() const { return indices_; }
    const std::vector<UIBatch>& Batches() const { return batches_; }
    // Per command of the list, the end of its vertices and of its indices: command i made
    // vertices [CommandEnds()[i - 1], CommandEnds()[i]) (from 0 for the first), and so on.
    const std::vector<uint32_t>& CommandEnds() const { return commandEnds_; }
    const std::vector<uint32_t>& CommandIndexEnds() const { return commandIndexEnds_; }
    // Layers in the order they were first needed; they keep their index for the whole run.
    const std::vector<UIPageLayer>& Layers() const { return layers_; }

private:
    struct Corner {
        glm::vec2 pos, uv;
    };
    // A command's run of indices that went to one kind of batch, as Need was asked for it.
    struct Segment {
        UIBatch::Source source;
        uint32_t image;
        bool smooth;
        uint32_t indexBegin;  // while recording: absolute; once made: the count
    };
    // What a command made, its indices counted from its first vertex.
    struct Made {
        std::vector<UIVertex> vertices;
        std::vector<uint32_t> indices;
        std::vector<Segment> segments;
        uint64_t build = 0;  // the last build that used it
    };
    void Begin(glm::vec2 scale);
    void Finish();
    void AddCommand(const UIDrawCmd& cmd);
    void Record(uint64_t signature, uint32_t vertexBegin, uint32_t indexBegin);
    void Replay(const Made& made);
    void ForgetIfStale(glm::vec2 scale);
    void MarkSmooth();
    void AddQuadCmd(const UIQuadCmd& q);
    void AddTextCmd(const UITextCmd& t);
    void AddGlyph(const LaidGlyph& g, int stroke, const glm::vec4& color, const float clip[4]);
    void Need(UIBatch::Source source, uint32_t image);
    int Layer(UIPageLayer::Kind kind, size_t page);
    // A quad from its top-left and bottom-right corners (uvs interpolated across).
    void Rect(glm::vec2 p0, glm::vec2 p1, glm::vec2 uv0, glm::vec2 uv1);
    void Triangle(const Corner& a, const Corner& b, const Corner& c);
    uint32_t Vertex(glm::vec2 pos, glm::vec2 uv);

    GlyphAtlas& glyphs_;
    glm::vec2 scale_{1.0f};
    std::vector<UIVertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<UIBatch> batches_;
    std::vector<uint32_t> commandEnds_, commandIndexEnds_;
    std::vector<UIPageLayer> layers_;
    std::vector<int> spriteLayers_, glyphLayers_;  // page -> layer, -1 while unassigned
    // By command signature, what the commands of the last build made; valid for madeScale_, the
    // fonts of madeFonts_ and the sprite pages at madePages_.
    std::unordered_map<uint64_t, Made> made_;
    uint64_t builds_ = 0;
    glm::vec2 madeScale_{0.0f};
    uint32_t madeFonts_ = 0;
    std::vector<uint32_t> madePages_;
    std::vector<Segment>* recording_ = nullptr;  // the segments of the command being made, if kept
    std::vector<Segment> segments_;
    // The command being emitted.
    uint8_t color_[4] = {255, 255, 255, 255};
    float clip_[4] = {0, 0, 0, 0};
    glm::vec2 pivot_{0.0f};
    float cos_ = 1.0f, sin_ = 0.0f;  // rotation about pivot_
    float layer_ = 0.0f;
};

}  // namespace engine
