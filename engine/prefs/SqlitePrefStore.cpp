/*
 * Opens a preference file with a check of its content, then serves reads and writes on the one
 * connection that the open hands over. Open judges the file through TryOpen; for a damaged one it
 * copies the file aside, salvages rows, rebuilds and goes through TryOpen again, in that order, so
 * the old content is kept before anything replaces it. Later calls prepare a fresh statement each
 * time. A read that meets corruption sets damaged_, which the write and delete methods test first,
 * and a successful write or delete ends by telling the shared listener.
 */
#include "engine/prefs/SqlitePrefStore.h"

#include <sqlite3.h>

#include <cerrno>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/PlantedFault.h"
#include "engine/prefs/StoreSalvage.h"

namespace engine {
namespace {

// Binds and steps one statement; SQLITE_DONE or SQLITE_ROW is success.
struct Statement {
    // Stays null when preparing fails, so Ok has to be asked before Bind or Step. Finalizing a
    // null statement does nothing, which lets the destructor run in either case.
    sqlite3_stmt* stmt = nullptr;
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); }
    ~Statement() { sqlite3_finalize(stmt); }
    bool Ok() const { return stmt != nullptr; }
    void Bind(int index, const std::string& text) {
        // Parameters count from 1. SQLITE_TRANSIENT makes SQLite take its own copy, so the text
        // need not outlive the call, and passing the length keeps zero bytes inside it.
        sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    int Step() { return sqlite3_step(stmt); }
};

bool SameBytes(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code ec;
    // A size that cannot be read comes back as the largest possible number, so two failures would
    // look equal; ec turns that case into a no.
    if (std::filesystem::file_size(a, ec) != std::filesystem::file_size(b, ec) || ec) return false;
    std::ifstream fa(a, std::ios::binary), fb(b, std::ios::binary);
    // The second range has no end given, so this relies on the size test above.
    return std::equal(std::istreambuf_iterator<char>(fa), std::istreambuf_iterator<char>(),
                      std::istreambuf_iterator<char>(fb));
}

// The result of SQLite's integrity check: "ok", or the first problems it names. The whole
// check, not the quick one: only it compares every index with its table. A store of a few
// kilobytes costs it well under a millisecond (bench/StoreOpenBench.cpp).
std::string IntegrityCheck(sqlite3* db, int* code) {
    *code = SQLITE_OK;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check(3)", -1, &stmt, nullptr) != SQLITE_OK) {
        *code = sqlite3_extended_errcode(db);
        return sqlite3_errmsg(db);
    }
    std::string result;
    int rc = 0;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        // One row per problem, at most three, joined as "first; second". A whole file gives the
        // single row "ok".
        result += (result.empty() ? "" : "; ") + std::string(text ? reinterpret_cast<const char*>(text) : "");
    }
    // A check that breaks off adds its error to whatever was collected, so "ok" followed by an
    // error no longer equals "ok". The message is fetched before the finalize.
    if (rc != SQLITE_DONE) {
        *code = sqlite3_extended_errcode(db);
        result += (result.empty() ? "" : "; ") + std::string(sqlite3_errmsg(db));
    }
    sqlite3_finalize(stmt);
    return result;
}

// A disk too full for the journal or its shared-memory index is no damage to the file.
bool LacksSpace(sqlite3* db, int code) {
    const int sys = db ? sqlite3_system_errno(db) : 0;
    // The low byte of an extended code is its primary code, so the mask catches every kind of
    // SQLITE_FULL. SQLITE_IOERR_SHMSIZE is compared whole, because its low byte is just the
    // general SQLITE_IOERR.
    return (code & 0xff) == SQLITE_FULL || code == SQLITE_IOERR_SHMSIZE || sys == ENOSPC || sys == EDQUOT;
}

// How one try at opening ended.
enum class Verdict { Ok, Damaged, Unusable, NoSpace, Busy };

// The handle is open for Ok and may be open for Damaged, and whoever receives the attempt then has
// to close it or pass it on. With the other verdicts it is null.
struct Attempt {
    sqlite3* db = nullptr;
    Verdict verdict = Verdict::Ok;
    std::string why;
};

