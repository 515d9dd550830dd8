/*
 * Turns a table's text or sheet into rows of string cells plus a map from column name to cell
 * index, then reads typed values from one current row. Text sources meet in LoadFromFileContent,
 * which cuts lines for BuildLineCell; spreadsheet rows go to BuildLine. Both hand the header to
 * BuildColName. The typed getters go through Cell, which joins the column map with the current
 * line, so a line must be current before reading. Faults gather in m_Problems, and two sets stop
 * repeated reads from reporting the same one again.
 */
#include "game/tables/CTBLLoader.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/res/Resources.h"
#include "game/tables/CellParse.h"
#include "game/tables/TextDecode.h"
#include "game/tables/XlsxReader.h"

namespace game {

// The current line points into the row list, so both are dropped together. The problem list and
// the reported sets stay, so faults of an earlier load on the same loader remain readable.
void CTBLLoader::ResetContent() {
    m_LineList.clear();
    m_mapColName.clear();
    m_CurLine = nullptr;
    m_HeaderFileLine = 0;
}

bool CTBLLoader::LoadTxtFromFile(const std::string& strFileName) {
    auto text = engine::Resources::LoadText(strFileName, true);
    if (!text) {
        engine::Log::Error("载入TBL文件出错：" + strFileName);
        ResetContent();
        m_SourceName = strFileName + ".txt";
        AddProblem(0, 0, "the table file is missing (" + engine::Resources::FullPath(strFileName, ".txt") + ")");
        return false;
    }
    LoadFromFileContent(*text, strFileName + ".txt");
    return true;
}

void CTBLLoader::LoadFromFileContent(const std::string& szContent, const std::string& sourceName) {
    ResetContent();
    m_SourceName = sourceName;
    std::string_view text = szContent;
    // Editors that save with a byte-order mark put it before the first description line.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    int logical = 0;
    int fileLine = 1;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        bool end = i == text.size() || text[i] == '\r' || text[i] == '\n';
        if (!end) continue;
        if (i > start) {
            // Lines 0 and 1 are free text for the designers, never data.
            if (logical >= 2) BuildLineCell(std::string(text.substr(start, i - start)), logical, fileLine);
            ++logical;
        }
        if (i < text.size()) {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            ++fileLine;
        }
        start = i + 1;
    }
    if (logical < 3) ResetContent();  // no header: nothing is loaded
    // Set only after the last row is in, because growing the row list may move the rows and leave
    // an earlier pointer dangling.
    if (!m_LineList.empty()) m_CurLine = &m_LineList.front();
}

