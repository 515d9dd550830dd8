/*
 * Keeps one process-wide font face, opened lazily by Default from whatever Path resolves to at
 * that moment. SetPath destroys the face, so pointers got from Default earlier must not be used
 * after it.
 */
#include "engine/render/Fonts.h"

#include <cstdlib>
#include <memory>

#include "engine/core/Log.h"
#include "engine/render/FontFace.h"

namespace engine {
namespace {
struct FontState {
    std::string overridePath;
    std::unique_ptr<FontFace> face;
    bool tried = false;
    uint32_t generation = 1;
};
FontState& S() {
    static FontState state;
    return state;
}
}  // namespace

std::string Fonts::Path() {
    FontState& s = S();
    if (!s.overridePath.empty()) return s.overridePath;
    if (const char* env = std::getenv("HERO_CIRCLE_FONT"); env && *env) return env;
    return kDefaultPath;
}

void Fonts::SetPath(std::string path) {
    FontState& s = S();
    s.overridePath = std::move(path);
    s.face.reset();
    s.tried = false;
    ++s.generation;
}

FontFace* Fonts::Default() {
    FontState& s = S();
    if (!s.face && !s.tried) {
        // Set before opening, so a missing font is not reopened and logged on every call; SetPath
        // clears it to allow another attempt.
        s.tried = true;
        std::string error;
        s.face = FontFace::Open(Path(), 0, &error);
        if (!s.face) Log::Error("font: " + error + "; set HERO_CIRCLE_FONT to a TrueType font with Chinese glyphs");
    }
    return s.face.get();
}

uint32_t Fonts::Generation() { return S().generation; }

}  // namespace engine
