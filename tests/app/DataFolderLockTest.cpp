#include "app/runner/DataFolderLock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "app/runner/SaveTransferMode.h"
#include "game/player/SaveTransfer.h"

namespace app {
namespace {

TEST(DataFolderLock, ASecondGameOnTheFolderIsRefusedUntilTheFirstEnds) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("hc_lock_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::string error;
    auto first = std::make_unique<DataFolderLock>();
    ASSERT_TRUE(first->Acquire(dir.string(), &error)) << error;
    EXPECT_TRUE(first->Acquire(dir.string(), &error)) << "a restart keeps its own lock: " << error;
    DataFolderLock second;
    EXPECT_FALSE(second.Acquire(dir.string(), &error));
    EXPECT_NE(error.find("already running on the data folder " + dir.string()), std::string::npos) << error;
    // Destroying the holder releases the folder; the retry uses the refused object, so a failed
    // Acquire must leave it usable.
    first.reset();
    EXPECT_TRUE(second.Acquire(dir.string(), &error)) << error;
    fs::remove_all(dir);
}

// A running game would save over an import on quit, and the import would be kept nowhere: the
// command is refused while a game holds the folder, and nothing in the folder changes.
TEST(DataFolderLock, AnImportIsRefusedWhileAGameHoldsTheFolder) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("hc_lock_import_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string line = (dir / "save.txt").string();
    std::ofstream(line) << game::SaveTransfer::ExportLine(R"({"Gold":"5"})") << "\n";
    DataFolderLock game;
    std::string error;
    ASSERT_TRUE(game.Acquire(dir.string(), &error)) << error;
    RunnerOptions options;
    options.dataDir = dir.string();
    options.importSave = line;
    EXPECT_EQ(RunSaveTransferMode(options), 2);
    EXPECT_FALSE(fs::exists(dir / "prefs.sqlite"));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace app
