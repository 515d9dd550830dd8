/*
 * Lays out short Chinese and Latin strings and checks the sizes, line breaks, alignment and tag
 * handling that come back. Most expectations are ratios or sums of measured values, so they hold
 * for whichever font is loaded. The fixture skips its tests when there is no default font, while
 * the last test points Fonts at a path that does not exist and checks the fallback widths. The
 * font path is shared by all tests in the process, so that test puts it back.
 */
#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>

#include "engine/render/Fonts.h"
#include "tests/engine/render/LogCapture.h"

namespace engine {
namespace {

class TextLayoutTest : public ::testing::Test {
protected:
    // A skip raised here also keeps the test body from running, so the bodies can rely on a real
    // font.
    void SetUp() override {
        if (!Fonts::Default()) GTEST_SKIP() << "no font at " << Fonts::Path();
    }
    static TextStyle Style(float size) {
        TextStyle s;
        s.fontSize = size;
        return s;
    }
};

TEST_F(TextLayoutTest, SizeScalesLinearlyWithTheFont) {
    const glm::vec2 small = TextLayout::Measure("英雄 Hero 123", Style(20));
    const glm::vec2 large = TextLayout::Measure("英雄 Hero 123", Style(40));
    EXPECT_GT(small.x, 0.0f);
    EXPECT_NEAR(large.x, small.x * 2.0f, 0.01f);
    EXPECT_NEAR(large.y, small.y * 2.0f, 0.01f);
    // A Chinese character is about one em wide.
    EXPECT_NEAR(TextLayout::Measure("英", Style(30)).x, 30.0f, 3.0f);
    TextStyle bold = Style(30);
    bold.bold = true;
    EXPECT_GT(TextLayout::Measure("英雄", bold).x, TextLayout::Measure("英雄", Style(30)).x);
}

TEST_F(TextLayoutTest, ChineseWrapsBetweenCharactersButNotBeforePunctuation) {
    const std::string text = "合成两个相同等级的英雄，就能得到更高等级的英雄。";
    // At about 30 a character, 333 has room for eleven, and the twelfth is the comma, so a plain
    // cut by width would start the second line with it.
    for (float width : {100.0f, 130.0f, 200.0f, 333.0f}) {
        SCOPED_TRACE(width);
        const TextBlock block = TextLayout::Layout(text, Style(30), width);
        ASSERT_GT(block.lines.size(), 1u);
        size_t glyphs = 0;
        for (const TextLine& line : block.lines) {
            EXPECT_LE(line.width, width + 0.01f);
            ASSERT_GT(line.glyphCount, 0u);
            const uint32_t first = block.glyphs[line.firstGlyph].codepoint;
            EXPECT_NE(first, U'，');
            EXPECT_NE(first, U'。');
            glyphs += line.glyphCount;
        }
        EXPECT_EQ(glyphs, block.glyphs.size());
        EXPECT_EQ(block.glyphs.size(), 24u) << "no character lost or doubled";
    }
}

TEST_F(TextLayoutTest, LatinWrapsAtSpacesAndHonoursNewlines) {
    // The limit is exactly the measured width of the first two words, so a line that just fills it
    // must still count as fitting.
    const TextBlock block =
        TextLayout::Layout("alpha beta gamma", Style(30), TextLayout::Measure("alpha beta", Style(30)).x);
    ASSERT_EQ(block.lines.size(), 2u);
    EXPECT_EQ(block.lines[0].glyphCount, 9u);  // "alpha" + "beta" without the space
    EXPECT_EQ(block.lines[1].glyphCount, 5u);
    // The space at the break must not push the next line to the right.
    EXPECT_EQ(block.glyphs[block.lines[1].firstGlyph].x, 0.0f);

    // With a width of 0 nothing wraps, so the three lines come from the two newlines alone.
    const TextBlock lines = TextLayout::Layout("一\n\n二", Style(30), 0.0f);
    ASSERT_EQ(lines.lines.size(), 3u);
    EXPECT_EQ(lines.lines[1].glyphCount, 0u);
    EXPECT_GT(lines.lines[1].height, 0.0f) << "an empty line keeps its height";
    EXPECT_NEAR(lines.size.y, lines.lines[0].height * 3.0f, 0.01f);

    // A word longer than the width still breaks rather than overflowing without end.
    const TextBlock longWord = TextLayout::Layout("abcdefghijklmnop", Style(30), 60.0f);
    EXPECT_GT(longWord.lines.size(), 2u);
}

TEST_F(TextLayoutTest, PlaceAlignsLinesInTheRect) {
    const UIRect rect{100, 200, 400, 100};
    struct Case {
        TextAlign align;
        float expectLeft;  // of the single line
        float expectTop;
    };
    TextBlock probe = TextLayout::Layout("英雄", Style(30), 0.0f);
    const float w = probe.size.x, h = probe.size.y;
    const Case cases[] = {
        {TextAlign::UpperLeft, 100, 200},
        {TextAlign::MiddleCenter, 100 + (400 - w) / 2, 200 + (100 - h) / 2},
        {TextAlign::LowerRight, 500 - w, 300 - h},
    };
    for (const Case& c : cases) {
        // Place writes positions into the block, so each case starts from a new layout.
        TextBlock block = TextLayout::Layout("英雄", Style(30), 0.0f);
        TextLayout::Place(block, rect, c.align);
        EXPECT_NEAR(block.glyphs[0].x, c.expectLeft, 0.01f);
        EXPECT_NEAR(block.lines[0].top, c.expectTop, 0.01f);
    }
}

TEST_F(TextLayoutTest, RichSizeRaisesItsLine) {
    const TextBlock plain = TextLayout::Layout("金币100", Style(20), 0.0f);
    const TextBlock rich = TextLayout::Layout("金币<size=40>100</size>", Style(20), 0.0f);
    // One run at 40 sets the height of the whole line, 40 / 20 = 2 times the plain one.
    EXPECT_NEAR(rich.lines[0].height, plain.lines[0].height * 2.0f, 0.01f);
    EXPECT_EQ(rich.glyphs.size(), plain.glyphs.size());
    EXPECT_GT(rich.size.x, plain.size.x);
}

TEST(TextLayoutFallbackTest, MissingFontIsOneErrorAndTextStillMeasures) {
    const std::string previous = Fonts::Path();
    testing::LogCapture log;
    Fonts::SetPath("/nonexistent/font.ttf");
    TextStyle style;
    style.fontSize = 20;
    const glm::vec2 size = TextLayout::Measure("英雄ab", style);
    TextLayout::Measure("more", style);
    // Restored before the checks, because a failing ASSERT leaves the test at once.
    Fonts::SetPath(previous);
    // Without a font a Chinese character counts one em and a Latin one 0.55: 2 * 20 + 2 * 11 = 62.
    EXPECT_NEAR(size.x, 20 * 2 + 20 * 0.55f * 2, 0.01f);
    EXPECT_GT(size.y, 0.0f);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.Contains("/nonexistent/font.ttf"));
}

}  // namespace
}  // namespace engine
