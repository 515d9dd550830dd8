#include "engine/prefs/SqlitePrefStore.h"

#include <sqlite3.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Binds and steps one statement; SQLITE_DONE or SQLITE_ROW is success.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); }
    ~Statement() { sqlite3_finalize(stmt); }
    bool Ok() const { return stmt != nullptr; }
    void Bind(int index, const std::string& text) {
        sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    int Step() { return sqlite3_step(stmt); }
};

}  // namespace

std::unique_ptr<SqlitePrefStore> SqlitePrefStore::Open(const std::string& file, std::string* error) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto fail = [&](const std::string& what) {
        if (error) *error = "cannot open the preference store " + file + ": " + what;
        if (db) sqlite3_close(db);
        return nullptr;
    };
    if (rc != SQLITE_OK) return fail(db ? sqlite3_errmsg(db) : "out of memory");
    sqlite3_busy_timeout(db, 2000);
    // Reading the schema is the first thing that touches the file: a file that is not a database
    // fails here, before anything could write to it.
    char* msg = nullptr;
    if (sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, &msg) != SQLITE_OK) {
        std::string why = msg ? msg : "unreadable";
        sqlite3_free(msg);
        return fail(why);
    }
    const char* setup =
        "PRAGMA journal_mode=WAL;"
        "PRAGMA synchronous=FULL;"
        "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);";
    if (sqlite3_exec(db, setup, nullptr, nullptr, &msg) != SQLITE_OK) {
        std::string why = msg ? msg : "cannot create the table";
        sqlite3_free(msg);
        return fail(why);
    }
    return std::unique_ptr<SqlitePrefStore>(new SqlitePrefStore(db, file));
}

SqlitePrefStore::~SqlitePrefStore() { sqlite3_close(db_); }

void SqlitePrefStore::ReportError(const std::string& what) const {
    Log::Error("preference store " + file_ + ": " + what + ": " + sqlite3_errmsg(db_));
}

bool SqlitePrefStore::Exec(const char* sql) const {
    char* msg = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &msg) != SQLITE_OK) {
        Log::Error("preference store " + file_ + ": " + (msg ? msg : sql));
        sqlite3_free(msg);
        return false;
    }
    return true;
}

bool SqlitePrefStore::HasKey(const std::string& key) const { return GetString(key).has_value(); }

std::optional<std::string> SqlitePrefStore::GetString(const std::string& key) const {
    Statement s(db_, "SELECT value FROM prefs WHERE key = ?1");
    if (!s.Ok()) return std::nullopt;
    s.Bind(1, key);
    if (s.Step() != SQLITE_ROW) return std::nullopt;
    const unsigned char* text = sqlite3_column_text(s.stmt, 0);
    int size = sqlite3_column_bytes(s.stmt, 0);
    return std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(size));
}

bool SqlitePrefStore::SetString(const std::string& key, const std::string& value) { return SetStrings({{key, value}}); }

bool SqlitePrefStore::SetStrings(const std::vector<std::pair<std::string, std::string>>& entries) {
    if (!Exec("BEGIN IMMEDIATE")) return false;
    for (auto& [key, value] : entries) {
        Statement s(db_,
                    "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                    "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
        if (!s.Ok()) {
            ReportError("cannot prepare a write");
            Exec("ROLLBACK");
            return false;
        }
        s.Bind(1, key);
        s.Bind(2, value);
        if (s.Step() != SQLITE_DONE) {
            ReportError("cannot write \"" + key + "\"");
            Exec("ROLLBACK");
            return false;
        }
    }
    return Exec("COMMIT");
}

bool SqlitePrefStore::DeleteKey(const std::string& key) {
    Statement s(db_, "DELETE FROM prefs WHERE key = ?1");
    if (!s.Ok()) return false;
    s.Bind(1, key);
    if (s.Step() != SQLITE_DONE) {
        ReportError("cannot delete \"" + key + "\"");
        return false;
    }
    return true;
}

bool SqlitePrefStore::DeleteAll() { return Exec("DELETE FROM prefs"); }

std::vector<std::string> SqlitePrefStore::Keys() const {
    std::vector<std::string> keys;
    Statement s(db_, "SELECT key FROM prefs ORDER BY key");
    if (!s.Ok()) return keys;
    while (s.Step() == SQLITE_ROW) keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s.stmt, 0)));
    return keys;
}

}  // namespace engine
