// Opening the preference store at start-up: the whole integrity check (every index compared
// with its table) against the quick check it replaced, on a store of a played game's size (the
// record and its backup of a few kilobytes each, the settings, the statistics, a few records
// kept aside). Goal: the check adds under 1 ms to a start.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/SqlitePrefStore.h"

namespace {

const std::string& PlayedStore() {
    static const std::string file = [] {
        engine::Log::SetEcho(false);
        const auto dir = std::filesystem::temp_directory_path() / ("hc_store_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        const std::string path = (dir / "prefs.sqlite").string();
        std::string error;
        auto store = engine::SqlitePrefStore::Open(path, &error);
        std::string record = "{\"Gold\":\"" + std::string(300, '7') + "\",\"listPassLevel\":[";
        for (int i = 0; i < 400; ++i) record += (i ? "," : "") + std::to_string(100101 + i);
        record += "]}";
        store->SetStrings({{"PlayerDataInfo", record}, {"PlayerDataInfo.Backup", record}});
        store->SetString("PlayerSettings", "{\"music\":80,\"effects\":80,\"battery\":false}");
        store->SetString("PlayerStats", std::string(600, 's'));
        for (int i = 0; i < 4; ++i) store->SetString("PlayerDataInfo.Damaged.2026010" + std::to_string(i), record);
        return path;
    }();
    return file;
}

void Check(benchmark::State& state, const char* pragma) {
    const std::string& file = PlayedStore();
    for (auto _ : state) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_exec(db, pragma, nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
}

// Opening and reading the schema alone, which every open does: the checks' cost is beyond it.
void BM_StoreSchemaRead(benchmark::State& state) { Check(state, "SELECT count(*) FROM sqlite_master"); }
void BM_StoreQuickCheck(benchmark::State& state) { Check(state, "PRAGMA quick_check(3)"); }
void BM_StoreIntegrityCheck(benchmark::State& state) { Check(state, "PRAGMA integrity_check(3)"); }

void BM_StoreOpen(benchmark::State& state) {
    const std::string& file = PlayedStore();
    for (auto _ : state) {
        std::string error;
        benchmark::DoNotOptimize(engine::SqlitePrefStore::Open(file, &error));
    }
}

BENCHMARK(BM_StoreSchemaRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StoreQuickCheck)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StoreIntegrityCheck)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StoreOpen)->Unit(benchmark::kMicrosecond);

}  // namespace
