#include "engine/render/AtlasPacker.h"

namespace engine {

bool AtlasPacker::Insert(int w, int h, int& x, int& y) {
    if (w <= 0 || h <= 0 || w > width_ || h > height_) return false;
    // The lowest shelf that fits wastes least height; glyphs of one size then share shelves.
    Shelf* best = nullptr;
    for (Shelf& s : shelves_) {
        if (s.height >= h && s.x + w <= width_ && s.height <= h + h / 3 + 2 && (!best || s.height < best->height))
            best = &s;
    }
    if (!best) {
        if (nextY_ + h > height_) {
            // No new shelf fits: take any shelf tall enough, however much it wastes.
            for (Shelf& s : shelves_)
                if (s.height >= h && s.x + w <= width_ && (!best || s.height < best->height)) best = &s;
            if (!best) return false;
        } else {
            shelves_.push_back({nextY_, h, 0});
            nextY_ += h;
            best = &shelves_.back();
        }
    }
    x = best->x;
    y = best->y;
    best->x += w;
    return true;
}

}  // namespace engine
