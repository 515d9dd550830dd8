#pragma once
// UTF-8 decoding for text layout. Malformed bytes read as U+FFFD, so a broken string from a table
// still lays out and draws instead of stopping the text short.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

inline constexpr uint32_t kReplacementChar = 0xFFFD;

// The code point starting at text[i]; advances i past it (at least one byte).
uint32_t DecodeUtf8(std::string_view text, size_t& i);
// Appends the UTF-8 bytes of a code point.
void AppendUtf8(uint32_t codepoint, std::string& out);

}  // namespace engine
