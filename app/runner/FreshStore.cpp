/*
 * Moves an existing store out of the way by renaming it within its own folder, so its content is
 * never copied.
 */
#include "app/runner/FreshStore.h"

#include <filesystem>
#include <system_error>

namespace app {
namespace fs = std::filesystem;

std::optional<std::string> KeepStoreAside(const std::string& storeFile, engine::DateTime now, std::string* error) {
    std::error_code ec;
    const fs::path store(storeFile);
    if (!fs::exists(store, ec)) return std::nullopt;

    std::string date;
    // "2026-01-05 09:00:00" becomes "20260105-090000".
    for (char c : now.ToIsoText())
        if (c != '-' && c != ':') date.push_back(c == ' ' ? '-' : c);
    const fs::path stem = store.parent_path() / store.stem();
    fs::path kept = stem.string() + ".kept-" + date + store.extension().string();
    // A second store kept in the same second gets ".2" before its extension, then ".3", so no kept
    // one is overwritten.
    for (int n = 2; fs::exists(kept, ec); ++n)
        kept = stem.string() + ".kept-" + date + "." + std::to_string(n) + store.extension().string();

    // The database goes first: if this fails, its journals have not moved either.
    fs::rename(store, kept, ec);
    if (ec) {
        if (error) *error = "cannot keep the store " + storeFile + " aside as " + kept.string() + ": " + ec.message();
        return std::nullopt;
    }
    // SQLite's journal belongs with its database: a store without its WAL may miss the last saves.
    for (const char* suffix : {"-wal", "-shm"}) {
        const fs::path side = store.string() + suffix;
        if (fs::exists(side, ec)) fs::rename(side, kept.string() + suffix, ec);
    }
    return kept.string();
}

}  // namespace app
