#pragma once
// How a table cell's text becomes a number. The rules are shared by the table loader, the system
// settings and the save record, so a value written by a designer reads the same everywhere.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::CellParse {

// Decimal digits with an optional sign, surrounding white space allowed; no decimal point and no
// group separators. Nullopt when the text is not such a number or does not fit 32 bits.
std::optional<int32_t> ParseInt(std::string_view text);

// Decimal notation with "." as the decimal point, optional sign and exponent, surrounding white
// space allowed; "," group separators in the integer part are accepted and ignored.
std::optional<float> ParseFloat(std::string_view text);

// The same without group separators (vector pieces are split at commas).
std::optional<float> ParseFloatNoGroups(std::string_view text);

// The text without leading and trailing white space.
std::string_view Trim(std::string_view text);

// Splits at every `sep`, keeping empty pieces ("a||b" gives three pieces).
std::vector<std::string> Split(std::string_view text, char sep);

// The text with every occurrence of `c` removed.
std::string RemoveChar(std::string_view text, char c);

}  // namespace game::CellParse
