/*
 * Wraps SQLite's default VFS so that a test can cut the power at a chosen sync or write and then
 * put on disk what might have survived. Writes and truncations of named files are logged as they
 * pass to the real file, and a successful sync folds the log into that file's synced image. After
 * the cut, changes fail while reads and locks still pass. Restore rebuilds the files from the
 * images and part of the logs. Everything shares one State without a lock; call Reset before
 * opening a database, then Arm, and Restore once the connections are closed.
 */
#include "tests/support/PowerCutVfs.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <new>
#include <random>
#include <sstream>
#include <vector>

namespace test::powercut {
namespace {

struct Op {
    bool truncate = false;
    sqlite3_int64 offset = 0;  // the new size when truncating
    std::string data;
};

// Replaying unsynced over synced, in order, gives the contents the running program has asked for.
struct Tracked {
    std::string synced;        // the file's contents as of its last sync
    std::vector<Op> unsynced;  // every write and truncation since, in order
};

struct State {
    sqlite3_vfs vfs{};
    sqlite3_vfs* real = nullptr;
    std::map<std::string, Tracked> files;
    int syncs = 0, writes = 0;
    // Zero means no cut: the counters are raised before they are compared, so the first call is
    // number 1.
    int cutAtSync = 0, cutAtWrite = 0;
    bool cut = false;
    bool full = false;
};

// SQLite keeps a pointer to the vfs inside this object, so it has to stay at one address while
// registered.
State& S() {
    static State state;
    return state;
}

// SQLite allocates this as raw memory and treats it as a sqlite3_file, so base must stay first and
// no constructor runs. The real VFS's own file object lies directly behind it.
struct File {
    sqlite3_file base;
    sqlite3_file* real;
    std::string* path;  // null for files SQLite opens without a name
};

sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

// Only the first keepBytes of a write land; a truncation ignores the limit. A gap is filled with
// zeros: 4 bytes at offset 5 on a 3-byte image make 9 bytes, with zeros at 3 and 4.
void Apply(std::string& image, const Op& op, size_t keepBytes) {
    if (op.truncate) {
        image.resize(static_cast<size_t>(op.offset));
        return;
    }
    const size_t at = static_cast<size_t>(op.offset), n = std::min(keepBytes, op.data.size());
    if (image.size() < at + n) image.resize(at + n, '\0');
    std::memcpy(image.data() + at, op.data.data(), n);
}

std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

int Close(sqlite3_file* f) {
    File* file = reinterpret_cast<File*>(f);
    const int rc = file->real->pMethods ? file->real->pMethods->xClose(file->real) : SQLITE_OK;
    // Only the path is ours to free; SQLite owns the memory of the File itself.
    delete file->path;
    return rc;
}

int Read(sqlite3_file* f, void* buf, int amount, sqlite3_int64 offset) {
    return Real(f)->pMethods->xRead(Real(f), buf, amount, offset);
}

int Write(sqlite3_file* f, const void* buf, int amount, sqlite3_int64 offset) {
    State& s = S();
    if (s.cut) return SQLITE_IOERR_WRITE;
    if (s.full) return SQLITE_FULL;
    File* file = reinterpret_cast<File*>(f);
    // Logged before the count is checked, so that the write the power fails on is in the log too.
    // Nameless files are not logged, yet their writes count.
    if (file->path)
        s.files[*file->path].unsynced.push_back({false, offset, std::string(static_cast<const char*>(buf), amount)});
    if (++s.writes == s.cutAtWrite) {
        s.cut = true;  // the write may or may not reach the disk: it is one of the unsynced ones
        return SQLITE_IOERR_WRITE;
    }
    return file->real->pMethods->xWrite(file->real, buf, amount, offset);
}

int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    State& s = S();
    if (s.cut) return SQLITE_IOERR_TRUNCATE;
    File* file = reinterpret_cast<File*>(f);
    if (file->path) s.files[*file->path].unsynced.push_back({true, size, {}});
    return file->real->pMethods->xTruncate(file->real, size);
}

int Sync(sqlite3_file* f, int flags) {
    State& s = S();
    if (s.cut) return SQLITE_IOERR_FSYNC;
    // The sync that is cut never reaches the real file and folds nothing, so everything since the
    // last good sync stays at risk.
    if (++s.syncs == s.cutAtSync) {
        s.cut = true;
        return SQLITE_IOERR_FSYNC;
    }
    File* file = reinterpret_cast<File*>(f);
    const int rc = file->real->pMethods->xSync(file->real, flags);
    if (rc == SQLITE_OK && file->path) {
        Tracked& t = s.files[*file->path];
        // Order matters, as later writes may overlap earlier ones. When the real sync fails, the
        // log is kept.
        for (const Op& op : t.unsynced) Apply(t.synced, op, op.data.size());
        t.unsynced.clear();
    }
    return rc;
}

int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    // A full disk also refuses the shared memory that write-ahead logging needs.
    if (S().full) return SQLITE_IOERR_SHMSIZE;
    return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); }

