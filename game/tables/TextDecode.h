#pragma once
// Decoding of table files that are not UTF-8 (tables exported as UTF-16 text).
#include <string>

namespace game::TextDecode {

// UTF-16 little-endian bytes as UTF-8. A leading byte-order mark is dropped; a lone surrogate or
// an odd last byte becomes U+FFFD.
std::string Utf16LeToUtf8(const std::string& bytes);

}  // namespace game::TextDecode
