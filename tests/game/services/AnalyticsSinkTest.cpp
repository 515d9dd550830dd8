/*
 * Sends a file sink far more than its size limit and checks that only the current file and one
 * rotated file remain.
 */
#include "game/services/AnalyticsSink.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace game {
namespace {

TEST(FileAnalyticsSink, RotatesAtItsSizeSoTheFolderStaysBounded) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("hc_analytics_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string file = (dir / "analytics.jsonl").string();
    FileAnalyticsSink sink(file, 1000);
    // The payloads alone add up to 10890 bytes against a limit of 1000, so one rotation could not
    // be enough.
    for (int i = 0; i < 500; ++i) sink.Report("custom", "{\"id\":\"merge\",\"n\":" + std::to_string(i) + "}");
    ASSERT_TRUE(fs::exists(file + ".1"));
    // The extra 100 bytes leave room for a line that crosses the limit.
    EXPECT_LE(fs::file_size(file), 1100u);
    EXPECT_LE(fs::file_size(file + ".1"), 1100u);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace game
