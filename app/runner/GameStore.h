#pragma once
// Opening the data folder's preference store for the game and its save commands: a damaged file
// is rebuilt only when the save record or its backup could be read back from it (a rebuilt
// store without either would start a new player silently next time), and a disk too full to
// open it is tried again for a moment before the game gives up saving for this run.
#include <memory>
#include <string>

#include "engine/prefs/SqlitePrefStore.h"

namespace app {

std::unique_ptr<engine::SqlitePrefStore> OpenGameStore(const std::string& file, std::string* error,
                                                       engine::StoreOpened* opened);

}  // namespace app
