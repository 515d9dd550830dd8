#include "engine/prefs/SqlitePrefStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/DateTime.h"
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

bool SameBytes(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code ec;
    if (std::filesystem::file_size(a, ec) != std::filesystem::file_size(b, ec) || ec) return false;
    std::ifstream fa(a, std::ios::binary), fb(b, std::ios::binary);
    return std::equal(std::istreambuf_iterator<char>(fa), std::istreambuf_iterator<char>(),
                      std::istreambuf_iterator<char>(fb));
}

// The result of SQLite's quick check: "ok", or the first problems it names.
std::string QuickCheck(sqlite3* db) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check(3)", -1, &stmt, nullptr) != SQLITE_OK) return sqlite3_errmsg(db);
    std::string result;
    int rc = 0;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        result += (result.empty() ? "" : "; ") + std::string(text ? reinterpret_cast<const char*>(text) : "");
    }
    if (rc != SQLITE_DONE) result += (result.empty() ? "" : "; ") + std::string(sqlite3_errmsg(db));
    sqlite3_finalize(stmt);
    return result;
}

}  // namespace

std::string SqlitePrefStore::CopyAside(const std::string& file) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::exists(file, ec)) return "";
    const fs::path dir = fs::path(file).parent_path();
    const std::string prefix = fs::path(file).filename().string() + ".damaged-";
    for (const auto& entry : fs::directory_iterator(dir.empty() ? "." : dir, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0 && name.find("-wal") == std::string::npos && SameBytes(entry.path(), file))
            return "";  // kept at an earlier start already
    }
    std::string stamp;
    for (char c : WallClock::Now().ToIsoText())
        if (c != '-' && c != ':') stamp.push_back(c == ' ' ? '-' : c);
    std::string copy = file + ".damaged-" + stamp;
    for (int n = 2; fs::exists(copy, ec); ++n) copy = file + ".damaged-" + stamp + "." + std::to_string(n);
    if (!fs::copy_file(file, copy, ec)) {
        Log::Error("cannot copy the damaged preference store " + file + " aside: " + ec.message());
        return "";
    }
    if (fs::exists(file + "-wal", ec)) fs::copy_file(file + "-wal", copy + "-wal", ec);
    return copy;
}

std::unique_ptr<SqlitePrefStore> SqlitePrefStore::Open(const std::string& file, std::string* error) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto fail = [&](const std::string& what) {
        if (error) *error = "cannot open the preference store " + file + ": " + what;
        if (db) sqlite3_close(db);
        db = nullptr;
        // Whatever is in the file may be the player's progress: keep a copy before anyone (a
        // later version, the player deleting it) writes there.
        std::string copy = CopyAside(file);
        if (!copy.empty() && error) *error += " (a copy is kept as " + copy + ")";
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
    // A damaged page or index would otherwise read as a missing key, and the next write would
    // start a new player beside the old record.
    std::string check = QuickCheck(db);
    if (check != "ok") return fail("the quick check failed: " + check);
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

PrefRead SqlitePrefStore::Read(const std::string& key) const {
    auto failed = [this, &key]() {
        std::string why = sqlite3_errmsg(db_);
        int code = sqlite3_errcode(db_);
        if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) damaged_ = true;
        Log::Error("preference store " + file_ + ": cannot read \"" + key + "\": " + why);
        return PrefRead{PrefRead::Status::Failed, why};
    };
    Statement s(db_, "SELECT value FROM prefs WHERE key = ?1");
    if (!s.Ok()) return failed();
    s.Bind(1, key);
    int rc = s.Step();
    if (rc == SQLITE_DONE) return {};
    if (rc != SQLITE_ROW) return failed();
    const unsigned char* text = sqlite3_column_text(s.stmt, 0);
    int size = sqlite3_column_bytes(s.stmt, 0);
    if (!text && size > 0) return failed();
    return {PrefRead::Status::Found,
            std::string(text ? reinterpret_cast<const char*>(text) : "", static_cast<size_t>(size))};
}

bool SqlitePrefStore::SetString(const std::string& key, const std::string& value) { return SetStrings({{key, value}}); }

bool SqlitePrefStore::SetStrings(const std::vector<std::pair<std::string, std::string>>& entries) {
    if (damaged_) {
        Log::Error("preference store " + file_ + ": found damaged; nothing more is written to it");
        return false;
    }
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
    if (!Exec("COMMIT")) return false;
    Written();
    return true;
}

bool SqlitePrefStore::DeleteKey(const std::string& key) {
    if (damaged_) return false;
    Statement s(db_, "DELETE FROM prefs WHERE key = ?1");
    if (!s.Ok()) return false;
    s.Bind(1, key);
    if (s.Step() != SQLITE_DONE) {
        ReportError("cannot delete \"" + key + "\"");
        return false;
    }
    Written();
    return true;
}

bool SqlitePrefStore::DeleteAll() {
    if (damaged_ || !Exec("DELETE FROM prefs")) return false;
    Written();
    return true;
}

namespace {
std::function<void()>& WrittenListener() {
    static std::function<void()> listener;
    return listener;
}
}  // namespace

void SqlitePrefStore::SetWrittenListener(std::function<void()> listener) { WrittenListener() = std::move(listener); }

void SqlitePrefStore::Written() {
    if (WrittenListener()) WrittenListener()();
}

std::vector<std::string> SqlitePrefStore::Keys() const {
    std::vector<std::string> keys;
    Statement s(db_, "SELECT key FROM prefs ORDER BY key");
    if (!s.Ok()) return keys;
    while (s.Step() == SQLITE_ROW) keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s.stmt, 0)));
    return keys;
}

}  // namespace engine
