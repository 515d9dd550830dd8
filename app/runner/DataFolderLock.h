#pragma once
// Keeps a second game off a data folder that a running game uses: two games on one store would
// overwrite each other's saves, the last writer winning silently. The lock is an advisory lock on
// "herocircle.lock" in the folder, held while this object lives and dropped by the system when
// the process ends in any way (a crash or a kill leaves no stale lock behind).
#include <string>

namespace app {

class DataFolderLock {
public:
    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Takes the lock (a restart in the same process keeps the one it holds); false with a
    // message for the player when another game holds it.
    bool Acquire(const std::string& dataDir, std::string* error);

private:
    int fd_ = -1;
    std::string dir_;  // the folder whose lock fd_ holds
};

}  // namespace app
