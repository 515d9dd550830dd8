// Where a script's screenshot lands: never in whatever folder the runner was started from.
#include <gtest/gtest.h>

#include "app/runner/Screenshots.h"
#include "engine/core/Paths.h"

namespace app {
namespace {

TEST(ScriptPicturePathTest, RelativeNamesGoToTheDataFolderAndAbsoluteOnesStay) {
    const std::string before = engine::Paths::DataDir();
    engine::Paths::SetDataDir("/data/hc");
    struct Case {
        const char* given;
        const char* written;
    } cases[] = {
        {"offline.png", "/data/hc/offline.png"},
        {"shots/map.png", "/data/hc/shots/map.png"},
        {"../up.png", "/data/hc/../up.png"},
        {"/tmp/abs.png", "/tmp/abs.png"},
    };
    for (const Case& c : cases) EXPECT_EQ(ScriptPicturePath(c.given), c.written) << c.given;
    engine::Paths::SetDataDir(before);
}

}  // namespace
}  // namespace app
