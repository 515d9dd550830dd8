#include "engine/prefs/SqlitePrefStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

class SqlitePrefStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name keep tests that run at the same time apart; clearing first
        // removes what an earlier run with the same id left behind.
        dir = fs::temp_directory_path() / ("hc_prefs_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = (dir / "prefs.db").string();
    }
    void TearDown() override { fs::remove_all(dir); }
    // Binary mode keeps the bytes exact for comparison; a file that cannot be opened reads as an
    // empty string.
    static std::string ReadBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    fs::path dir;
    std::string file;
};

TEST_F(SqlitePrefStoreTest, AWriteThatReturnedSurvivesSigkill) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child writes and dies at once: no destructor, no close, no flush of its own.
        std::string error;
        auto store = SqlitePrefStore::Open(file, &error);
        // Leaving by _exit keeps the forked copy from returning into the test runner; codes 2, 3
        // and 4 tell the parent whether the open, the write or the kill failed.
        if (!store) ::_exit(2);
        if (!store->SetStrings({{"PlayerDataInfo", "{\"Gold\":\"123\"}"}, {"PlayerDataInfo.Backup", "{}"}})) ::_exit(3);
        ::raise(SIGKILL);
        ::_exit(4);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exit code " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), SIGKILL);

    std::string error;
    auto store = SqlitePrefStore::Open(file, &error);
    ASSERT_TRUE(store) << error;
    EXPECT_EQ(store->GetString("PlayerDataInfo").value_or(""), "{\"Gold\":\"123\"}");
    EXPECT_EQ(store->GetString("PlayerDataInfo.Backup").value_or(""), "{}");
}

TEST_F(SqlitePrefStoreTest, ClosingLeavesTheWholeSaveInTheOneFile) {
    // A game that ends without its clean-up closes the store first: a player who copies the
    // store file alone (a backup, another machine) must have every write in it.
    std::string error;
    auto store = SqlitePrefStore::Open(file, &error);
    ASSERT_TRUE(store) << error;
    ASSERT_TRUE(store->SetString("PlayerDataInfo", "{\"Gold\":\"456\"}"));
    Prefs::Install(std::move(store));
    ASSERT_TRUE(fs::exists(file + "-wal")) << "the store writes ahead, so the close has work to do";
    Prefs::Close();
    EXPECT_FALSE(fs::exists(file + "-wal"));
    Prefs::Get().SetString("late", "x");

    const std::string copy = (dir / "copy.db").string();
    // Only the main file is copied, so a write left in the log would be missing from the copy.
    fs::copy_file(file, copy);
    auto reopened = SqlitePrefStore::Open(copy, &error);
    ASSERT_TRUE(reopened) << error;
    EXPECT_EQ(reopened->GetString("PlayerDataInfo").value_or(""), "{\"Gold\":\"456\"}");
    EXPECT_FALSE(reopened->HasKey("late")) << "nothing written after the close reaches the file";
}

TEST_F(SqlitePrefStoreTest, TheWrittenListenerHearsOfEachWriteOnceItIsCommitted) {
    // The page copies the store to the browser's storage when told: by then another reader of
    // the file must find the write, and every kind of write must tell.
    std::string error;
    auto store = SqlitePrefStore::Open(file, &error);
    ASSERT_TRUE(store) << error;
    std::vector<std::string> seen;
    SqlitePrefStore::SetWrittenListener([&] {
        auto reader = SqlitePrefStore::Open(file, nullptr);
        ASSERT_TRUE(reader);
        std::string keys;
        for (const std::string& key : reader->Keys()) keys += key + "=" + reader->GetString(key).value_or("?") + ";";
        seen.push_back(keys);
    });
    ASSERT_TRUE(store->SetString("a", "1"));
    ASSERT_TRUE(store->SetStrings({{"a", "2"}, {"b", "3"}}));
    ASSERT_TRUE(store->DeleteKey("a"));
    ASSERT_TRUE(store->DeleteAll());
    SqlitePrefStore::SetWrittenListener(nullptr);
    ASSERT_TRUE(store->SetString("c", "4"));
    EXPECT_EQ(seen, (std::vector<std::string>{"a=1;", "a=2;b=3;", "b=3;", ""}));
}

TEST_F(SqlitePrefStoreTest, AFileThatIsNotADatabaseIsReportedAndLeftUntouched) {
    std::string bytes;
    for (int i = 0; i < 200; ++i) bytes += "this is a player's notes file, not a database " + std::to_string(i) + "\n";
    // Appended as a character because a string literal holding only a zero byte would append
    // nothing.
    bytes.push_back('\0');
    bytes += "\x01\x02\xff";
    std::ofstream(file, std::ios::binary) << bytes;
    auto before = fs::last_write_time(file);

    std::string error;
    auto store = SqlitePrefStore::Open(file, &error);
    EXPECT_FALSE(store);
    EXPECT_NE(error.find(file), std::string::npos) << error;
    EXPECT_EQ(ReadBytes(file), bytes);
    EXPECT_EQ(fs::last_write_time(file), before);
    EXPECT_FALSE(fs::exists(file + "-wal"));
    EXPECT_FALSE(fs::exists(file + "-journal"));
}

