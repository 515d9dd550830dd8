#pragma once
// Which parts of the screen a frame must draw again. The screen is cut into square tiles; each
// frame, everything drawn is told with its pixel bounds and the signature of what it looks like,
// and every tile it touches mixes that signature in, in drawing order. A tile whose mix equals
// the last frame's shows the same pixels (nothing in it moved, appeared, went or changed), so
// only the changed tiles are drawn again, gathered into a few rectangles for the scissor.
// Pure arithmetic, so tests need no GL.
#include <cstdint>
#include <vector>

namespace engine {

// Pixels [x0, x1) x [y0, y1), y down from the top of the target.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    bool Meets(const PixelRect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    bool Within(const PixelRect& o) const { return x0 >= o.x0 && y0 >= o.y0 && x1 <= o.x1 && y1 <= o.y1; }
    // Wholly inside one of `rects` (behind one opaque cover, say).
    bool WithinAny(const std::vector<PixelRect>& rects) const {
        for (const PixelRect& r : rects)
            if (Within(r)) return true;
        return false;
    }
    long Area() const { return Empty() ? 0 : static_cast<long>(x1 - x0) * (y1 - y0); }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

class DirtyTiles {
public:
    static constexpr int kTile = 32;     // pixels
    static constexpr int kMaxRects = 4;  // each one a pass over the frame's draws
    // What a pass costs beyond its pixels, in pixels: two rectangles are drawn as one when their
    // union covers no more than this beyond their own (the draws' vertex work is paid per pass).
    static constexpr long kPassPixels = 16L * kTile * kTile;
    // A frame whose changed area is above this share of the screen is drawn whole.
    static constexpr double kWholeShare = 0.6;

    // Starts the signatures of a frame of width x height pixels; another size than the last
    // frame's changes every tile.
    void Begin(int width, int height);
    // Something drawn over `bounds` (clamped to the screen; nothing when outside it); its
    // signature covers all that decides its pixels, its place included.
    void Add(const PixelRect& bounds, uint64_t signature);
    // A rectangle of one flat colour from (x0, y0) to (x1, y1), pixels: a tile it covers whole
    // shows `look` wherever the edges are, so only the tiles its edges cross see them (a dim
    // band that grows changes its edge, not every tile under it).
    void AddFlat(float x0, float y0, float x1, float y1, uint64_t look);
    // Opaque rectangles of this frame (after Begin), each with its place in the drawing order
    // (`places[i]`; without one, over everything): a tile wholly inside one shows nothing drawn
    // before it.
    void SetCovers(const std::vector<PixelRect>& covers, const std::vector<int>& places = {});
    // Like Add, for something drawn at `place` (-1: before every cover): tiles a later cover
    // hides whole take nothing from it, so what moves behind an unchanging opaque panel leaves
    // the panel's pixels as they are.
    void AddBehind(const PixelRect& bounds, uint64_t signature, int place = -1);
    // The rectangles to draw again (none when nothing changed; the whole screen as one when
    // `everything` or most of it changed); the frame's signatures become the ones to compare with.
    // `passPixels`: what a pass over the frame's draws costs, in pixels (see kPassPixels).
    std::vector<PixelRect> Finish(bool everything, long passPixels = kPassPixels);
    // The next frame is drawn whole (the kept picture was lost or never made).
    void Forget() { previous_.clear(); }

private:
    struct TileSpan {
        int col0 = 0, col1 = -1, row0 = 0, row1 = -1;
    };
    bool Span(const PixelRect& bounds, TileSpan& span) const;
    int width_ = 0, height_ = 0, columns_ = 0, rows_ = 0;
    std::vector<uint64_t> current_, previous_;
    std::vector<int> hidden_;  // this frame's, per tile: the latest place of a cover over it whole, or -1
    bool anyHidden_ = false;
};

}  // namespace engine
