#pragma once
// Reads one tab-separated design table (a text asset, a UTF-16 file or the first sheet of a
// spreadsheet) and lets a record loader walk its data lines and read cells by column name.
// Lines 0 and 1 are free text, line 2 is the header, later lines are data; "//" starts a comment.
// Faults of the table (duplicate column, short row, bad number or vector) never stop a read: the
// read gives its default and the fault is kept, with file, line and column, in Problems().
#include <glm/vec3.hpp>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/tables/TableProblem.h"

namespace game {

struct XlsxSheet;

// One line of a table, cells left to right as read (not trimmed).
struct CLine {
    std::vector<std::string> szCells;
    int nFileLine = 0;  // 1-based line (or spreadsheet row) in the source, for messages; not a cell
};

class CTBLLoader {
public:
    // A text asset by resource path without extension ("Config/System/Role").
    bool LoadTxtFromFile(const std::string& strFileName);
    // The table text itself; `sourceName` names it in problems.
    void LoadFromFileContent(const std::string& szContent, const std::string& sourceName = "(text)");
    // A UTF-16 little-endian file at an absolute path.
    bool LoadTxtFromFileabAolutePath(const std::string& strFileName);
    // The first sheet of an .xlsx file. No line is current afterwards (call GotoLineByIndex).
    bool LoadExcelFromFile(const std::string& path);

    // Spreadsheet row `nIdx` (0-based) as a line: row 2 becomes the header, later rows data.
    void BuildLine(const XlsxSheet& rows, int nColumns, int nIdx);
    // Text line number `nIdx` (blank lines not counted) as a line; `nFileLine` is its real line.
    void BuildLineCell(const std::string& szLine, int nIdx, int nFileLine = 0);
    // Fills the column names from a header line, up to its first empty cell.
    void BuildColName(const CLine& szLine);

    int GetLineCount() const { return static_cast<int>(m_LineList.size()); }
    // Makes data line `nIdx` current; out of range is a problem and leaves no line current.
    void GotoLineByIndex(int nIdx);

    int GetIntByName(const std::string& name);
    float GetFloatByName(const std::string& name);
    bool GetBoolByName(const std::string& name);
    std::string GetStringByName(const std::string& name);
    glm::vec3 GetVector3ByName(const std::string& name);

    // Zero-based cell index of a column, or -1 when the header lacks it.
    int ColumnIndex(const std::string& name) const;
    const std::map<std::string, int>& Columns() const { return m_mapColName; }
    // The source's line of the current data line (0 when none is current).
    int CurrentFileLine() const { return m_CurLine ? m_CurLine->nFileLine : 0; }
    bool HasCurrentLine() const { return m_CurLine != nullptr; }

    // Records a problem of the current line (the column is named, or empty for the whole line).
    void ReportProblem(const std::string& column, const std::string& message);
    const std::vector<TableProblem>& Problems() const { return m_Problems; }
    const std::string& SourceName() const { return m_SourceName; }
    int HeaderFileLine() const { return m_HeaderFileLine; }

private:
    // The cell of a column on the current line; null (and maybe a problem) when it cannot be read.
    const std::string* Cell(const std::string& name);
    void AddProblem(int line, int column, std::string message);
    void ResetContent();

    std::vector<CLine> m_LineList;
    std::map<std::string, int> m_mapColName;
    const CLine* m_CurLine = nullptr;

    std::string m_SourceName;
    int m_HeaderFileLine = 0;
    std::vector<TableProblem> m_Problems;
    std::set<std::string> m_ReportedMissing;                // missing columns already reported
    std::set<std::pair<int, std::string>> m_ReportedCells;  // (line, column) faults already reported
};

}  // namespace game
