#pragma once
// Whether the next frame of a window that shows parts (GlxSubBuffer) may be sent only its
// changed tiles, or must be swapped whole. Parts are sent from the driver's own back buffer,
// which follows the window's size only at a swap: a part sent after the window grew reaches
// past that buffer (the X server refuses it), and after it shrank it lands shifted. So after any
// change of the window (size, maximise, restore, another display, uncovered) and after an X
// error, frames are swapped whole until the window has kept one size for a few swaps; after
// repeated errors parts are given up for the run. Pure bookkeeping on what the surface tells it,
// so tests need no X server.
namespace app {

class PartsGate {
public:
    // Whole swaps at one size before parts are trusted again.
    static constexpr int kSteadySwaps = 2;
    // Frames with X errors after which parts are not tried again.
    static constexpr int kErrorFramesToGiveUp = 3;

    // The window may have changed under the frames.
    void WindowChanged() { steady_ = 0; }
    // Before a frame is drawn: the drawable's size now and the X errors seen so far. True when
    // the frame may be drawn into the kept back buffer and sent in parts.
    bool MayShowParts(int width, int height, long xErrors);
    // True when the driver's back buffer may still be of another size than the window: swap once
    // before drawing, so the frame is drawn into a buffer of the window's size.
    bool NeedsResync(int width, int height) const { return width != width_ || height != height_; }
    // A whole swap was done at this size.
    void Swapped(int width, int height);
    bool GivenUp() const { return givenUp_; }

private:
    int width_ = -1, height_ = -1;  // of the last swap: the size the driver's buffer took
    int steady_ = 0;                // whole swaps at that size since the last change
    long errors_ = 0;               // X errors already counted
    int errorFrames_ = 0;           // frames that found new errors (a refused frame has one per tile)
    bool givenUp_ = false;
};

}  // namespace app
