// The page's clipboard: a page may write the browser's clipboard after a tap, but reading it
// asks the player's leave and cannot wait inside a frame. So the text the game reads is the
// page's own copy, which a paste into the page, a chosen file or the game's last copy fills
// (page.js); what the game copies also goes to the browser's clipboard and can be saved as a
// file from the page.
#include "engine/input/Clipboard.h"

#include <emscripten.h>

#include <cstdlib>

namespace engine {

bool Clipboard::SetText(const std::string& text) {
    EM_ASM({ Module.hcClipboardSet(UTF8ToString($0)); }, text.c_str());
    return true;
}

std::string Clipboard::GetText() {
    char* text = reinterpret_cast<char*>(EM_ASM_INT({
        const text = Module.hcClipboardGet();
        const size = lengthBytesUTF8(text) + 1;
        const at = _malloc(size);
        stringToUTF8(text, at, size);
        return at;
    }));
    std::string result = text ? text : "";
    std::free(text);
    return result;
}

}  // namespace engine
