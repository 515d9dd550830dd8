#include "engine/prefs/StoreSalvage.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>

namespace engine {
namespace {

struct Row {
    std::string key;
    std::string value;
};

// Walks the table in one direction until the end or the first damaged page; the rows read so
// far are kept.
void Walk(sqlite3* db, bool backwards, std::map<sqlite3_int64, Row>& rows, std::vector<std::string>& notes) {
    const char* sql = backwards ? "SELECT rowid, key, value FROM prefs NOT INDEXED ORDER BY rowid DESC"
                                : "SELECT rowid, key, value FROM prefs NOT INDEXED ORDER BY rowid";
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        notes.push_back(std::string("the table cannot be walked: ") + sqlite3_errmsg(db));
        return;
    }
    int rc = 0;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const sqlite3_int64 rowid = sqlite3_column_int64(stmt, 0);
        const unsigned char* key = sqlite3_column_text(stmt, 1);
        const unsigned char* value = sqlite3_column_text(stmt, 2);
        const int size = sqlite3_column_bytes(stmt, 2);
        // A value whose overflow pages are damaged comes back as null with an error: that row
        // is not whole and is left out, the walk goes on.
        if (!key || (!value && sqlite3_errcode(db) != SQLITE_ROW)) {
            notes.push_back("row " + std::to_string(rowid) + " cannot be read whole");
            continue;
        }
        rows.emplace(rowid, Row{reinterpret_cast<const char*>(key),
                                value ? std::string(reinterpret_cast<const char*>(value), static_cast<size_t>(size))
                                      : std::string()});
    }
    if (rc != SQLITE_DONE)
        notes.push_back(std::string(backwards ? "the walk from the end" : "the walk from the start") +
                        " stopped at a damaged page: " + sqlite3_errmsg(db));
    sqlite3_finalize(stmt);
}

bool Exec(sqlite3* db, const char* sql, std::string* error) {
    char* msg = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &msg) == SQLITE_OK) return true;
    if (error) *error = msg ? msg : sqlite3_errmsg(db);
    sqlite3_free(msg);
    return false;
}

}  // namespace

SalvagedRows SalvageRows(sqlite3* db) {
    std::map<sqlite3_int64, Row> rows;
    SalvagedRows out;
    Walk(db, false, rows, out.notes);
    Walk(db, true, rows, out.notes);
    // Later rows were written later: they hold the key; an earlier row of the same key (an old
    // store whose index lost it) is kept under a name of its own.
    std::map<std::string, sqlite3_int64> latest;
    for (const auto& [rowid, row] : rows) latest[row.key] = rowid;
    for (const auto& [rowid, row] : rows) {
        if (latest[row.key] == rowid) {
            out.entries.emplace_back(row.key, row.value);
        } else {
            out.entries.emplace_back(row.key + ".Duplicate." + std::to_string(rowid), row.value);
            out.notes.push_back("\"" + row.key + "\" was held by more than one row; row " + std::to_string(rowid) +
                                " is kept as \"" + row.key + ".Duplicate." + std::to_string(rowid) + "\"");
        }
    }
    return out;
}

bool SyncPath(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool RebuildStore(const std::string& file, const std::vector<std::pair<std::string, std::string>>& entries,
                  std::string* error) {
    namespace fs = std::filesystem;
    const std::string fresh = file + ".rebuild";
    std::error_code ec;
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) fs::remove(fresh + suffix, ec);
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(fresh.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK;
    // A rollback journal while it is built: the finished file stands alone, with nothing beside it.
    ok = ok && Exec(db,
                    "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL;"
                    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL); BEGIN;",
                    error);
    for (size_t i = 0; ok && i < entries.size(); ++i) {
        sqlite3_stmt* stmt = nullptr;
        ok = sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)", -1, &stmt, nullptr) ==
             SQLITE_OK;
        if (ok) {
            const auto& [key, value] = entries[i];
            sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(stmt, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
            ok = sqlite3_step(stmt) == SQLITE_DONE;
        }
        if (!ok && error) *error = sqlite3_errmsg(db);
        sqlite3_finalize(stmt);
    }
    ok = ok && Exec(db, "COMMIT; PRAGMA integrity_check;", error);
    if (db && sqlite3_close(db) != SQLITE_OK) ok = false;
    if (ok && !SyncPath(fresh)) {
        ok = false;
        if (error) *error = "cannot sync " + fresh;
    }
    if (!ok) {
        fs::remove(fresh, ec);
        return false;
    }
    // The damaged file's journal would be played into the new file: it goes first (the copy
    // aside has it).
    for (const char* suffix : {"-wal", "-shm", "-journal"}) fs::remove(file + suffix, ec);
    if (std::rename(fresh.c_str(), file.c_str()) != 0) {
        if (error) *error = "cannot put " + fresh + " in place of " + file;
        fs::remove(fresh, ec);
        return false;
    }
    const fs::path dir = fs::path(file).parent_path();
    SyncPath(dir.empty() ? "." : dir.string());
    return true;
}

}  // namespace engine
