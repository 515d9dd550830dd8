// Sprites made in code are painted the first time something asks for them, once, and only the
// names the UI drew without an id are wanted: a run that draws nothing paints nothing.
#include "engine/ui/SpriteSource.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/SpriteIds.h"

namespace engine::ui {
namespace {

TEST(SpriteSourceTest, PaintersRunOnFirstUseOnly) {
    int painted = 0;
    SpriteSource::RegisterPainter("test/lazy", [&painted] {
        ++painted;
        SpriteImage image;
        image.width = image.height = 2;
        image.rgba.assign(16, 255);
        return image;
    });
    EXPECT_TRUE(SpriteSource::Has("test/lazy")) << "known by name before it is painted";
    EXPECT_EQ(painted, 0) << "asking whether it exists paints nothing";
    const SpriteImage* image = SpriteSource::Find("test/lazy");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width, 2);
    SpriteSource::Find("test/lazy");
    EXPECT_EQ(painted, 1);

    const size_t before = SpriteSource::PaintedCount();
    SpriteSource::RegisterPainter("test/never", [] { return SpriteImage{}; });
    const auto names = SpriteSource::Names();
    EXPECT_NE(std::find(names.begin(), names.end(), "test/never"), names.end());
    EXPECT_EQ(SpriteSource::PaintedCount(), before) << "listing names paints nothing";
}

// Once the renderer holds a sprite, SpriteSource lets its pixels go but still knows its border;
// anyone who asks for the pixels again gets them made again.
TEST(SpriteSourceTest, ReleasedPixelsKeepTheBorderAndComeBackOnRequest) {
    int painted = 0;
    SpriteSource::RegisterPainter("test/released", [&painted] {
        ++painted;
        SpriteImage image;
        image.width = image.height = 4;
        image.border = 1.5f;
        image.rgba.assign(64, 200);
        return image;
    });
    EXPECT_FLOAT_EQ(SpriteSource::Border("test/released"), 1.5f) << "the border is the painter's";
    EXPECT_EQ(painted, 1);
    SpriteSource::Release("test/released");
    EXPECT_FLOAT_EQ(SpriteSource::Border("test/released"), 1.5f);
    EXPECT_EQ(painted, 1) << "the border of released pixels needs no painting";
    const SpriteImage* again = SpriteSource::Find("test/released");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->rgba.size(), 64u);
    EXPECT_EQ(painted, 2);

    // Pixels handed over whole have no painter to come back from: they stay.
    SpriteImage fixed;
    fixed.width = fixed.height = 1;
    fixed.rgba.assign(4, 9);
    SpriteSource::Register("test/fixed", fixed);
    SpriteSource::Release("test/fixed");
    EXPECT_EQ(SpriteSource::Find("test/fixed")->rgba.size(), 4u);
    EXPECT_FLOAT_EQ(SpriteSource::Border("test/unknown"), 0.0f);
}

TEST(SpriteIdsTest, NamesWithoutAnIdAreWantedOnce) {
    SpriteIds::Clear();
    SpriteIds::Set("test/known", 5);
    EXPECT_EQ(SpriteIds::Get("test/known"), 5u);
    EXPECT_EQ(SpriteIds::Get("test/new"), 0u);
    EXPECT_EQ(SpriteIds::Get("test/new"), 0u);
    EXPECT_EQ(SpriteIds::Get(""), 0u);
    EXPECT_EQ(SpriteIds::TakeWanted(), (std::vector<std::string>{"test/new"}));
    EXPECT_TRUE(SpriteIds::TakeWanted().empty());
    SpriteIds::Clear();
}

}  // namespace
}  // namespace engine::ui
