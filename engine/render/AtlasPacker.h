#pragma once
// Places rectangles on a fixed-size page in rows ("shelves"). The sprite library packs its pages
// and the glyph atlas its glyphs with it; both add one rectangle at a time and never remove one.
#include <vector>

namespace engine {

class AtlasPacker {
public:
    AtlasPacker(int width, int height) : width_(width), height_(height) {}

    // Finds room for w x h; false when the page is full.
    bool Insert(int w, int h, int& x, int& y);
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    struct Shelf {
        int y, height, x;
    };
    int width_, height_;
    int nextY_ = 0;
    std::vector<Shelf> shelves_;
};

}  // namespace engine
