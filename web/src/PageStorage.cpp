#include "PageStorage.h"

#include <emscripten.h>

#include "engine/prefs/SqlitePrefStore.h"

namespace web {

void PersistAfterEveryWrite() {
    // Module.hcPersist (page.js) starts the copy, or notes one more when a copy is under way.
    engine::SqlitePrefStore::SetWrittenListener([] { EM_ASM({ Module.hcPersist(); }); });
}

}  // namespace web