Attempt TryOpen(const std::string& file, const std::string& vfs) {
    Attempt a;
    // Ends the attempt without a handle. Lack of space overrides the verdict passed in, and it has
    // to be asked before the close because it reads the system error from the connection. The
    // reason arrives as a string of its own, since SQLite's message does not survive the close.
    auto end = [&a](Verdict verdict, int code, std::string why) {
        a.verdict = LacksSpace(a.db, code) ? Verdict::NoSpace : verdict;
        a.why = std::move(why);
        if (a.db) sqlite3_close(a.db);
        a.db = nullptr;
        return std::move(a);
    };
    int rc = sqlite3_open_v2(file.c_str(), &a.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             vfs.empty() ? nullptr : vfs.c_str());
    // A failed open usually still yields a handle, which carries the message and must be closed;
    // it is null when there was no memory for one.
    if (rc != SQLITE_OK) return end(Verdict::Unusable, rc, a.db ? sqlite3_errmsg(a.db) : "out of memory");
    // From here on plain result codes carry the extended detail too, which is why they are masked
    // with 0xff before being compared with primary codes.
    sqlite3_extended_result_codes(a.db, 1);
    // Waits up to two seconds for a lock held elsewhere before giving up with SQLITE_BUSY.
    sqlite3_busy_timeout(a.db, 2000);
    // Reading the schema is the first thing that touches the file: a file that is not a database
    // fails here, before anything could write to it.
    char* msg = nullptr;
    if (sqlite3_exec(a.db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, &msg) != SQLITE_OK) {
        const int code = sqlite3_extended_errcode(a.db);
        std::string why = msg ? msg : "unreadable";
        sqlite3_free(msg);
        // Corruption alone leads on to salvage. A file that is no database at all reports
        // SQLITE_NOTADB and ends here as Unusable, which Open copies aside but does not rebuild.
        if ((code & 0xff) != SQLITE_CORRUPT) return end(Verdict::Unusable, code, why);
        // A file shorter than its header says (cut off at the end) still reads up to where it
        // ends when SQLite is told not to insist; this connection then only reads, to salvage.
        if (sqlite3_exec(a.db, "PRAGMA writable_schema=ON; SELECT count(*) FROM sqlite_master", nullptr, nullptr,
                         nullptr) != SQLITE_OK)
            return end(Verdict::Damaged, code, why);
        // The handle stays open here, as after a failed integrity check, for SalvageRows to read
        // from.
        a.verdict = Verdict::Damaged;
        a.why = why;
        return a;
    }
    int code = SQLITE_OK;
    std::string check = IntegrityCheck(a.db, &code);
    if (check != "ok") {
        if (LacksSpace(a.db, code)) return end(Verdict::NoSpace, code, check);
        // Another program holding the file is no damage either: nothing is copied or rebuilt.
        if ((code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED) return end(Verdict::Busy, code, check);
        // What the check names is damage; the check itself failing on the file is damage too.
        a.verdict = Verdict::Damaged;
        a.why = "the integrity check failed: " + check;
        return a;  // kept open: the caller reads back what it can
    }
    // Switching to WAL and creating the table write to the file, so this waits until the check has
    // passed. WAL mode is remembered in the file, but synchronous belongs to the connection and
    // must be set at each open.
    const std::string setup =
        std::string(PlantedFault("journal-off") ? "PRAGMA journal_mode=OFF;" : "PRAGMA journal_mode=WAL;") +
        (PlantedFault("sync-off") ? "PRAGMA synchronous=OFF;" : "PRAGMA synchronous=FULL;") +
        "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);";
    if (sqlite3_exec(a.db, setup.c_str(), nullptr, nullptr, &msg) != SQLITE_OK) {
        const int setupCode = sqlite3_extended_errcode(a.db);
        std::string why = msg ? msg : "cannot create the table";
        sqlite3_free(msg);
        return end(Verdict::Unusable, setupCode, why);
    }
    return a;
}

}  // namespace

