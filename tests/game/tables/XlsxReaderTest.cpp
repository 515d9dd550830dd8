/*
 * Builds small workbooks as zip archives and checks that the first sheet comes back as a grid of
 * texts, directly and through the table loader. Workbook() returns the archive members as a map,
 * WriteZip() stores them at the fixture's path, and XlsxReader or CTBLLoader reads that file. The
 * sample mixes shared, inline and formula texts with plain numbers and leaves out a row, so cells
 * must be placed by their references. Once loaded, a spreadsheet answers the same reads by column
 * name as a text table.
 */
#include "game/tables/XlsxReader.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <zip.h>

#include <filesystem>
#include <map>
#include <string>

#include "engine/core/Log.h"
#include "game/tables/CTBLLoader.h"
#include "tests/game/tables/XlsxFixture.h"

namespace game {
namespace {

using test::WriteZip;

// A workbook whose first sheet (in workbook order) is stored as sheet2.xml; sheet1.xml is the
// second sheet and must be ignored.
std::map<std::string, std::string> Workbook() {
    const std::string ns = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    const std::string rns = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    std::map<std::string, std::string> m;
    m["[Content_Types].xml"] =
        "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>";
    // The sheet order comes from this list, and the ids lead to the files through the
    // relationships below: "Weapons" is first, has rId7 and so ends up at sheet2.xml.
    m["xl/workbook.xml"] = "<?xml version=\"1.0\"?><workbook xmlns=\"" + ns + "\" xmlns:r=\"" + rns +
                           "\"><sheets><sheet name=\"Weapons\" sheetId=\"1\" r:id=\"rId7\"/>"
                           "<sheet name=\"Notes\" sheetId=\"2\" r:id=\"rId8\"/></sheets></workbook>";
    // The entries are in the opposite order to the sheets, so they must be matched by id. One
    // target is relative to "xl" and the other starts at the archive root; both forms have to
    // resolve.
    m["xl/_rels/workbook.xml.rels"] =
        "<?xml version=\"1.0\"?><Relationships "
        "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId8\" Type=\"ws\" Target=\"worksheets/sheet1.xml\"/>"
        "<Relationship Id=\"rId7\" Type=\"ws\" Target=\"/xl/worksheets/sheet2.xml\"/></Relationships>";
    // Cells refer to these by position from 0: 2 is a text split into two runs that must be
    // joined, and 3 is a single space that must survive.
    m["xl/sharedStrings.xml"] =
        "<?xml version=\"1.0\"?><sst xmlns=\"" + ns +
        "\"><si><t>ID</t></si><si><t>Name</t></si><si><r><t>长</t></r><r><t>剑</t></r>"
        "</si><si><t xml:space=\"preserve\"> </t></si><si><t>Pos</t></si><si><t>Rate</t></si></sst>";
    // Rows 1 and 2 are descriptions, row 3 the header, row 5 is missing (a blank row).
    m["xl/worksheets/sheet2.xml"] =
        "<?xml version=\"1.0\"?><worksheet xmlns=\"" + ns +
        "\"><sheetData>"
        "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>desc</t></is></c></row>"
        "<row r=\"2\"/>"
        "<row r=\"3\"><c r=\"A3\" t=\"s\"><v>0</v></c><c r=\"B3\" t=\"s\"><v>1</v></c>"
        "<c r=\"C3\" t=\"s\"><v>5</v></c><c r=\"D3\" t=\"s\"><v>4</v></c></row>"
        "<row r=\"4\"><c r=\"A4\"><v>5</v></c><c r=\"B4\" t=\"s\"><v>2</v></c><c r=\"C4\"><v>1.5</v></c>"
        "<c r=\"D4\" t=\"str\"><v>1,2,3</v></c></row>"
        "<row r=\"6\"><c r=\"A6\"><v>7</v></c><c r=\"B6\" t=\"s\"><v>3</v></c></row>"
        "</sheetData></worksheet>";
    // Its lone 99 would show up in the results if the reader picked the file by number instead of
    // following the ids.
    m["xl/worksheets/sheet1.xml"] = "<?xml version=\"1.0\"?><worksheet xmlns=\"" + ns +
                                    "\"><sheetData><row r=\"1\"><c r=\"A1\"><v>99</v></c></row>"
                                    "</sheetData></worksheet>";
    return m;
}

class XlsxReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        path = (std::filesystem::temp_directory_path() / ("hc_xlsx_" + std::to_string(::getpid()) + ".xlsx")).string();
    }
    void TearDown() override {
        // Removing a file that does not exist is no error, so this also works when a test stopped
        // before writing one.
        std::filesystem::remove(path);
        engine::Log::SetEcho(true);
    }
    std::string path;
};

