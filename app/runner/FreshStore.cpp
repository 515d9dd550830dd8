#include "app/runner/FreshStore.h"

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/prefs/StoreSalvage.h"

namespace app {
namespace fs = std::filesystem;

std::optional<std::string> KeepStoreAside(const std::string& storeFile, engine::DateTime now, std::string* error) {
    std::error_code ec;
    const fs::path store(storeFile);
    if (!fs::exists(store, ec)) return std::nullopt;

    std::string date;
    for (char c : now.ToIsoText())
        if (c != '-' && c != ':') date.push_back(c == ' ' ? '-' : c);
    const fs::path stem = store.parent_path() / store.stem();
    fs::path kept = stem.string() + ".kept-" + date + store.extension().string();
    for (int n = 2; fs::exists(kept, ec); ++n)
        kept = stem.string() + ".kept-" + date + "." + std::to_string(n) + store.extension().string();

    // The journal goes into the file first (the last connection to close checkpoints it and
    // removes it), so that one rename moves the whole store.
    // Only a file that is a database is opened for that: SQLite must not touch anything else.
    char header[16] = {};
    std::ifstream(storeFile, std::ios::binary).read(header, sizeof header);
    if (std::string(header, sizeof header) == std::string("SQLite format 3\0", 16)) {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(storeFile.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
            sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    // A journal still there moves before its database and the folder is synced after: cut
    // between the two, the store is only older, never joined to a journal not its own.
    for (const char* suffix : {"-wal", "-shm"}) {
        const fs::path side = store.string() + suffix;
        if (fs::exists(side, ec)) fs::rename(side, kept.string() + suffix, ec);
        if (ec) {
            if (error) *error = "cannot keep " + side.string() + " aside: " + ec.message();
            return std::nullopt;
        }
    }
    fs::rename(store, kept, ec);
    if (ec) {
        if (error) *error = "cannot keep the store " + storeFile + " aside as " + kept.string() + ": " + ec.message();
        return std::nullopt;
    }
    const fs::path dir = store.parent_path();
    engine::SyncPath(dir.empty() ? "." : dir.string());
    return kept.string();
}

}  // namespace app
