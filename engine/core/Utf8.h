#pragma once
// The one UTF-8 codec of the game: text layout, text measuring, the save record, UTF-16 tables and
// Windows paths all decode and encode through it. Malformed bytes read as U+FFFD, so a broken
// string from a table still lays out and draws instead of stopping the text short.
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
// The text with every malformed sequence replaced by U+FFFD; well-formed text comes back as it was.
std::string ToValidUtf8(std::string_view text);

}  // namespace engine