TEST_F(XlsxReaderTest, ReadsTheFirstSheetWithSharedStringsAndNumbers) {
    WriteZip(path, Workbook());
    std::string error;
    auto sheet = XlsxReader::ReadFirstSheet(path, &error);
    ASSERT_TRUE(sheet) << error;
    EXPECT_EQ(sheet->columns, 4);
    // Five row elements give six rows, because the last one is numbered 6. Sheet row n is at index
    // n - 1.
    ASSERT_EQ(sheet->rows.size(), 6u);
    EXPECT_EQ(sheet->rows[0][0], "desc");
    // The header's shared indexes are 0, 1, 5 and 4, which puts "Rate" before "Pos" although the
    // string table lists them the other way round.
    EXPECT_EQ(sheet->rows[2], (std::vector<std::string>{"ID", "Name", "Rate", "Pos"}));
    EXPECT_EQ(sheet->rows[3], (std::vector<std::string>{"5", "长剑", "1.5", "1,2,3"}));
    // The absent row 5 is filled with empty cells to the full width of 4.
    EXPECT_EQ(sheet->rows[4], (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(sheet->rows[5][1], " ");
}

TEST_F(XlsxReaderTest, LoaderReadsASpreadsheetLikeText) {
    WriteZip(path, Workbook());
    CTBLLoader l;
    ASSERT_TRUE(l.LoadExcelFromFile(path));
    ASSERT_EQ(l.GetLineCount(), 2);  // the blank row 5 is no data line
    // Unlike LoadFromFileContent(), this load leaves no line current, so a line must be chosen
    // before the first read.
    EXPECT_FALSE(l.HasCurrentLine());
    l.GotoLineByIndex(0);
    EXPECT_EQ(l.GetIntByName("ID"), 5);
    EXPECT_EQ(l.GetStringByName("Name"), "长剑");
    EXPECT_FLOAT_EQ(l.GetFloatByName("Rate"), 1.5f);
    EXPECT_EQ(l.GetVector3ByName("Pos"), glm::vec3(1, 2, 3));
    EXPECT_EQ(l.CurrentFileLine(), 4);
    l.GotoLineByIndex(1);
    EXPECT_EQ(l.GetIntByName("ID"), 7);
    // The skipped row still counts in the position: data index 1 is sheet row 6, which is what a
    // user sees in the spreadsheet.
    EXPECT_EQ(l.CurrentFileLine(), 6);
    EXPECT_TRUE(l.Problems().empty());
}

TEST_F(XlsxReaderTest, UnreadableFilesAreReportedAndLoadNothing) {
    CTBLLoader missing;
    // Nothing has been written to the path yet, so this is the case of a missing file.
    EXPECT_FALSE(missing.LoadExcelFromFile(path));
    ASSERT_EQ(missing.Problems().size(), 1u);
    EXPECT_EQ(missing.Problems()[0].file, path);

    // This archive opens as a zip but has no workbook inside, so the failure comes at a later step
    // than for the missing file.
    WriteZip(path, {{"readme.txt", "not a workbook"}});
    CTBLLoader broken;
    EXPECT_FALSE(broken.LoadExcelFromFile(path));
    EXPECT_EQ(broken.GetLineCount(), 0);
}

TEST(XlsxNumberText, GeneralDecimalForms) {
    EXPECT_EQ(XlsxReader::NumberText(5), "5");
    EXPECT_EQ(XlsxReader::NumberText(1.5), "1.5");
    // Whole numbers must be written out in digits, because the loader's int read gives 0 for
    // exponent forms such as 1e+05.
    EXPECT_EQ(XlsxReader::NumberText(100000), "100000");
    EXPECT_EQ(XlsxReader::NumberText(0.1), "0.1");
    EXPECT_EQ(XlsxReader::NumberText(-2.25), "-2.25");
    // Columns count from 0 and the row digits are ignored: A is 1 and B is 2, so AB is 1 * 26 + 2
    // = 28, less one.
    EXPECT_EQ(XlsxReader::ColumnOfReference("AB12"), 27);
}

}  // namespace
}  // namespace game
