#pragma once
// The allocator's settings for the desktop game, whose peak memory the player's machine feels.

namespace app {

// Large buffers (page copies for the render thread, a battle's navigation build) map memory of
// their own and give it back when freed; the game's threads share few heaps.
void TuneHeapForDesktop();

}  // namespace app