// Damaged pages of a real store: the check at open finds them (rather than a read of the record
// coming back as "no such key"), the file is copied aside once, and what its table still holds
// is rebuilt into a whole store; when the key that matters cannot be read back, nothing is
// written and the file stays as it was.
TEST_F(SqlitePrefStoreTest, ADamagedStoreIsCopiedAsideOnceAndRebuiltFromWhatCanBeRead) {
    {
        std::string error;
        auto store = SqlitePrefStore::Open(file, &error);
        ASSERT_TRUE(store) << error;
        for (int i = 0; i < 300; ++i) ASSERT_TRUE(store->SetString("key" + std::to_string(i), std::string(100, 'v')));
        ASSERT_TRUE(store->SetString("PlayerDataInfo", "{\"Gold\":\"5\"}"));
    }
    ASSERT_FALSE(fs::exists(file + "-wal"));  // closed cleanly: everything is in the main file
    const struct {
        const char* what;
        void (*damage)(std::string&);
        bool mustRecover;
    } cases[] = {
        {"its second half lost", [](std::string& b) { b.resize(b.size() / 2); }, false},
        {"the last page zeroed", [](std::string& b) { std::fill(b.end() - 4096, b.end(), '\0'); }, false},
        {"a zeroed page", [](std::string& b) { std::fill(b.begin() + 4096, b.begin() + 8192, '\0'); }, false},
        {"a page of noise",
         [](std::string& b) {
             for (size_t i = 2 * 4096; i < 3 * 4096; ++i) b[i] = static_cast<char>(i * 7919 % 251);
         },
         false},
        // The index entry of the key no longer matches its row: a lookup finds nothing.
        {"the key's index entry changed",
         [](std::string& b) {
             for (size_t at = b.find("PlayerDataInfo"); at != std::string::npos; at = b.find("PlayerDataInfo", at + 1))
                 if (b[at + 14] != '{') b[at] = 'Q';
         },
         true},
    };
    const std::string good = ReadBytes(file);
    ASSERT_GT(good.size(), 4u * 4096);
    StoreOpening how;
    how.vitalKeys = {"PlayerDataInfo"};
    for (const auto& c : cases) {
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path() != file) fs::remove(entry.path());
        std::string bytes = good;
        c.damage(bytes);
        ASSERT_NE(bytes, good) << c.what;
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;

        std::string error;
        StoreOpened opened;
        auto store = SqlitePrefStore::Open(file, &error, how, &opened);
        if (store) {
            EXPECT_NE(opened.recovered.find("kept as"), std::string::npos) << c.what << ": " << opened.recovered;
            EXPECT_EQ(store->GetString("PlayerDataInfo").value_or(""), "{\"Gold\":\"5\"}") << c.what;
            int others = 0;
            for (const std::string& key : store->Keys()) {
                if (key.rfind("key", 0) != 0) continue;
                ++others;
                EXPECT_EQ(store->GetString(key).value_or(""), std::string(100, 'v')) << c.what << ": " << key;
            }
            EXPECT_GT(others, 0) << c.what;
            // Written once more and opened again: one row for the key, nothing to recover.
            ASSERT_TRUE(store->SetString("PlayerDataInfo", "{\"Gold\":\"6\"}")) << c.what;
            store.reset();
            store = SqlitePrefStore::Open(file, &error, how, &opened);
            ASSERT_TRUE(store) << c.what << ": " << error;
            EXPECT_TRUE(opened.recovered.empty()) << c.what;
            EXPECT_EQ(store->GetString("PlayerDataInfo").value_or(""), "{\"Gold\":\"6\"}") << c.what;
            store.reset();
        } else {
            EXPECT_FALSE(c.mustRecover) << c.what << ": " << error;
            EXPECT_NE(error.find("a copy is kept as"), std::string::npos) << c.what << ": " << error;
            EXPECT_EQ(ReadBytes(file), bytes) << c.what;
            EXPECT_FALSE(SqlitePrefStore::Open(file, &error, how)) << c.what;
        }
        int copies = 0;
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().filename().string().find(".damaged-") != std::string::npos &&
                entry.path().filename().string().find("-wal") == std::string::npos) {
                ++copies;
                EXPECT_EQ(ReadBytes(entry.path().string()), bytes) << c.what;
            }
        EXPECT_EQ(copies, 1) << c.what;
    }
}

}  // namespace
}  // namespace engine