// Version 2 offers shared memory but no xFetch or xUnfetch, hence the two nulls at the end;
// SQLite's page reads then come through Read.
const sqlite3_io_methods kMethods = {
    2,
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Unlock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    ShmMap,
    ShmLock,
    ShmBarrier,
    ShmUnmap,
    nullptr,
    nullptr,
};

int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    State& s = *static_cast<State*>(vfs->pAppData);
    File* file = reinterpret_cast<File*>(f);
    file->real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(f) + sizeof(File));
    file->path = nullptr;
    // Null tells SQLite that there is nothing to close, so it must stay null on each failing
    // return below.
    file->base.pMethods = nullptr;
    if (s.cut && (flags & SQLITE_OPEN_CREATE)) return SQLITE_CANTOPEN;
    // Asked before the real open, which may create the file.
    const bool existed = name && std::filesystem::exists(name);
    const int rc = s.real->xOpen(s.real, name, file->real, flags, outFlags);
    if (rc != SQLITE_OK) return rc;
    file->base.pMethods = &kMethods;
    if (name) {
        // Freed in Close. The record in files outlives it, so reopening a path keeps its unsynced
        // writes.
        file->path = new std::string(name);
        // A file seen for the first time counts as synced as it is (one made now: empty).
        if (!s.files.count(name)) s.files[name].synced = existed ? ReadWhole(name) : "";
    }
    return SQLITE_OK;
}

int Delete(sqlite3_vfs* vfs, const char* name, int syncDir) {
    State& s = *static_cast<State*>(vfs->pAppData);
    if (s.cut) return SQLITE_IOERR_DELETE;
    // A deletion counts as lasting at once: Restore does not bring the file back.
    s.files.erase(name);
    return s.real->xDelete(s.real, name, syncDir);
}

// This and the calls below hand the real VFS its own pointer, not the wrapper's.
int Access(sqlite3_vfs* vfs, const char* name, int flags, int* out) {
    sqlite3_vfs* real = static_cast<State*>(vfs->pAppData)->real;
    return real->xAccess(real, name, flags, out);
}
int FullPathname(sqlite3_vfs* vfs, const char* name, int n, char* out) {
    sqlite3_vfs* real = static_cast<State*>(vfs->pAppData)->real;
    return real->xFullPathname(real, name, n, out);
}
int Randomness(sqlite3_vfs* vfs, int n, char* out) {
    sqlite3_vfs* real = static_cast<State*>(vfs->pAppData)->real;
    return real->xRandomness(real, n, out);
}
int Sleep(sqlite3_vfs* vfs, int micro) {
    sqlite3_vfs* real = static_cast<State*>(vfs->pAppData)->real;
    return real->xSleep(real, micro);
}
int CurrentTime(sqlite3_vfs* vfs, double* out) {
    sqlite3_vfs* real = static_cast<State*>(vfs->pAppData)->real;
    return real->xCurrentTime(real, out);
}
int LastError(sqlite3_vfs* vfs, int n, char* out) {
    sqlite3_vfs* real = static_cast<State*>(vfs->pAppData)->real;
    return real->xGetLastError ? real->xGetLastError(real, n, out) : 0;
}
int CurrentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* out) {
    sqlite3_vfs* real = static_cast<State*>(vfs->pAppData)->real;
    return real->xCurrentTimeInt64(real, out);
}

}  // namespace

