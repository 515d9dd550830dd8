#pragma once
// The preference store on disk: one SQLite file with one table (key, value), WAL journal, every
// write its own transaction, synchronous=FULL so a write that returned survives a crash and a
// power cut. At open the whole file is checked, indexes against their table too (an index out
// of step would read a present key as missing, and the next write would add a second row for
// it). A damaged file is copied aside ("<file>.damaged-<date>"), what can still be read of its
// table is written into a rebuilt file that takes its place, and the caller is told; a file
// that is not a database, or of which nothing the caller needs could be read, is reported with
// its path and SQLite's error and otherwise left untouched. A full disk is not damage: it is
// reported as such and nothing is copied or rebuilt. A read that fails is a failure, never
// "no such key", and stops every later write.
#include <functional>
#include <string>

#include "engine/prefs/PrefStore.h"

struct sqlite3;

namespace engine {

// How a store is opened.
struct StoreOpening {
    std::string vfs;                     // a SQLite VFS by its name (the tests' power cuts); empty: the default
    std::vector<std::string> vitalKeys;  // a damaged file is rebuilt only when one of these is read back
};

// What the open found, beyond success or failure.
struct StoreOpened {
    bool noSpace = false;   // it failed for lack of disk space: nothing was copied, a later try may work
    std::string recovered;  // the file was damaged and rebuilt from what could be read: what happened
};

class SqlitePrefStore : public PrefStore {
public:
    // Null (with `error` set) when the file cannot be opened as a preference store.
    static std::unique_ptr<SqlitePrefStore> Open(const std::string& file, std::string* error,
                                                 const StoreOpening& how = {}, StoreOpened* opened = nullptr);
    ~SqlitePrefStore() override;

    bool HasKey(const std::string& key) const override;
    PrefRead Read(const std::string& key) const override;
    bool SetString(const std::string& key, const std::string& value) override;
    bool SetStrings(const std::vector<std::pair<std::string, std::string>>& entries) override;
    bool DeleteKey(const std::string& key) override;
    bool DeleteAll() override;
    std::vector<std::string> Keys() const override;

    const std::string& File() const { return file_; }
    // Copies a damaged store file (and its journal) aside, synced, unless an identical copy is
    // there; returns the copy's path (or the earlier identical one's), empty when it failed.
    static std::string CopyAside(const std::string& file);
    // Told after every write that reached the file (a committed transaction, a delete): a page
    // copies the file to the browser's storage then. One listener for every store; empty: none.
    static void SetWrittenListener(std::function<void()> listener);

private:
    SqlitePrefStore(sqlite3* db, std::string file) : db_(db), file_(std::move(file)) {}
    bool Exec(const char* sql) const;
    void ReportError(const std::string& what) const;
    static void Written();

    sqlite3* db_;
    std::string file_;
    mutable bool damaged_ = false;  // a read found the file damaged: nothing more is written
};

}  // namespace engine
