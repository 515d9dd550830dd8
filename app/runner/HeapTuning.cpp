#include "app/runner/HeapTuning.h"

#include <malloc.h>

namespace app {

void TuneHeapForDesktop() {
    // glibc raises its mmap threshold to the size of each large block freed, so after the first
    // page copy every later one lands in the heap and its pages are never returned: a fixed
    // threshold keeps the peak at what is alive, not what once was.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    // The game thread and the render thread allocate every frame; llvmpipe's workers hardly do.
    // Each extra arena keeps its own free memory apart from the others'.
    mallopt(M_ARENA_MAX, 2);
}

}  // namespace app