void Reset() {
    State& s = S();
    if (!s.real) {
        // Looked up once, before the wrapper is registered, so that it can't find itself.
        s.real = sqlite3_vfs_find(nullptr);
        s.vfs = *s.real;
        s.vfs.iVersion = 2;
        // Room for File and, behind it, the real file object that Open places there.
        s.vfs.szOsFile = static_cast<int>(sizeof(File)) + s.real->szOsFile;
        s.vfs.pNext = nullptr;
        s.vfs.zName = kVfsName;
        s.vfs.pAppData = &s;
        s.vfs.xOpen = Open;
        s.vfs.xDelete = Delete;
        s.vfs.xAccess = Access;
        s.vfs.xFullPathname = FullPathname;
        s.vfs.xDlOpen = nullptr;
        s.vfs.xDlError = nullptr;
        s.vfs.xDlSym = nullptr;
        s.vfs.xDlClose = nullptr;
        s.vfs.xRandomness = Randomness;
        s.vfs.xSleep = Sleep;
        s.vfs.xCurrentTime = CurrentTime;
        s.vfs.xGetLastError = LastError;
        s.vfs.xCurrentTimeInt64 = CurrentTimeInt64;
        // The 0 keeps the real VFS as default; a connection must ask for kVfsName.
        sqlite3_vfs_register(&s.vfs, 0);
    }
    // Call this with no tracked file open: a later write would start a new record from an empty
    // image.
    s.files.clear();
    s.syncs = s.writes = 0;
    s.cutAtSync = s.cutAtWrite = 0;
    s.cut = false;
    s.full = false;
}

// Counts run from the last Reset, not from this call, and Reset disarms both.
void Arm(int atSync, int atWrite) {
    S().cutAtSync = atSync;
    S().cutAtWrite = atWrite;
}

bool Cut() { return S().cut; }
// Unlike a cut, this can be lifted again; syncs and truncations still pass meanwhile.
void SetDiskFull(bool full) { S().full = full; }
int Syncs() { return S().syncs; }
int Writes() { return S().writes; }

// Loss::Unsynced drops every unsynced change; otherwise each survives on an even draw, and
// Loss::Torn also shortens one survivor. The map's fixed order makes a seed repeatable.
void Restore(Loss loss, uint32_t seed) {
    std::mt19937 random(seed);
    for (auto& [path, t] : S().files) {
        std::string image = t.synced;
        std::vector<size_t> kept;
        for (size_t i = 0; i < t.unsynced.size(); ++i)
            if (loss != Loss::Unsynced && random() % 2) kept.push_back(i);
        // SIZE_MAX matches no index, so nothing is torn.
        const size_t torn = loss == Loss::Torn && !kept.empty() ? kept[random() % kept.size()] : SIZE_MAX;
        for (size_t i : kept) {
            const Op& op = t.unsynced[i];
            const size_t sectors = (op.data.size() + 511) / 512;
            // A torn write loses at least its last sector: 4096 bytes are 8 sectors, of which 0 to
            // 7 stay. A truncation has no sectors, and the check avoids a remainder by zero.
            const size_t bytes = i == torn && sectors > 0 ? (random() % sectors) * 512 : op.data.size();
            Apply(image, op, bytes);
        }
        std::ofstream(path, std::ios::binary | std::ios::trunc) << image;
    }
    // Last, because it clears the records just used; the next open takes the restored contents as
    // synced.
    Reset();
}

}  // namespace test::powercut
