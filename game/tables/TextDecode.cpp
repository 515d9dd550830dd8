/*
 * Joins bytes in pairs, low byte first, into code units and turns those into UTF-8, combining
 * surrogate pairs; malformed input is replaced, not rejected.
 */
#include "game/tables/TextDecode.h"

#include <cstdint>

#include "engine/core/Utf8.h"

namespace game::TextDecode {
std::string Utf16LeToUtf8(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size());
    size_t units = bytes.size() / 2;
    auto unit = [&](size_t i) {
        return static_cast<uint32_t>(static_cast<unsigned char>(bytes[2 * i])) |
               (static_cast<uint32_t>(static_cast<unsigned char>(bytes[2 * i + 1])) << 8);
    };
    size_t i = 0;
    if (units > 0 && unit(0) == 0xFEFF) i = 1;
    for (; i < units; ++i) {
        uint32_t u = unit(i);
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units) {
            uint32_t low = unit(i + 1);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
                // 0x1F600. The low half is then skipped.
                engine::AppendUtf8(0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00), out);
                ++i;
                continue;
            }
        }
        engine::AppendUtf8(u, out);  // a lone surrogate reads as U+FFFD
    }
    if (bytes.size() % 2 != 0) engine::AppendUtf8(engine::kReplacementChar, out);
    return out;
}

}  // namespace game::TextDecode