bool CTBLLoader::LoadTxtFromFileabAolutePath(const std::string& strFileName) {
    // Binary mode keeps the two-byte units whole; line-end translation on Windows would alter
    // bytes in the middle of them.
    std::ifstream in(strFileName, std::ios::binary);
    if (!in) {
        engine::Log::Error("载入TBL文件出错：" + strFileName);
        ResetContent();
        m_SourceName = strFileName;
        AddProblem(0, 0, "the table file cannot be opened");
        return false;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    LoadFromFileContent(TextDecode::Utf16LeToUtf8(bytes.str()), strFileName);
    return true;
}

bool CTBLLoader::LoadExcelFromFile(const std::string& path) {
    ResetContent();
    m_SourceName = path;
    std::string error;
    auto sheet = XlsxReader::ReadFirstSheet(path, &error);
    if (!sheet) {
        engine::Log::Error("载入Excel文件出错：" + path);
        AddProblem(0, 0, "the spreadsheet cannot be read: " + error);
        return false;
    }
    for (int r = 2; r < static_cast<int>(sheet->rows.size()); ++r) BuildLine(*sheet, sheet->columns, r);
    return true;
}

void CTBLLoader::BuildLine(const XlsxSheet& rows, int nColumns, int nIdx) {
    CLine line;
    line.nFileLine = nIdx + 1;
    const auto& cells = rows.rows[static_cast<size_t>(nIdx)];
    bool allEmpty = true;
    // Pads each row with empty cells to the sheet's width, so a row that ends early reads as empty
    // cells and is not reported as short.
    for (int c = 0; c < nColumns; ++c) {
        line.szCells.push_back(static_cast<size_t>(c) < cells.size() ? cells[static_cast<size_t>(c)] : "");
        allEmpty = allEmpty && line.szCells.back().empty();
    }
    // The index is the row's position in the sheet, so blank rows count here, unlike in text
    // tables.
    if (nIdx == 2) {
        m_LineList.clear();
        m_HeaderFileLine = line.nFileLine;
        BuildColName(line);
        return;
    }
    // A blank spreadsheet row is a gap, as a blank text line is.
    if (allEmpty) return;
    if (!line.szCells.empty() && line.szCells[0].rfind("//", 0) == 0) return;
    m_LineList.push_back(std::move(line));
}

void CTBLLoader::BuildLineCell(const std::string& szLine, int nIdx, int nFileLine) {
    // The marker must be the very first two characters. A dropped line takes no data index, but
    // the rows after it keep their own file line numbers.
    if (nIdx >= 2 && szLine.rfind("//", 0) == 0) {
        if (nIdx == 2) AddProblem(nFileLine, 1, "the header line is a comment: the table has no columns");
        return;
    }
    CLine line;
    line.nFileLine = nFileLine;
    line.szCells = CellParse::Split(szLine, '\t');
    if (nIdx == 2) {
        m_LineList.clear();
        m_HeaderFileLine = nFileLine;
        BuildColName(line);
        return;
    }
    m_LineList.push_back(std::move(line));
}

void CTBLLoader::BuildColName(const CLine& szLine) {
    m_mapColName.clear();
    for (size_t i = 0; i < szLine.szCells.size(); ++i) {
        const std::string& name = szLine.szCells[i];
        if (name.empty()) break;
        // emplace leaves an existing entry untouched, so with "Id" in cells 1 and 4 the map keeps
        // index 0 and reads use cell 1.
        auto [it, inserted] = m_mapColName.emplace(name, static_cast<int>(i));
        if (!inserted)
            AddProblem(szLine.nFileLine, static_cast<int>(i) + 1,
                       "column \"" + name + "\" appears twice (cells " + std::to_string(it->second + 1) + " and " +
                           std::to_string(i + 1) + "); the first is used");
    }
}

void CTBLLoader::GotoLineByIndex(int nIdx) {
    if (nIdx < 0 || nIdx >= GetLineCount()) {
        AddProblem(0, 0,
                   "data line " + std::to_string(nIdx) + " asked for, the table has " + std::to_string(GetLineCount()));
        m_CurLine = nullptr;
        return;
    }
    m_CurLine = &m_LineList[static_cast<size_t>(nIdx)];
}

int CTBLLoader::ColumnIndex(const std::string& name) const {
    auto it = m_mapColName.find(name);
    return it == m_mapColName.end() ? -1 : it->second;
}

void CTBLLoader::AddProblem(int line, int column, std::string message) {
    m_Problems.push_back({m_SourceName, line, column, std::move(message)});
}

void CTBLLoader::ReportProblem(const std::string& column, const std::string& message) {
    int index = column.empty() ? -1 : ColumnIndex(column);
    // The key joins column and message, so two different faults of one cell are both kept while a
    // repeated read adds nothing. The separator keeps these keys apart from the bare column names
    // that Cell puts in the same set.
    if (!m_ReportedCells.insert({CurrentFileLine(), column + "\x1f" + message}).second) return;
    AddProblem(CurrentFileLine(), index + 1, message);
}

// Null makes the getters fall back to their defaults, without a report when no line is current.
// The pointer leads into the row list, so it holds only until the next load.
const std::string* CTBLLoader::Cell(const std::string& name) {
    if (!m_CurLine) return nullptr;
    auto it = m_mapColName.find(name);
    if (it == m_mapColName.end()) {
        if (m_ReportedMissing.insert(name).second)
            AddProblem(m_HeaderFileLine, 0, "column \"" + name + "\" is missing from the header");
        return nullptr;
    }
    size_t index = static_cast<size_t>(it->second);
    if (index >= m_CurLine->szCells.size()) {
        if (m_ReportedCells.insert({m_CurLine->nFileLine, name}).second)
            AddProblem(m_CurLine->nFileLine, it->second + 1,
                       "the line has " + std::to_string(m_CurLine->szCells.size()) + " cells; column \"" + name +
                           "\" is cell " + std::to_string(index + 1));
        return nullptr;
    }
    return &m_CurLine->szCells[index];
}

int CTBLLoader::GetIntByName(const std::string& name) {
    const std::string* cell = Cell(name);
    if (!cell || CellParse::Trim(*cell).empty()) return 0;
    if (auto v = CellParse::ParseInt(*cell)) return *v;
    ReportProblem(name, "column \"" + name + "\": \"" + *cell + "\" is not a whole number");
    return 0;
}

float CTBLLoader::GetFloatByName(const std::string& name) {
    const std::string* cell = Cell(name);
    if (!cell || CellParse::Trim(*cell).empty()) return 0.0f;
    // Group commas are accepted here, so "1,500" reads as 1500, while GetIntByName reports the
    // same text as a fault.
    if (auto v = CellParse::ParseFloat(*cell)) return *v;
    ReportProblem(name, "column \"" + name + "\": \"" + *cell + "\" is not a number");
    return 0.0f;
}

bool CTBLLoader::GetBoolByName(const std::string& name) { return GetIntByName(name) != 0; }

std::string CTBLLoader::GetStringByName(const std::string& name) {
    const std::string* cell = Cell(name);
    return cell ? *cell : std::string();
}

glm::vec3 CTBLLoader::GetVector3ByName(const std::string& name) {
    const std::string* cell = Cell(name);
    if (!cell) return glm::vec3(0.0f);
    std::vector<std::string> pieces = CellParse::Split(CellParse::RemoveChar(*cell, '"'), ',');
    // An empty cell splits into one empty piece, so it gives the zero vector without a report.
    if (pieces.size() < 3) return glm::vec3(0.0f);
    glm::vec3 v(0.0f);
    for (int i = 0; i < 3; ++i) {
        auto f = CellParse::ParseFloatNoGroups(pieces[static_cast<size_t>(i)]);
        if (!f) {
            ReportProblem(name, "column \"" + name + "\": \"" + *cell + "\" is not a vector x,y,z (piece \"" +
                                    pieces[static_cast<size_t>(i)] + "\")");
            return glm::vec3(0.0f);
        }
        v[i] = *f;
    }
    return v;
}

}  // namespace game
