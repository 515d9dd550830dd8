/*
 * Finds the screen areas that differ from the last frame by keeping one running hash per tile and
 * comparing it with the previous frame's. A frame calls Begin, then SetCovers if it has opaque
 * covers, then the Add methods in drawing order, and last Finish, which returns the rectangles and
 * keeps the hashes for the next comparison. Only AddBehind takes the covers into account; Add and
 * AddFlat mix into the tiles regardless of them.
 */
#include "engine/render/DirtyTiles.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace engine {
namespace {

// Order matters: the same parts drawn in another order may show other pixels.
uint64_t Mix(uint64_t tile, uint64_t signature) {
    // Rotation, xor and multiplication by an odd number can each be undone, so two tiles that
    // differ still differ after the same signature is mixed into both: later identical draws
    // cannot wipe out an earlier change.
    tile = ((tile << 5) | (tile >> 59)) ^ signature;
    return tile * 0x9E3779B97F4A7C15ull;
}

PixelRect Union(const PixelRect& a, const PixelRect& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// Rectangles of tiles, merged until at most `limit` are left and no two are cheaper drawn as
// one: each step joins the pair whose union covers the least area beyond their own.
void MergeDown(std::vector<PixelRect>& rects, size_t limit, long passPixels) {
    while (rects.size() > 1) {
        size_t bestA = 0, bestB = 1;
        long bestWaste = std::numeric_limits<long>::max();
        for (size_t a = 0; a < rects.size(); ++a)
            for (size_t b = a + 1; b < rects.size(); ++b) {
                // The waste is negative when the two overlap. Two single 32-pixel tiles with one
                // tile between them have a union of 3072 pixels and 2048 of their own, so the
                // waste is 1024, well below the default pass cost, and they are joined.
                const long waste = Union(rects[a], rects[b]).Area() - rects[a].Area() - rects[b].Area();
                if (waste < bestWaste) {
                    bestWaste = waste;
                    bestA = a;
                    bestB = b;
                }
            }
        // Above the limit the cheapest pair is joined whatever it costs; at or below it, only
        // while joining costs no more than another pass.
        if (rects.size() <= limit && bestWaste > passPixels) break;
        rects[bestA] = Union(rects[bestA], rects[bestB]);
        // bestB is always greater than bestA, so this erase does not move the rectangle just
        // stored.
        rects.erase(rects.begin() + static_cast<long>(bestB));
    }
}

}  // namespace

void DirtyTiles::Begin(int width, int height) {
    if (width != width_ || height != height_) {
        width_ = width;
        height_ = height;
        // Rounded up so that a partial tile at the edge counts: a width of 100 gives 4 columns,
        // the last one 4 pixels wide.
        columns_ = (std::max(width, 0) + kTile - 1) / kTile;
        rows_ = (std::max(height, 0) + kTile - 1) / kTile;
        // With no previous hashes the sizes differ, and Finish asks for the whole screen.
        previous_.clear();
    }
    current_.assign(static_cast<size_t>(columns_) * static_cast<size_t>(rows_), 0);
    // hidden_ may still hold the last frame's covers; this flag keeps AddBehind from reading them
    // until SetCovers fills it again.
    anyHidden_ = false;
}

void DirtyTiles::SetCovers(const std::vector<PixelRect>& covers, const std::vector<int>& places) {
    // Sized from current_, which is why Begin has to come first.
    hidden_.assign(current_.size(), -1);
    anyHidden_ = false;
    for (size_t i = 0; i < covers.size(); ++i) {
        const PixelRect& cover = covers[i];
        const int place = i < places.size() ? places[i] : std::numeric_limits<int>::max();
        // Only the tiles whose every pixel on the screen lies inside.
        const int c0 = (std::max(cover.x0, 0) + kTile - 1) / kTile, r0 = (std::max(cover.y0, 0) + kTile - 1) / kTile;
        // The first row and column were rounded up, so a cover starting at x = 10 begins with
        // column 1.
        for (int row = r0; row < rows_; ++row) {
            // Clipping to the screen lets a partial last tile count as covered: at height 100, a
            // cover down to y = 100 hides the tile that starts at 96. Further rows reach lower
            // still, so the loop can end.
            if (std::min((row + 1) * kTile, height_) > cover.y1) break;
            for (int c = c0; c < columns_; ++c) {
                if (std::min((c + 1) * kTile, width_) > cover.x1) break;
                int& tile = hidden_[static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(c)];
                // Where covers overlap the latest place wins, whatever order they are listed in.
                tile = std::max(tile, place);
                anyHidden_ = true;
            }
        }
    }
}

// The tiles a rectangle touches, clipped to the screen; false when it touches none.
bool DirtyTiles::Span(const PixelRect& bounds, TileSpan& span) const {
    const PixelRect r{std::max(bounds.x0, 0), std::max(bounds.y0, 0), std::min(bounds.x1, width_),
                      std::min(bounds.y1, height_)};
    if (r.Empty()) return false;
    // The right and bottom bounds are exclusive, hence the -1: pixels 0 to 32 touch column 0 only.
    span = {r.x0 / kTile, (r.x1 - 1) / kTile, r.y0 / kTile, (r.y1 - 1) / kTile};
    return true;
}

void DirtyTiles::AddBehind(const PixelRect& bounds, uint64_t signature, int place) {
    if (!anyHidden_) {
        Add(bounds, signature);
        return;
    }
    TileSpan t;
    if (!Span(bounds, t)) return;
    // Under a cover at place 7, a draw at place 3 is left out, while those at 7 and 9 are mixed
    // in. The cover itself must therefore be added with its own place, or its changes go unseen.
    for (int row = t.row0; row <= t.row1; ++row) {
        const size_t at = static_cast<size_t>(row) * static_cast<size_t>(columns_);
        for (int c = t.col0; c <= t.col1; ++c)
            if (hidden_[at + static_cast<size_t>(c)] <= place)
                current_[at + static_cast<size_t>(c)] = Mix(current_[at + static_cast<size_t>(c)], signature);
    }
}

void DirtyTiles::Add(const PixelRect& bounds, uint64_t signature) {
    TileSpan t;
    if (!Span(bounds, t)) return;
    for (int row = t.row0; row <= t.row1; ++row) {
        uint64_t* tile = &current_[static_cast<size_t>(row) * static_cast<size_t>(columns_)];
        for (int c = t.col0; c <= t.col1; ++c) tile[c] = Mix(tile[c], signature);
    }
}

void DirtyTiles::AddFlat(float x0, float y0, float x1, float y1, uint64_t look) {
    // Also turns away NaN edges, which fail every comparison.
    if (!(x1 > x0 && y1 > y0)) return;
    // Keeps huge or infinite coordinates within what an int can hold before the casts below.
    const auto pixel = [](float v) { return std::clamp(v, -1e6f, 1e6f); };
    const PixelRect r{std::max(static_cast<int>(std::floor(pixel(x0))) - 1, 0),
                      std::max(static_cast<int>(std::floor(pixel(y0))) - 1, 0),
                      std::min(static_cast<int>(std::ceil(pixel(x1))) + 1, width_),
                      std::min(static_cast<int>(std::ceil(pixel(y1))) + 1, height_)};
    if (r.Empty()) return;
    // The exact edges, for the tiles they cross.
    uint64_t edged = look;
    // The raw bits are mixed, so even a shift of a fraction of a pixel changes the tiles on the
    // edge.
    for (float v : {x0, y0, x1, y1}) {
        uint32_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        edged = Mix(edged, bits);
    }
    const int c0 = r.x0 / kTile, c1 = (r.x1 - 1) / kTile;
    const int r0 = r.y0 / kTile, r1 = (r.y1 - 1) / kTile;
    for (int row = r0; row <= r1; ++row) {
        const float ty0 = static_cast<float>(row * kTile),
                    ty1 = static_cast<float>(std::min((row + 1) * kTile, height_));
        uint64_t* tile = &current_[static_cast<size_t>(row) * static_cast<size_t>(columns_)];
        for (int c = c0; c <= c1; ++c) {
            const float tx0 = static_cast<float>(c * kTile),
                        tx1 = static_cast<float>(std::min((c + 1) * kTile, width_));
            // Every pixel centre of the tile inside: each pixel gets the colour once.
            const bool whole = x0 <= tx0 && x1 >= tx1 && y0 <= ty0 && y1 >= ty1;
            // For a band over the full height from x = 10 to 100, columns 1 and 2 are whole and
            // take only the look, while 0 and 3 take the edges. Growing it to 110 changes just
            // columns 0 and 3.
            tile[c] = Mix(tile[c], whole ? look : edged);
        }
    }
}

std::vector<PixelRect> DirtyTiles::Finish(bool everything, long passPixels) {
    const PixelRect whole{0, 0, width_, height_};
    // The sizes differ on the first frame, after Forget and after a resize, when there is nothing
    // to compare with.
    const bool compared = !everything && previous_.size() == current_.size();
    std::vector<PixelRect> rects;
    if (compared) {
        // Runs of changed tiles in each row; a run continues the rectangle above it when it
        // spans the same columns.
        std::vector<size_t> open;  // rects that ended in the previous row
        for (int row = 0; row < rows_; ++row) {
            // Holds indices, not pointers, because rects may reallocate as it grows. Replacing
            // open with it after each row means a gap of one row ends a rectangle.
            std::vector<size_t> next;
            for (int c = 0; c < columns_;) {
                const auto changed = [&](int col) {
                    const size_t i = static_cast<size_t>(row) * static_cast<size_t>(columns_) + col;
                    return current_[i] != previous_[i];
                };
                if (!changed(c)) {
                    ++c;
                    continue;
                }
                const int start = c;
                while (c < columns_ && changed(c)) ++c;
                const PixelRect run{start * kTile, row * kTile, std::min(c * kTile, width_),
                                    std::min((row + 1) * kTile, height_)};
                const auto above = std::find_if(
                    open.begin(), open.end(), [&](size_t k) { return rects[k].x0 == run.x0 && rects[k].x1 == run.x1; });
                if (above != open.end()) {
                    rects[*above].y1 = run.y1;
                    next.push_back(*above);
                } else {
                    next.push_back(rects.size());
                    rects.push_back(run);
                }
            }
            open = std::move(next);
        }
        MergeDown(rects, kMaxRects, passPixels);
        long area = 0;
        for (const PixelRect& r : rects) area += r.Area();
        // Rectangles that still overlap after merging count their shared pixels twice, which only
        // tips the choice towards a whole redraw.
        if (static_cast<double>(area) > kWholeShare * static_cast<double>(whole.Area())) rects = {whole};
    } else if (!whole.Empty()) {
        rects = {whole};
    }
    // current_ now holds the older frame's hashes until Begin clears it, so Begin must run before
    // anything is added again.
    previous_.swap(current_);
    return rects;
}

}  // namespace engine
