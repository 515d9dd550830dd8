// The page's allocator is the compiler's own, with nothing to tune.
#include "app/runner/HeapTuning.h"

namespace app {

void TuneHeapForDesktop() {}

}  // namespace app
