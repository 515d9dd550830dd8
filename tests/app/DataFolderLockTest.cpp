/*
 * Two lock objects contend for one temporary folder inside a single process: the second is refused
 * while the first lives, and gets in once the first is destroyed.
 */
#include "app/runner/DataFolderLock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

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

}  // namespace
}  // namespace app
