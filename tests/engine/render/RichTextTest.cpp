/*
 * Checks how UTF-8 bytes become code points and how markup becomes styled characters. The first
 * test drives DecodeUtf8 and AppendUtf8 directly; the others run RichText::Parse from a Base style
 * and flatten its output with Codepoints, so the visible text can be compared apart from size,
 * colour and weight.
 */
#include "engine/render/RichText.h"

#include <gtest/gtest.h>

#include "engine/core/Utf8.h"

namespace engine {
namespace {

std::u32string Codepoints(const std::vector<StyledChar>& chars) {
    std::u32string s;
    for (const StyledChar& c : chars) s += static_cast<char32_t>(c.codepoint);
    return s;
}

TEST(Utf8Test, DecodesAndReplacesBrokenBytes) {
    struct Case {
        std::string bytes;
        std::u32string expected;
    };
    // The number of replacements matters too: a cut-short sequence gives one U+FFFD per byte,
    // while the overlong pair and the three-byte surrogate give one each.
    const Case cases[] = {
        {"a\xE4\xB8\xAD", U"a中"},   {"\xF0\x9F\x98\x80", U"\U0001F600"}, {"\xE4\xB8", U"\uFFFD\uFFFD"},  // cut short
        {"\xC0\x80", U"\uFFFD"},      // overlong NUL
        {"\xED\xA0\x80", U"\uFFFD"},  // a surrogate
        {"\x80x", U"\uFFFDx"},        // stray continuation byte
    };
    for (const Case& c : cases) {
        std::u32string got;
        // DecodeUtf8 moves `i` on itself; it must do so on broken bytes as well, or this loop
        // would not end.
        for (size_t i = 0; i < c.bytes.size();) got += static_cast<char32_t>(DecodeUtf8(c.bytes, i));
        EXPECT_EQ(got, c.expected) << c.bytes;
        std::string back;
        for (char32_t cp : c.expected) AppendUtf8(cp, back);
        // Replaced bytes cannot make the round trip: U+FFFD is encoded as EF BF BD, whatever stood
        // there before.
        if (c.expected.find(U'\uFFFD') == std::u32string::npos) {
            EXPECT_EQ(back, c.bytes);
        }
    }
}

TEST(RichTextTest, TagsStyleTheCharactersTheyEnclose) {
    RichText::Base base;
    base.size = 20.0f;
    base.color = {1, 1, 1, 0.5f};
    std::vector<StyledChar> out;
    // Tags nest: b has the colour alone, c adds size 40, d keeps the colour after the size has
    // closed, and e is back to the base. #ff0000 gives no alpha, so b keeps the base's 0.5.
    RichText::Parse("a<color=#ff0000>b<size=40>c</size><b>d</b></color>e", base, out);
    ASSERT_EQ(Codepoints(out), U"abcde");
    EXPECT_EQ(out[0].color, glm::vec4(1, 1, 1, 0.5f));
    EXPECT_EQ(out[1].color, glm::vec4(1, 0, 0, 0.5f)) << "tag colours fade with the text";
    EXPECT_EQ(out[1].size, 20.0f);
    EXPECT_EQ(out[2].size, 40.0f);
    EXPECT_TRUE(out[3].bold);
    EXPECT_EQ(out[3].color, glm::vec4(1, 0, 0, 0.5f));
    EXPECT_FALSE(out[4].bold);
    EXPECT_EQ(out[4].color, glm::vec4(1, 1, 1, 0.5f));
}

TEST(RichTextTest, WhatIsNotATagStaysVisible) {
    struct Case {
        const char* text;
        const char32_t* shown;
    };
    // A refused tag stays letter for letter. The last three rows are accepted and vanish from the
    // text, even where no closing tag follows.
    const Case cases[] = {
        {"<u>x</u>", U"<u>x</u>"},                  // unknown tag
        {"<color=#zz0000>x", U"<color=#zz0000>x"},  // bad colour
        {"<size=abc>x", U"<size=abc>x"},            // bad size
        {"x</b>", U"x</b>"},                        // closing what never opened
        {"1 < 2 > 0", U"1 < 2 > 0"},                // plain comparison signs
        {"<b", U"<b"},                              // never closed
        {"<color=red>x</color>", U"x"},             // a colour name
        {"<color=\"#00ff00\">x</color>", U"x"},     // quoted value
        {"<b>open to the end", U"open to the end"},
    };
    for (const Case& c : cases) {
        std::vector<StyledChar> out;
        RichText::Parse(c.text, RichText::Base{}, out);
        EXPECT_EQ(Codepoints(out), std::u32string(c.shown)) << c.text;
    }
    std::vector<StyledChar> literal;
    RichText::Base plain;
    plain.parseTags = false;
    RichText::Parse("<b>x</b>", plain, literal);
    EXPECT_EQ(Codepoints(literal), U"<b>x</b>");
    EXPECT_EQ(RichText::Strip("金币 <color=#ffd94a><b>1.25万</b></color>"), "金币 1.25万");
}

}  // namespace
}  // namespace engine
