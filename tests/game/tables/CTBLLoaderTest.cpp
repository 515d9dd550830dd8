/*
 * Feeds small table texts to a loader and checks the rows, the typed reads and the problem list
 * that come back. A text goes in as a string or as a file on disk; a test then picks the current
 * line with GotoLineByIndex() and reads its cells by column name. The first three lines that are
 * not blank are two descriptions and the header, and data follows. Bad content makes a read fall
 * back to zero, false or an empty string, with the details looked up in Problems(). Loaders are
 * built inside the tests, so no rows or problems carry over.
 */
#include "game/tables/CTBLLoader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"

namespace game {
namespace {

// Two description lines, the header, then data.
const char* kTable =
    "desc\n"
    "types\n"
    "ID\tName\t\tIcon\n"
    "1\tSword\tx\t7\n"
    "// a comment line\n"
    " 12 \t1.5\n";

class CTBLLoaderTest : public ::testing::Test {
protected:
    // The echo switch is global to the log, so TearDown() has to turn it back on for later tests
    // in the same process.
    void SetUp() override { engine::Log::SetEcho(false); }
    void TearDown() override { engine::Log::SetEcho(true); }
};

TEST_F(CTBLLoaderTest, LineEndingsAndBlankLinesDoNotShiftTheHeader) {
    std::string lf = "a\nb\nID\tName\n1\tx\n2\ty\n";
    // Blank lines sit between both descriptions and the header, so the header is the third line
    // with content but the sixth line of the text.
    std::string crlf = "a\r\n\r\nb\r\n\r\n\r\nID\tName\r\n1\tx\r\n\r\n2\ty\r\n";
    std::string cr = "a\rb\r\rID\tName\r1\tx\r2\ty";
    for (const std::string& text : {lf, crlf, cr}) {
        CTBLLoader l;
        l.LoadFromFileContent(text);
        // This stops the test before any read if the header was taken from the wrong line, which
        // would change the row count.
        ASSERT_EQ(l.GetLineCount(), 2);
        EXPECT_EQ(l.GetStringByName("Name"), "x");  // the first data line is current
        l.GotoLineByIndex(1);
        EXPECT_EQ(l.GetIntByName("ID"), 2);
        EXPECT_TRUE(l.Problems().empty());
    }
}

TEST_F(CTBLLoaderTest, HeaderStopsAtFirstEmptyCellAndCommentsAreSkipped) {
    CTBLLoader l;
    l.LoadFromFileContent(kTable);
    EXPECT_EQ(l.GetLineCount(), 2);
    EXPECT_EQ(l.ColumnIndex("ID"), 0);
    EXPECT_EQ(l.ColumnIndex("Name"), 1);
    // The empty third header cell ends the column list, so "Icon" is unknown although its text is
    // there, and reading it gives 0.
    EXPECT_EQ(l.ColumnIndex("Icon"), -1);
    EXPECT_EQ(l.GetIntByName("Icon"), 0);
    l.GotoLineByIndex(1);
    EXPECT_EQ(l.GetIntByName("ID"), 12);
    // The string read keeps the spaces that the whole-number read of the same cell ignores.
    EXPECT_EQ(l.GetStringByName("ID"), " 12 ");
    EXPECT_EQ(l.GetIntByName("Name"), 0);  // 1.5 is not a whole number
    EXPECT_FLOAT_EQ(l.GetFloatByName("Name"), 1.5f);
    EXPECT_EQ(l.CurrentFileLine(), 6);
}

TEST_F(CTBLLoaderTest, CellReadsTable) {
    struct Case {
        const char* cell;
        int asInt;
        float asFloat;
        bool asBool;
    };
    // In these rows the bool is true exactly when the whole-number read is not 0, so "true" and
    // "2.5e3" are both false. The float read accepts more: "1,234.5" drops its comma and gives
    // 1234.5, while the int read of it gives 0. 99999999999 does not fit an int and gives 0 rather
    // than a wrapped value.
    const Case cases[] = {
        {"", 0, 0.0f, false},
        {"1", 1, 1.0f, true},
        {"2", 2, 2.0f, true},
        {"0", 0, 0.0f, false},
        {"true", 0, 0.0f, false},
        {"-7", -7, -7.0f, true},
        {"+3", 3, 3.0f, true},
        {" 12 ", 12, 12.0f, true},
        {"1,234.5", 0, 1234.5f, false},
        {"2.5e3", 0, 2500.0f, false},
        {"99999999999", 0, 99999999999.0f, false},
        {"1.2.3", 0, 0.0f, false},
        {"abc", 0, 0.0f, false},
        {"-", 0, 0.0f, false},
    };
    for (const Case& c : cases) {
        CTBLLoader l;
        // The second cell keeps the line from being blank when the tested cell is empty.
        l.LoadFromFileContent(std::string("a\nb\nV\n") + c.cell + "\tend\n");
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(l.GetIntByName("V"), c.asInt);
        EXPECT_FLOAT_EQ(l.GetFloatByName("V"), c.asFloat);
        EXPECT_EQ(l.GetBoolByName("V"), c.asBool);
        EXPECT_EQ(l.GetStringByName("V"), c.cell);
    }
}

TEST_F(CTBLLoaderTest, Vector3Reads) {
    struct Case {
        const char* cell;
        glm::vec3 expected;
        bool problem;
    };
    // Quotes around the cell are dropped and a fourth number is ignored. Fewer than three parts
    // give a zero vector silently, but a part that is not a number also records a problem.
    const Case cases[] = {
        {"\"1,2,3\"", {1, 2, 3}, false},    {"1,2", {0, 0, 0}, false},  {"1,2,3,4", {1, 2, 3}, false},
        {"1.5,0,-2", {1.5f, 0, -2}, false}, {"1,x,3", {0, 0, 0}, true}, {"", {0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        CTBLLoader l;
        l.LoadFromFileContent(std::string("a\nb\nP\n") + c.cell + "\n\t\n");
        SCOPED_TRACE(c.cell);
        // The vector read has to come before the look at Problems(), because loading does not know
        // that the cell is meant as a vector.
        EXPECT_EQ(l.GetVector3ByName("P"), c.expected);
        EXPECT_EQ(!l.Problems().empty(), c.problem);
    }
}

TEST_F(CTBLLoaderTest, CommentedHeaderKeepsDataButNoColumns) {
    CTBLLoader l;
    // The comment still takes the header's place. Were it skipped, "1\tx" would become the header
    // and one data line would remain.
    l.LoadFromFileContent("a\nb\n//ID\tName\n1\tx\n2\ty\n", "T.txt");
    EXPECT_EQ(l.GetLineCount(), 2);
    EXPECT_TRUE(l.Columns().empty());
    EXPECT_EQ(l.GetIntByName("ID"), 0);
    EXPECT_EQ(l.GetStringByName("Name"), "");
    ASSERT_FALSE(l.Problems().empty());
    EXPECT_EQ(l.Problems()[0].ToString(), "T.txt:3:1: the header line is a comment: the table has no columns");
}

TEST_F(CTBLLoaderTest, ShortTextsLoadNothing) {
    // The last text has five lines but two with content, so it ends before a header.
    for (const char* text : {"", "a\nb\n", "\n\na\n\nb\n"}) {
        CTBLLoader l;
        l.LoadFromFileContent(text);
        EXPECT_EQ(l.GetLineCount(), 0);
        EXPECT_FALSE(l.HasCurrentLine());
        EXPECT_TRUE(l.Columns().empty());
    }
    CTBLLoader headerOnly;
    headerOnly.LoadFromFileContent("a\nb\nID\tName\n");
    EXPECT_EQ(headerOnly.GetLineCount(), 0);
    EXPECT_FALSE(headerOnly.HasCurrentLine());
    EXPECT_EQ(headerOnly.ColumnIndex("Name"), 1);
}

TEST_F(CTBLLoaderTest, MalformedTablesAreReportedWithFileLineAndColumn) {
    CTBLLoader l;
    l.LoadFromFileContent("a\nb\nID\tName\tID\tPos\n1\tx\n", "Weapon.txt");
    l.GetStringByName("Pos");   // the row is too short
    l.GetStringByName("Pos");   // reported once only
    l.GetIntByName("Missing");  // not in the header
    l.GotoLineByIndex(5);       // out of range: no line current afterwards
    // With no current line the read gives an empty string and adds no problem, which the count of
    // 4 below depends on.
    EXPECT_EQ(l.GetStringByName("Name"), "");
    std::vector<std::string> texts;
    for (const TableProblem& p : l.Problems()) texts.push_back(p.ToString());
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0], "Weapon.txt:3:3: column \"ID\" appears twice (cells 1 and 3); the first is used");
    EXPECT_EQ(texts[1], "Weapon.txt:4:4: the line has 2 cells; column \"Pos\" is cell 4");
    EXPECT_EQ(texts[2], "Weapon.txt:3: column \"Missing\" is missing from the header");
    EXPECT_EQ(texts[3], "Weapon.txt: data line 5 asked for, the table has 1");
}

TEST_F(CTBLLoaderTest, Utf16FileReadsLikeUtf8) {
    // The last character lies outside the 16-bit range, so it is stored as the pair D83D DDE1 and
    // must come back as one four-byte UTF-8 sequence.
    std::u16string text = u"\uFEFF描述\r\n类型\r\nID\t名字\r\n1\t剑\U0001F5E1\r\n";
    std::string bytes;
    for (char16_t c : text) {
        // Low byte first: the leading mark U+FEFF becomes FF FE, which marks the file as
        // little-endian.
        bytes.push_back(static_cast<char>(c & 0xFF));
        bytes.push_back(static_cast<char>(c >> 8));
    }
    auto file = std::filesystem::temp_directory_path() / ("hc_utf16_" + std::to_string(::getpid()) + ".txt");
    // The temporary stream is closed at the end of this statement, so the bytes are on disk before
    // the load.
    std::ofstream(file, std::ios::binary) << bytes;
    CTBLLoader l;
    ASSERT_TRUE(l.LoadTxtFromFileabAolutePath(file.string()));
    std::filesystem::remove(file);
    ASSERT_EQ(l.GetLineCount(), 1);
    EXPECT_EQ(l.GetIntByName("ID"), 1);
    EXPECT_EQ(l.GetStringByName("名字"), "剑\xF0\x9F\x97\xA1");

    CTBLLoader missing;
    EXPECT_FALSE(missing.LoadTxtFromFileabAolutePath("/nonexistent/table.txt"));
    EXPECT_EQ(missing.GetLineCount(), 0);
}

}  // namespace
}  // namespace game
