#pragma once
// The game's font setting and the one face opened from it. The path comes from SetPath, else the
// environment variable HERO_CIRCLE_FONT, else the system's WenQuanYi Micro Hei (Debian's
// fonts-wqy-microhei). TextLayout and the glyph atlas ask here; a missing font is one error line
// and text then measures with stand-in advances and draws nothing, instead of stopping the game.
#include <cstdint>
#include <string>

namespace engine {

class FontFace;

class Fonts {
public:
    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    static std::string Path();
    // Another font file (face 0); the open face is closed and glyph atlases start over.
    static void SetPath(std::string path);
    // The face, opened on first use; null when the file cannot be opened (logged once per path).
    static FontFace* Default();
    // Changes whenever SetPath does, so caches of glyphs know to start over.
    static uint32_t Generation();
};

}  // namespace engine
