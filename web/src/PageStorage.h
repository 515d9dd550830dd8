#pragma once
// The page's save folder and its copy in the browser's storage (IndexedDB). The page mounts the
// folder and reads the stored copy into it before the game starts (page.js); from then on every
// write the preference store makes is copied back as soon as it is done, so a reload or a closed
// tab keeps what the last write held.
#include <string>

namespace web {

// Where the page keeps the data folder (the preference store, the analytics log).
constexpr const char* kDataDir = "/save";

// Copies the folder to the browser's storage after every write of the store from now on.
void PersistAfterEveryWrite();

}  // namespace web
