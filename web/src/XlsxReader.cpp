// A page reads the shipped text tables only: the spreadsheet reader (libzip) is a designer's
// desktop tool.
#include "game/tables/XlsxReader.h"

namespace game {

std::optional<XlsxSheet> XlsxReader::ReadFirstSheet(const std::string& path, std::string* error) {
    if (error) *error = path + ": spreadsheets are not read in the web build";
    return std::nullopt;
}

}  // namespace game
