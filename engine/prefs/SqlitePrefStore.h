#pragma once
// The preference store on disk: one SQLite file with one table (key, value), WAL journal, every
// write its own transaction, synchronous=FULL so a write that returned survives a crash. A file
// that cannot be opened, is not a database or fails the quick check at open is reported with its
// path and SQLite's error, copied aside ("<file>.damaged-<date>") and otherwise left untouched.
// A read that fails is a failure, never "no such key", and stops every later write.
#include <functional>
#include <string>

#include "engine/prefs/PrefStore.h"

struct sqlite3;

namespace engine {

class SqlitePrefStore : public PrefStore {
public:
    // Null (with `error` set) when the file cannot be opened as a preference store.
    static std::unique_ptr<SqlitePrefStore> Open(const std::string& file, std::string* error);
    ~SqlitePrefStore() override;

    bool HasKey(const std::string& key) const override;
    PrefRead Read(const std::string& key) const override;
    bool SetString(const std::string& key, const std::string& value) override;
    bool SetStrings(const std::vector<std::pair<std::string, std::string>>& entries) override;
    bool DeleteKey(const std::string& key) override;
    bool DeleteAll() override;
    std::vector<std::string> Keys() const override;

    const std::string& File() const { return file_; }
    // Copies a damaged store file (and its journal) aside unless an identical copy is there;
    // returns the copy's path, or empty when nothing was copied.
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
