// The page's lock on its save: before the game starts, the page asks the browser for the Web
// Lock "herocircle-save" (page.js); a second tab of the game does not get it, is told the game
// is open elsewhere, and never starts. Here the game only asks whether this page holds it.
#include "app/runner/DataFolderLock.h"

#include <emscripten.h>

namespace app {

DataFolderLock::~DataFolderLock() = default;

bool DataFolderLock::Acquire(const std::string& dataDir, std::string* error) {
    const bool held = EM_ASM_INT({ return Module.hcSaveLockHeld ? 1 : 0; }) != 0;
    if (held) {
        fd_ = 0;  // the page's lock, not a file's
        dir_ = dataDir;
        return true;
    }
    if (error) *error = "Hero Circle is already open in another tab (游戏已在另一个标签页中打开)";
    return false;
}

}  // namespace app
