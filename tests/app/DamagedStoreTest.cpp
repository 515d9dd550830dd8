// The game's start on a store file damaged in each of the ways a crash or a disk leaves one: the
// record that was there (or its backup, one save older) is played from a rebuilt store and the
// player is told, or the player is told and nothing is written. A full disk is no damage.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/runner/GameStore.h"
#include "game/player/PlayerData.h"
#include "tests/game/player/PlayerTestWorld.h"
#include "tests/support/PowerCutVfs.h"

namespace game {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Rows the file's table holds for `key`, counted without the index.
int RowsFor(const std::string& file, const std::string& key) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs NOT INDEXED WHERE key = ?1", -1, &stmt, nullptr);
    sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    const int rows = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : -1;
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rows;
}

// What the player must get back from a damaged file: the last save itself, it or its backup (one
// save older), or either that or a clear "cannot be read" with nothing written.
enum Want { Either, RecordOrBackup, Record };

class DamagedStoreTest : public test::PlayerTestWorld {
protected:
    void SetUp() override {
        PlayerTestWorld::SetUp();
        dir = fs::temp_directory_path() / ("hc_damaged_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = (dir / "prefs.sqlite").string();
    }
    void TearDown() override {
        engine::Prefs::Install(std::make_unique<engine::MemoryPrefStore>());
        fs::remove_all(dir);
    }

    // Starts the game's player on the data folder's store as GameHost does.
    PlayerData& Start() {
        std::string error;
        engine::StoreOpened opened;
        auto store = app::OpenGameStore(file, &error, &opened);
        if (store) {
            engine::Prefs::Install(std::move(store));
            engine::Prefs::SetRecovered(opened.recovered);
        } else {
            engine::Prefs::Install(std::make_unique<engine::MemoryPrefStore>());
            engine::Prefs::SetProblem(error, opened.noSpace);
        }
        SingletonRegistry::ResetAll();
        PlayerData::Instance().InitPlayerData();
        return PlayerData::Instance();
    }

    // A played store: two saves (the second's backup is the first), settings beside them.
    void Played() {
        PlayerData& p = Start();
        p.SetGold(1111);
        ASSERT_TRUE(p.SavePlayerData());
        p.SetGold(2222);
        p.Data().listPassLevel.assign(200, 100101);  // a record of a real size, over a page
        ASSERT_TRUE(p.SavePlayerData());
        ASSERT_TRUE(engine::Prefs::Get().SetString("PlayerSettings", "{\"music\":40}"));
        engine::Prefs::Install(std::make_unique<engine::MemoryPrefStore>());  // closes the file
        ASSERT_FALSE(fs::exists(file + "-wal"));
    }

    fs::path dir;
    std::string file;
};

TEST_F(DamagedStoreTest, EachKindOfDamageGivesBackTheRecordOrTellsAndWritesNothing) {
    Played();
    const std::string good = ReadBytes(file);
    const struct {
        const char* what;
        void (*damage)(std::string&);
        Want want;
    } cases[] = {
        {"index out of step with its table",
         [](std::string& b) {
             for (size_t at = b.find("PlayerDataInfo"); at != std::string::npos; at = b.find("PlayerDataInfo", at + 1))
                 if (b[at + 14] != '{') b[at] = 'Q';
         },
         Record},
        {"a page torn at the end", [](std::string& b) { std::fill(b.end() - 2048, b.end(), '\0'); }, RecordOrBackup},
        {"a truncated file", [](std::string& b) { b.resize(b.size() - 4096); }, RecordOrBackup},
        {"a file cut in half", [](std::string& b) { b.resize(b.size() / 2); }, Either},
    };
    for (const auto& c : cases) {
        for (const auto& entry : fs::directory_iterator(dir)) fs::remove(entry.path());
        std::string bytes = good;
        c.damage(bytes);
        ASSERT_NE(bytes, good) << c.what;
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;

        PlayerData& p = Start();
        if (p.StoreProblem().empty()) {
            EXPECT_FALSE(p.StoreRebuilt().empty()) << c.what << ": the player is told";
            const long gold = p.Gold().get_si();
            EXPECT_TRUE(gold == 2222 || (c.want != Record && gold == 1111)) << c.what << ": gold " << gold;
            ASSERT_TRUE(p.SavePlayerData()) << c.what;
            engine::Prefs::Install(std::make_unique<engine::MemoryPrefStore>());
            EXPECT_EQ(RowsFor(file, PlayerData::DATA_PLAYERINFO), 1) << c.what;
            EXPECT_TRUE(Start().StoreRebuilt().empty()) << c.what << ": whole again";
            EXPECT_EQ(PlayerData::Instance().Gold().get_si(), gold) << c.what;
        } else {
            EXPECT_EQ(c.want, Either) << c.what << ": " << p.StoreProblem();
            EXPECT_FALSE(p.SavePlayerData()) << c.what;
            EXPECT_EQ(ReadBytes(file), bytes) << c.what << ": nothing is overwritten";
        }
        engine::Prefs::Install(std::make_unique<engine::MemoryPrefStore>());
        int copies = 0;
        for (const auto& entry : fs::directory_iterator(dir))
            copies += entry.path().filename().string().find(".damaged-") != std::string::npos &&
                      entry.path().filename().string().find("-wal") == std::string::npos;
        EXPECT_EQ(copies, 1) << c.what << ": the damaged file is kept aside";
    }
}

TEST_F(DamagedStoreTest, AFullDiskIsToldAsSuchAndTheStoreIsLeftForTheNextStart) {
    Played();
    const std::string good = ReadBytes(file);
    ::test::powercut::Reset();
    ::test::powercut::SetDiskFull(true);
    std::string error;
    engine::StoreOpened opened;
    engine::StoreOpening how;
    how.vfs = ::test::powercut::kVfsName;
    EXPECT_FALSE(engine::SqlitePrefStore::Open(file, &error, how, &opened));
    EXPECT_TRUE(opened.noSpace) << error;
    EXPECT_NE(error.find("disk is full"), std::string::npos) << error;
    ::test::powercut::Reset();
    EXPECT_EQ(ReadBytes(file), good);
    for (const auto& entry : fs::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename().string().find(".damaged-"), std::string::npos) << entry.path();
    // Space again: the same store opens whole, with the record in it.
    EXPECT_EQ(Start().Gold().get_si(), 2222);
    EXPECT_TRUE(PlayerData::Instance().StoreRebuilt().empty());
}

}  // namespace
}  // namespace game
