#pragma once
// Reads the first sheet of an OpenXML spreadsheet (.xlsx) into rows of cell texts, so designers
// can keep the design tables in a spreadsheet. Used by CTBLLoader::LoadExcelFromFile only.
#include <optional>
#include <string>
#include <vector>

namespace game {

// The cells of one sheet: rows[r][c] is the text of row r, column c (both 0-based). Rows absent
// from the file are present and empty; every row is padded to `columns` cells.
struct XlsxSheet {
    std::vector<std::vector<std::string>> rows;
    int columns = 0;  // the widest row's cell count
};

class XlsxReader {
public:
    // The workbook's first sheet (in workbook order), or nullopt with `error` set.
    static std::optional<XlsxSheet> ReadFirstSheet(const std::string& path, std::string* error);

    // Text of a numeric cell as a designer expects it: 5, 1.5, 0.25 (shortest round-trip form).
    static std::string NumberText(double value);
    // Zero-based column of a cell reference ("C7" gives 2); -1 when it has no letters.
    static int ColumnOfReference(const std::string& ref);
};

}  // namespace game