// Looks for an identical earlier copy first, so repeated starts on the same damaged file do not
// pile up copies. Otherwise it copies the file, then its journal, and syncs both and their
// directory.
std::string SqlitePrefStore::CopyAside(const std::string& file) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // No file means no copy, and callers take the empty path as a failure.
    if (!fs::exists(file, ec)) return "";
    const fs::path dir = fs::path(file).parent_path();
    const std::string prefix = fs::path(file).filename().string() + ".damaged-";
    for (const auto& entry : fs::directory_iterator(dir.empty() ? "." : dir, ec)) {
        const std::string name = entry.path().filename().string();
        // rfind from position 0 tests for the prefix at the start of the name. Copied journals
        // share that prefix and are passed over, because the comparison is with the main file.
        if (name.rfind(prefix, 0) == 0 && name.find("-wal") == std::string::npos && SameBytes(entry.path(), file))
            return entry.path().string();  // kept at an earlier start already
    }
    std::string stamp;
    // Dashes and colons are dropped and a space becomes a dash; Windows does not allow a colon in
    // a file name.
    for (char c : WallClock::Now().ToIsoText())
        if (c != '-' && c != ':') stamp.push_back(c == ' ' ? '-' : c);
    std::string copy = file + ".damaged-" + stamp;
    // A name already taken gets ".2", then ".3" and so on, so an earlier copy with the same stamp
    // is not overwritten.
    for (int n = 2; fs::exists(copy, ec); ++n) copy = file + ".damaged-" + stamp + "." + std::to_string(n);
    if (!fs::copy_file(file, copy, ec)) {
        Log::Error("cannot copy the damaged preference store " + file + " aside: " + ec.message());
        return "";
    }
    // Committed writes may still be in the journal alone. SQLite finds a journal by the database's
    // name plus "-wal", so the copy's journal is named after the copy.
    if (fs::exists(file + "-wal", ec) && fs::file_size(file + "-wal", ec) > 0)
        fs::copy_file(file + "-wal", copy + "-wal", ec);
    // The copy may be all that is left of the player's progress once the file is rebuilt.
    SyncPath(copy);
    if (fs::exists(copy + "-wal", ec)) SyncPath(copy + "-wal");
    // A new file's name is recorded in its directory, which needs a sync of its own for the name
    // to survive a power cut.
    SyncPath(dir.empty() ? "." : dir.string());
    return copy;
}

std::unique_ptr<SqlitePrefStore> SqlitePrefStore::Open(const std::string& file, std::string* error,
                                                       const StoreOpening& how, StoreOpened* opened) {
    // Cleared first, so nothing from an earlier open is left in it when this one fails.
    if (opened) *opened = {};
    auto fail = [&](const std::string& what, bool copyAside) {
        if (error) *error = "cannot open the preference store " + file + ": " + what;
        if (!copyAside) return std::unique_ptr<SqlitePrefStore>();
        // Whatever is in the file may be the player's progress: keep a copy before anyone (a
        // later version, the player deleting it) writes there.
        std::string copy = CopyAside(file);
        if (!copy.empty() && error) *error += " (a copy is kept as " + copy + ")";
        return std::unique_ptr<SqlitePrefStore>();
    };
    Attempt a = TryOpen(file, how.vfs);
    // The store takes over the handle and closes it in its destructor. The constructor is private,
    // hence the plain new.
    if (a.verdict == Verdict::Ok) return std::unique_ptr<SqlitePrefStore>(new SqlitePrefStore(a.db, file));
    if (a.verdict == Verdict::NoSpace) {
        if (opened) opened->noSpace = true;
        return fail("the disk is full (" + a.why + "); nothing was changed", false);
    }
    if (a.verdict == Verdict::Busy) return fail("another program holds the file (" + a.why + ")", false);
    if (a.verdict == Verdict::Unusable) return fail(a.why, true);

    // Damaged: nothing is rebuilt before the file and its journal are safe aside.
    const std::string damage = a.why;
    // If the attempt left its handle open, the copy has to come before the close: the last
    // connection to close normally folds the journal into the file and deletes it.
    const std::string copy = CopyAside(file);
    if (copy.empty()) {
        sqlite3_close(a.db);
        return fail(damage + "; it could not be copied aside, so it is left as it is", false);
    }
    // Without a handle there is nothing to read from; the empty rows then fail the vital test
    // below and the open ends there.
    SalvagedRows rows = a.db ? SalvageRows(a.db) : SalvagedRows{};
    // Closed before the rebuild, which puts another file in this one's place.
    if (a.db) sqlite3_close(a.db);
    for (const std::string& note : rows.notes) Log::Warning("preference store " + file + ": " + note);
    // With no vital keys named, a single row is enough. With "save" named, rows "volume" and
    // "language" do not count, but one row "save" among them does. Without a vital row the open
    // fails and no rebuild is tried.
    bool vital = how.vitalKeys.empty() && !rows.entries.empty();
    for (const auto& entry : rows.entries)
        for (const std::string& key : how.vitalKeys) vital = vital || entry.first == key;
    const std::string kept = " (a copy is kept as " + copy + ")";
    if (!vital) {
        if (error)
            *error = "cannot open the preference store " + file + ": " + damage +
                     "; nothing whole could be read back from it" + kept;
        return nullptr;
    }
    std::string rebuildError;
    if (!RebuildStore(file, rows.entries, &rebuildError)) {
        if (error)
            *error = "cannot open the preference store " + file + ": " + damage + "; rebuilding it failed (" +
                     rebuildError + ")" + kept;
        return nullptr;
    }
    // The rebuilt file goes through the same checks and setup as any other, and is not accepted if
    // it fails them.
    Attempt again = TryOpen(file, how.vfs);
    if (again.verdict != Verdict::Ok) {
        if (again.db) sqlite3_close(again.db);
        if (error) *error = "cannot open the rebuilt preference store " + file + ": " + again.why + kept;
        return nullptr;
    }
    const std::string report = "the store was damaged (" + damage + "); " + std::to_string(rows.entries.size()) +
                               (rows.entries.size() == 1 ? " entry was" : " entries were") +
                               " read back into a rebuilt store; the damaged file is kept as " + copy;
    Log::Warning("preference store " + file + ": " + report);
    // This counts as a success: the caller gets a store and learns of the damage from here, while
    // error is not set.
    if (opened) opened->recovered = report;
    return std::unique_ptr<SqlitePrefStore>(new SqlitePrefStore(again.db, file));
}

