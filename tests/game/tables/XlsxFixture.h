#pragma once
// Writes small .xlsx workbooks for the tests with libzip: one sheet of inline-string cells.
#include <gtest/gtest.h>
#include <zip.h>

#include <map>
#include <string>
#include <vector>

namespace game::test {

// Writes a zip archive of the given members (name -> text).
inline void WriteZip(const std::string& path, const std::map<std::string, std::string>& members) {
    int error = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(z, nullptr);
    for (const auto& [name, text] : members) {
        zip_source_t* src = zip_source_buffer(z, text.data(), text.size(), 0);
        ASSERT_NE(src, nullptr);
        ASSERT_GE(zip_file_add(z, name.c_str(), src, ZIP_FL_ENC_UTF_8), 0);
    }
    ASSERT_EQ(zip_close(z), 0);
}

// A workbook whose only sheet holds `rows` as text cells.
inline void WriteSheet(const std::string& path, const std::vector<std::vector<std::string>>& rows) {
    const std::string ns = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    std::string sheet = "<?xml version=\"1.0\"?><worksheet xmlns=\"" + ns + "\"><sheetData>";
    for (size_t r = 0; r < rows.size(); ++r) {
        sheet += "<row r=\"" + std::to_string(r + 1) + "\">";
        for (size_t c = 0; c < rows[r].size(); ++c) {
            std::string ref = std::string(1, static_cast<char>('A' + c)) + std::to_string(r + 1);
            sheet += "<c r=\"" + ref + "\" t=\"inlineStr\"><is><t>" + rows[r][c] + "</t></is></c>";
        }
        sheet += "</row>";
    }
    sheet += "</sheetData></worksheet>";
    WriteZip(path, {{"xl/workbook.xml", "<?xml version=\"1.0\"?><workbook xmlns=\"" + ns +
                                            "\"><sheets><sheet name=\"S\" sheetId=\"1\"/></sheets></workbook>"},
                    {"xl/worksheets/sheet1.xml", sheet}});
}

}  // namespace game::test
