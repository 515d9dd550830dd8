/*
 * Reads the first worksheet of a spreadsheet into a rectangular grid of text cells. The archive is
 * opened through ZipLibrary, the workbook and its relationships give the sheet's member name, and
 * the shared strings are loaded before the rows because cells may hold only an index into them.
 * Cells are placed by their own row and column references, so gaps in the file become empty cells.
 * A workbook or sheet that cannot be opened, found or parsed returns nullopt with a reason in
 * error, while missing shared strings only give empty texts.
 */
#include "game/tables/XlsxReader.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <pugixml.hpp>

#include "game/tables/ZipLibrary.h"

namespace game {
namespace {

// Discards instead of closing, as the archive is only read and has nothing to write back. The
// library object must outlive the pointer that uses this deleter.
struct ZipCloser {
    const ZipLibrary* zip;
    void operator()(zip_t* z) const { zip->discard(z); }
};
using ZipPtr = std::unique_ptr<zip_t, ZipCloser>;

// Reads one member of the archive whole; nullopt when it is absent.
std::optional<std::string> ReadMember(const ZipLibrary& zip, zip_t* archive, const std::string& name) {
    zip_stat_t st;
    zip.stat_init(&st);
    if (zip.stat(archive, name.c_str(), 0, &st) != 0) return std::nullopt;
    zip_file_t* file = zip.fopen(archive, name.c_str(), 0);
    if (!file) return std::nullopt;
    std::string data;
    char buffer[16384];
    // Declared outside the loop because its last value tells the end of the member (0) from a read
    // error (negative); after an error the partial data is dropped.
    zip_int64_t n;
    while ((n = zip.fread(file, buffer, sizeof buffer)) > 0) data.append(buffer, static_cast<size_t>(n));
    zip.fclose(file);
    if (n < 0) return std::nullopt;
    return data;
}

bool ParseXml(pugi::xml_document& doc, const std::string& text) {
    // Keep a cell text that is only white space (a single space is a valid string).
    return doc.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
}

// Element names may carry a namespace prefix ("x:row"); compare the local part only.
bool IsNamed(const pugi::xml_node& node, const char* local) {
    std::string_view name = node.name();
    size_t colon = name.find(':');
    if (colon != std::string_view::npos) name.remove_prefix(colon + 1);
    return name == local;
}

std::vector<pugi::xml_node> ChildrenNamed(const pugi::xml_node& parent, const char* local) {
    std::vector<pugi::xml_node> out;
    for (pugi::xml_node child : parent.children())
        if (child.type() == pugi::node_element && IsNamed(child, local)) out.push_back(child);
    return out;
}

pugi::xml_node FirstChildNamed(const pugi::xml_node& parent, const char* local) {
    for (pugi::xml_node child : parent.children())
        if (child.type() == pugi::node_element && IsNamed(child, local)) return child;
    return {};
}

// All text of <t> elements under a string item, leaving out phonetic runs.
std::string StringItemText(const pugi::xml_node& item) {
    std::string text;
    for (pugi::xml_node child : item.children()) {
        if (child.type() != pugi::node_element) continue;
        if (IsNamed(child, "t")) {
            text += child.text().get();
        } else if (IsNamed(child, "r")) {
            for (pugi::xml_node t : ChildrenNamed(child, "t")) text += t.text().get();
        }
    }
    return text;
}

// The first sheet's member name inside the archive, from the workbook and its relationships.
std::optional<std::string> FirstSheetMember(const ZipLibrary& zip, zip_t* archive, std::string* error) {
    auto workbook = ReadMember(zip, archive, "xl/workbook.xml");
    if (!workbook) {
        *error = "no xl/workbook.xml";
        return std::nullopt;
    }
    pugi::xml_document wb;
    if (!ParseXml(wb, *workbook)) {
        *error = "xl/workbook.xml is not XML";
        return std::nullopt;
    }
    // A missing "sheets" element gives an empty node, whose children are an empty range, so one
    // test of first covers both cases.
    pugi::xml_node sheets = FirstChildNamed(wb.document_element(), "sheets");
    pugi::xml_node first = FirstChildNamed(sheets, "sheet");
    if (!first) {
        *error = "the workbook has no sheet";
        return std::nullopt;
    }
    std::string rid;
    for (pugi::xml_attribute a : first.attributes()) {
        std::string_view name = a.name();
        // The prefix of the relationship id is the writer's choice, so any name ending in ":id" is
        // taken; the plain "sheetId" attribute does not match.
        if (name == "r:id" || (name.size() > 3 && name.substr(name.size() - 3) == ":id")) rid = a.value();
    }
    auto rels = ReadMember(zip, archive, "xl/_rels/workbook.xml.rels");
    if (rels && !rid.empty()) {
        pugi::xml_document rd;
        if (ParseXml(rd, *rels)) {
            for (pugi::xml_node rel : ChildrenNamed(rd.document_element(), "Relationship")) {
                if (rid != rel.attribute("Id").value()) continue;
                std::string target = rel.attribute("Target").value();
                // A leading slash means a path from the archive root, and member names carry none:
                // "/xl/worksheets/sheet1.xml" loses its slash, while "worksheets/sheet1.xml" is
                // relative and gets "xl/" in front.
                if (!target.empty() && target[0] == '/') return target.substr(1);
                return "xl/" + target;
            }
        }
    }
    // Workbooks written without relationships keep the conventional name.
    return std::string("xl/worksheets/sheet1.xml");
}

std::vector<std::string> SharedStrings(const ZipLibrary& zip, zip_t* archive) {
    std::vector<std::string> strings;
    auto text = ReadMember(zip, archive, "xl/sharedStrings.xml");
    // A workbook may have no shared strings at all, so absence is no error; cells that refer to
    // one then read as empty.
    if (!text) return strings;
    pugi::xml_document doc;
    if (!ParseXml(doc, *text)) return strings;
    for (pugi::xml_node si : ChildrenNamed(doc.document_element(), "si")) strings.push_back(StringItemText(si));
    return strings;
}

std::string CellText(const pugi::xml_node& cell, const std::vector<std::string>& shared) {
    std::string_view type = cell.attribute("t").value();
    pugi::xml_node v = FirstChildNamed(cell, "v");
    std::string raw = v ? v.text().get() : "";
    if (type == "s") {
        int index = -1;
        auto [p, ec] = std::from_chars(raw.data(), raw.data() + raw.size(), index);
        (void)p;
        // The index is zero-based; one that is not a number or lies outside the list gives an
        // empty cell and does not fail the sheet.
        if (ec != std::errc() || index < 0 || static_cast<size_t>(index) >= shared.size()) return "";
        return shared[static_cast<size_t>(index)];
    }
    if (type == "inlineStr") return StringItemText(FirstChildNamed(cell, "is"));
    if (type == "str" || type == "e") return raw;
    // A boolean cell reads as 1 or 0, like the designer's own flags.
    if (type == "b") return raw == "1" || raw == "true" ? "1" : "0";
    if (raw.empty()) return "";
    double number = 0.0;
    auto [p, ec] = std::from_chars(raw.data(), raw.data() + raw.size(), number);
    // The whole text must be a number to be rewritten; anything with characters left over is kept
    // as it stands.
    if (ec != std::errc() || p != raw.data() + raw.size()) return raw;
    return XlsxReader::NumberText(number);
}

}  // namespace

std::string XlsxReader::NumberText(double value) {
    char buffer[64];
    std::to_chars_result r;
    // Zero lies below the 1e-6 limit and would otherwise come out in scientific form; this also
    // turns negative zero into a plain "0".
    if (value == 0.0) return "0";
    // Without a precision, to_chars writes the shortest digits that read back as the same double,
    // so 12.0 becomes "12" and 0.5 stays "0.5". The limits keep the fixed form short enough for
    // the buffer.
    if (std::fabs(value) < 1e15 && std::fabs(value) >= 1e-6)
        r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    else
        r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    return std::string(buffer, r.ptr);
}

int XlsxReader::ColumnOfReference(const std::string& ref) {
    int column = 0;
    size_t i = 0;
    // Letters are digits of base 26 that run from 1 to 26, not from 0: "AB7" gives 1, then 1 * 26
    // + 2 = 28, and so index 27. A reference without leading capitals gives -1.
    for (; i < ref.size() && ref[i] >= 'A' && ref[i] <= 'Z'; ++i) column = column * 26 + (ref[i] - 'A' + 1);
    return i == 0 ? -1 : column - 1;
}

std::optional<XlsxSheet> XlsxReader::ReadFirstSheet(const std::string& path, std::string* error) {
    std::string ignored;
    // From here on error can be written without a null test.
    if (!error) error = &ignored;
    const ZipLibrary* zip = ZipLibrary::Get(error);
    if (!zip) return std::nullopt;
    int code = 0;
    ZipPtr archive(zip->open(path.c_str(), ZIP_RDONLY, &code), ZipCloser{zip});
    if (!archive) {
        zip_error_t ze;
        zip->error_init_with_code(&ze, code);
        *error = zip->error_strerror(&ze);
        zip->error_fini(&ze);
        return std::nullopt;
    }
    auto member = FirstSheetMember(*zip, archive.get(), error);
    if (!member) return std::nullopt;
    auto text = ReadMember(*zip, archive.get(), *member);
    if (!text) {
        *error = "no " + *member;
        return std::nullopt;
    }
    pugi::xml_document doc;
    if (!ParseXml(doc, *text)) {
        *error = *member + " is not XML";
        return std::nullopt;
    }
    std::vector<std::string> shared = SharedStrings(*zip, archive.get());
    XlsxSheet sheet;
    pugi::xml_node data = FirstChildNamed(doc.document_element(), "sheetData");
    int nextRow = 0;
    for (pugi::xml_node row : ChildrenNamed(data, "row")) {
        // A row without a usable number follows the one before it. After a row numbered 5, stored
        // at index 4, an unnumbered row goes to index 5; skipped rows stay in the grid as empty
        // ones, so index + 1 remains the spreadsheet's row number.
        int rowIndex = nextRow;
        std::string_view r = row.attribute("r").value();
        int parsed = 0;
        if (!r.empty() && std::from_chars(r.data(), r.data() + r.size(), parsed).ec == std::errc() && parsed > 0)
            rowIndex = parsed - 1;
        nextRow = rowIndex + 1;
        if (static_cast<size_t>(rowIndex) >= sheet.rows.size()) sheet.rows.resize(static_cast<size_t>(rowIndex) + 1);
        auto& cells = sheet.rows[static_cast<size_t>(rowIndex)];
        int nextColumn = 0;
        for (pugi::xml_node cell : ChildrenNamed(row, "c")) {
            int column = ColumnOfReference(cell.attribute("r").value());
            // A cell without a reference takes the place after the previous cell in its row.
            if (column < 0) column = nextColumn;
            nextColumn = column + 1;
            std::string value = CellText(cell, shared);
            // Grows only when needed, since references may come out of order; a repeated reference
            // overwrites the earlier text.
            if (static_cast<size_t>(column) >= cells.size()) cells.resize(static_cast<size_t>(column) + 1);
            cells[static_cast<size_t>(column)] = std::move(value);
        }
        // Trailing empty cells (formatting only) do not widen the sheet.
        while (!cells.empty() && cells.back().empty()) cells.pop_back();
        sheet.columns = std::max(sheet.columns, static_cast<int>(cells.size()));
    }
    // Padding waits until the widest row is known; afterwards each row can be indexed up to
    // sheet.columns.
    for (auto& cells : sheet.rows) cells.resize(static_cast<size_t>(sheet.columns));
    return sheet;
}

}  // namespace game
