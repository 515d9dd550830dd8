#pragma once
// The system clipboard's text. With a window (SDL video running) it is the desktop's clipboard;
// without one (headless runs, tests) a clipboard of this process, so scripts can copy and paste.
#include <string>

namespace engine {

class Clipboard {
public:
    static bool SetText(const std::string& text);
    static std::string GetText();
};

}  // namespace engine
