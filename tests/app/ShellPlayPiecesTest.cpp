// Pieces of the shell play mode: the gold rate over its window, the status line, and --fresh
// keeping an existing store (with its journal) aside under a name that never overwrites.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/runner/FreshStore.h"
#include "app/runner/PlayStatus.h"
#include "engine/prefs/SqlitePrefStore.h"
#include "game/tables/CTBLInfo.h"
#include "tests/support/TestWorld.h"

namespace app {
namespace {
namespace fs = std::filesystem;

TEST(GoldRateMeterTest, RateIsTheGainOverTheLastTenSeconds) {
    GoldRateMeter meter;
    EXPECT_EQ(meter.PerSecond(), 0.0);
    for (int t = 0; t <= 30; ++t) meter.Sample(t, mpz_class(t < 20 ? 10 * t : 200 + 100 * (t - 20)));
    EXPECT_NEAR(meter.PerSecond(), 100.0, 1e-9) << "the slow start has left the window";
}

TEST(PlayStatusTest, LineShowsLevelGoldWithUnitsRateAndStone) {
    testing_support::TestWorld world;
    game::CTBLInfo::Instance().Init();  // the unit names come from the shipped tables
    PlayStatus status{12, mpz_class("1234567"), 45.4, 3};
    EXPECT_EQ(status.Line(), "等级 12 · 金币 123.5万 · 每秒 +45 · 钻石 3");
}

TEST(FreshStoreTest, KeepsTheStoreAndItsJournalUnderANewDatedName) {
    // Two build trees may run their tests at once.
    const fs::path dir = fs::temp_directory_path() / ("hc-fresh-store-test-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string store = (dir / "prefs.sqlite").string();
    const auto now = *engine::DateTime::ParseIsoText("2026-01-02 03:04:05");
    EXPECT_FALSE(KeepStoreAside(store, now, nullptr)) << "no store, nothing to keep";

    for (int round = 0; round < 2; ++round) {
        std::ofstream(store) << "store " << round;
        std::ofstream(store + "-wal") << "journal " << round;
        std::string error;
        auto kept = KeepStoreAside(store, now, &error);
        ASSERT_TRUE(kept) << error;
        const std::string wanted =
            (dir / (round == 0 ? "prefs.kept-20260102-030405.sqlite" : "prefs.kept-20260102-030405.2.sqlite")).string();
        EXPECT_EQ(*kept, wanted);
        EXPECT_FALSE(fs::exists(store));
        std::ifstream journal(*kept + "-wal");
        std::string word;
        int n = -1;
        journal >> word >> n;
        EXPECT_EQ(n, round) << "the journal went with its store";
    }
    fs::remove_all(dir);
}

// A store whose last saves are still in its journal (the game was killed) is kept aside whole:
// the kept file alone holds them, so a kill during the move or a copy of the file loses none.
TEST(FreshStoreTest, AStoreWithItsJournalIsKeptAsOneWholeFile) {
    const fs::path dir = fs::temp_directory_path() / ("hc-fresh-wal-test-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string store = (dir / "prefs.sqlite").string();
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::string error;
        auto prefs = engine::SqlitePrefStore::Open(store, &error);
        if (!prefs || !prefs->SetString("PlayerDataInfo", "{\"Gold\":\"77\"}")) ::_exit(2);
        ::raise(SIGKILL);  // no close: the save is in the journal only
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(fs::exists(store + "-wal"));
    std::string error;
    auto kept = KeepStoreAside(store, *engine::DateTime::ParseIsoText("2026-01-02 03:04:05"), &error);
    ASSERT_TRUE(kept) << error;
    EXPECT_FALSE(fs::exists(store));
    EXPECT_FALSE(fs::exists(store + "-wal"));
    const std::string alone = (dir / "copy.sqlite").string();
    fs::copy_file(*kept, alone);
    auto reopened = engine::SqlitePrefStore::Open(alone, &error);
    ASSERT_TRUE(reopened) << error;
    EXPECT_EQ(reopened->GetString("PlayerDataInfo").value_or(""), "{\"Gold\":\"77\"}");
    reopened.reset();
    fs::remove_all(dir);
}

}  // namespace
}  // namespace app