// The methods keep their statements in locals that finalize themselves, so none is left over to
// make the close refuse.
SqlitePrefStore::~SqlitePrefStore() { sqlite3_close(db_); }

// SQLite's message describes the latest call on the connection, so this has to run before a
// ROLLBACK or any other statement.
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

// A failed read also gives false here; Read tells it apart from an absent key.
bool SqlitePrefStore::HasKey(const std::string& key) const { return GetString(key).has_value(); }

PrefRead SqlitePrefStore::Read(const std::string& key) const {
    // Keeps the message and code before anything else can change them. Corruption sets damaged_
    // for the life of this object, while other failures, such as a lock, leave writing possible.
    auto failed = [this, &key]() {
        std::string why = sqlite3_errmsg(db_);
        int code = sqlite3_errcode(db_);
        if ((code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB) damaged_ = true;
        Log::Error("preference store " + file_ + ": cannot read \"" + key + "\": " + why);
        return PrefRead{PrefRead::Status::Failed, why};
    };
    Statement s(db_, "SELECT value FROM prefs WHERE key = ?1");
    if (!s.Ok()) return failed();
    s.Bind(1, key);
    int rc = s.Step();
    // No row came back, so the default PrefRead says Absent.
    if (rc == SQLITE_DONE) return {};
    if (rc != SQLITE_ROW) return failed();
    const unsigned char* text = sqlite3_column_text(s.stmt, 0);
    // The length is asked for after the text, so it counts the bytes of the text form just
    // fetched. Using it keeps a value with zero bytes inside whole.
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
    // Takes the write lock at once, so a lock held by another program shows up here, before a row
    // has been touched.
    if (!Exec("BEGIN IMMEDIATE")) return false;
    for (auto& [key, value] : entries) {
        // The upsert replaces the value of a key already there. If a key occurs twice in entries
        // the later one wins: "a" as "1", then "a" as "2", leaves "2".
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
    // Told after the commit, so a listener that copies the file finds the new values committed.
    Written();
    return true;
}

bool SqlitePrefStore::DeleteKey(const std::string& key) {
    if (damaged_) return false;
    Statement s(db_, "DELETE FROM prefs WHERE key = ?1");
    if (!s.Ok()) return false;
    s.Bind(1, key);
    // Outside BEGIN a statement is its own transaction, so reaching SQLITE_DONE means it is
    // committed. An absent key ends the same way: true is returned and the listener is told.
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
    // Calling an empty std::function would throw, so no listener means no call.
    if (WrittenListener()) WrittenListener()();
}

std::vector<std::string> SqlitePrefStore::Keys() const {
    std::vector<std::string> keys;
    // Sorted by bytes under SQLite's default collation, so "Z" comes before "a".
    Statement s(db_, "SELECT key FROM prefs ORDER BY key");
    if (!s.Ok()) return keys;
    while (s.Step() == SQLITE_ROW) keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s.stmt, 0)));
    return keys;
}

}  // namespace engine
