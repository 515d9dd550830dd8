#pragma once
// Getting a damaged preference store's entries back: the rows are read by walking the table
// itself, from both ends (an index that is out of step with its table, or a torn page in the
// middle, then costs nothing or only the rows on that page), and written whole into a new file
// that replaces the damaged one in one rename. The damaged file is copied aside by the caller
// before anything here writes.
#include <string>
#include <utility>
#include <vector>

struct sqlite3;

namespace engine {

struct SalvagedRows {
    std::vector<std::pair<std::string, std::string>> entries;  // key, value; one row per key
    std::vector<std::string> notes;                            // what the walk met, for the log
};

// Every row of the `prefs` table that can still be read, without trusting its index. A key held
// by more than one row keeps the latest row; the older ones stay under "KEY.Duplicate.ROWID".
SalvagedRows SalvageRows(sqlite3* db);

// Writes `entries` into a new store beside `file` and puts it in `file`'s place (its journal
// files removed first, the folder synced); false with `error` set when any step failed, the
// damaged file then still in place.
bool RebuildStore(const std::string& file, const std::vector<std::pair<std::string, std::string>>& entries,
                  std::string* error);

// fsync of a file or a folder; false when it could not be opened or synced.
bool SyncPath(const std::string& path);

}  // namespace engine
