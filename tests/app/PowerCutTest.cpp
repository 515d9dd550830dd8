// Power cuts under a scripted session of saves: at every sync point and at every write of the
// session the power is cut (the unsynced writes lost, a random subset of them kept, or one of
// them torn), then the game opens what is left as it would at the next start. It must find the
// last save that had completed, the one in flight, or the one before the last (its backup),
// never an older one and never a new player.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "app/runner/GameStore.h"
#include "game/player/PlayerData.h"
#include "game/player/SaveRecordReader.h"
#include "tests/game/player/PlayerTestWorld.h"
#include "tests/support/PowerCutVfs.h"

namespace game {
namespace {

namespace fs = std::filesystem;
namespace pc = ::test::powercut;

constexpr int kGoldBase = 10000;  // save n holds kGoldBase + n gold; a new player holds far less

struct Tally {
    int points = 0, last = 0, inFlight = 0, before = 0, older = 0, newPlayers = 0, unplayable = 0, unsaveable = 0;
    int backupsAmiss = 0;  // a record found beside a backup that is not the save before it
};

class PowerCutTest : public test::PlayerTestWorld {
protected:
    void SetUp() override {
        PlayerTestWorld::SetUp();
        dir = fs::temp_directory_path() / ("hc_powercut_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = (dir / "prefs.sqlite").string();
    }
    void TearDown() override {
        engine::Prefs::Install(std::make_unique<engine::MemoryPrefStore>());
        fs::remove_all(dir);
    }

    // Plays `rounds` starts of `saves` saves each, the store closed after each start, on the
    // power-cut VFS; returns the number of the last save that completed.
    int Session(int rounds, int saves) {
        int completed = 0;
        engine::StoreOpening how;
        how.vfs = pc::kVfsName;
        how.vitalKeys = {PlayerData::DATA_PLAYERINFO, PlayerData::DATA_PLAYERINFO_BACKUP};
        for (int r = 0; r < rounds && !pc::Cut(); ++r) {
            std::string error;
            auto store = engine::SqlitePrefStore::Open(file, &error, how);
            if (!store) break;
            engine::Prefs::Install(std::move(store));
            SingletonRegistry::ResetAll();
            PlayerData& p = PlayerData::Instance();
            p.InitPlayerData();
            for (int i = 1; i <= saves && p.Loaded(); ++i) {
                const int n = r * saves + i;
                p.SetGold(kGoldBase + n);
                if (!p.SavePlayerData()) break;
                completed = n;
            }
            engine::Prefs::Close();
        }
        return completed;
    }

    // The next start after the cut, on the real VFS, judged against what had completed.
    void Judge(int completed, Tally& tally, const std::string& what) {
        ++tally.points;
        std::string error;
        engine::StoreOpened opened;
        auto store = app::OpenGameStore(file, &error, &opened);
        if (!store) {
            ++tally.unplayable;
            ADD_FAILURE() << what << ": the store cannot be opened: " << error;
            return;
        }
        engine::Prefs::Install(std::move(store));
        SingletonRegistry::ResetAll();
        PlayerData& p = PlayerData::Instance();
        p.InitPlayerData();
        const long found = p.Gold() >= kGoldBase ? p.Gold().get_si() - kGoldBase : 0;
        if (found == completed || (completed == 0 && found == 0))
            ++tally.last;
        else if (found == completed + 1)
            ++tally.inFlight;
        else if (found == completed - 1 && found > 0)
            ++tally.before;
        else if (found == 0)
            ++tally.newPlayers;
        else
            ++tally.older;
        EXPECT_TRUE(found >= completed - 1 && found <= completed + 1 && (found > 0 || completed == 0))
            << what << ": save " << completed << " had completed, the next start found "
            << (found ? "save " + std::to_string(found) : std::string("a new player"));
        // The backup beside it is the save before it, written in the same transaction.
        if (found >= 2) {
            PlayerInfo backup;
            SaveRecordReader::Read(engine::Prefs::Get().GetString(PlayerData::DATA_PLAYERINFO_BACKUP).value_or(""),
                                   backup);
            if (backup.Gold != std::to_string(kGoldBase + found - 1)) {
                ++tally.backupsAmiss;
                ADD_FAILURE() << what << ": save " << found << " stands beside the backup of gold " << backup.Gold;
            }
        }
        p.SetGold(kGoldBase + 999);
        if (!p.SavePlayerData()) {
            ++tally.unsaveable;
            ADD_FAILURE() << what << ": the store found is not saveable";
        }
        engine::Prefs::Install(std::make_unique<engine::MemoryPrefStore>());
    }

    void Clear() {
        for (const auto& entry : fs::directory_iterator(dir)) fs::remove_all(entry.path());
    }

    // Every sync point and every write of the session, each with every kind of loss.
    Tally Sweep(int rounds, int saves, int seeds) {
        pc::Reset();
        Clear();
        Session(rounds, saves);
        const int syncs = pc::Syncs(), writes = pc::Writes();
        Tally tally;
        for (int atWrite = 0; atWrite <= 1; ++atWrite)
            for (int n = 1; n <= (atWrite ? writes : syncs); ++n)
                for (pc::Loss loss : {pc::Loss::Unsynced, pc::Loss::Subset, pc::Loss::Torn})
                    for (int seed = 1; seed <= (loss == pc::Loss::Unsynced ? 1 : seeds); ++seed) {
                        Clear();
                        pc::Reset();
                        pc::Arm(atWrite ? 0 : n, atWrite ? n : 0);
                        const int completed = Session(rounds, saves);
                        pc::Restore(loss, static_cast<uint32_t>(n * 7919 + seed));
                        Judge(completed, tally,
                              std::string(atWrite ? "write " : "sync ") + std::to_string(n) + " loss " +
                                  std::to_string(static_cast<int>(loss)) + " seed " + std::to_string(seed));
                    }
        std::cout << "power cut: " << syncs << " syncs and " << writes << " writes in the session, " << tally.points
                  << " points tried: " << tally.last << " found the last completed save, " << tally.inFlight
                  << " the one in flight, " << tally.before << " the one before the last; " << tally.older << " older, "
                  << tally.newPlayers << " new players, " << tally.unplayable << " unplayable, " << tally.unsaveable
                  << " unsaveable, " << tally.backupsAmiss << " beside a backup not the save before it\n";
        return tally;
    }

    fs::path dir;
    std::string file;
};

TEST_F(PowerCutTest, EverySyncPointAndWriteOfASessionLeavesTheLastSaveOrTheOneBefore) {
    // The long form: HC_POWERCUT_ROUNDS starts of HC_POWERCUT_SAVES saves, HC_POWERCUT_SEEDS
    // random losses per point.
    auto setting = [](const char* name, int fallback) {
        const char* text = std::getenv(name);
        return text ? std::atoi(text) : fallback;
    };
    Tally tally =
        Sweep(setting("HC_POWERCUT_ROUNDS", 2), setting("HC_POWERCUT_SAVES", 3), setting("HC_POWERCUT_SEEDS", 1));
    EXPECT_GT(tally.points, 0);
    EXPECT_EQ(tally.older, 0);
    EXPECT_EQ(tally.newPlayers, 0);
    EXPECT_EQ(tally.unplayable, 0);
    EXPECT_EQ(tally.backupsAmiss, 0);
}

}  // namespace
}  // namespace game
