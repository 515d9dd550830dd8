/*
 * Holds an exclusive lock on a file in the data folder through one open descriptor; closing it
 * releases the lock. The descriptor and the folder name are set together, only on success.
 */
#include "app/runner/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace app {

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

bool DataFolderLock::Acquire(const std::string& dataDir, std::string* error) {
    if (fd_ >= 0 && dir_ == dataDir) return true;
    // Moving to another folder gives up the old lock first, so a failure below leaves none held.
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    const std::string file = dataDir + "/herocircle.lock";
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (error) *error = "cannot open " + file + ": " + std::strerror(errno);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved at once, because close() may overwrite errno.
        const int why = errno;
        ::close(fd);
        if (error)
            *error = why == EWOULDBLOCK ? "another Hero Circle is already running on the data folder " + dataDir +
                                              " (游戏已经在运行); close it first"
                                        : "cannot lock " + file + ": " + std::strerror(why);
        return false;
    }
    fd_ = fd;
    dir_ = dataDir;
    return true;
}

}  // namespace app
