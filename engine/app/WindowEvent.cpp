/*
 * Maps each window event to its fixed script name, and a value outside the enumeration to "?".
 */
#include "engine/app/WindowEvent.h"

namespace engine {

const char* WindowEventName(WindowEvent event) {
    switch (event) {
        case WindowEvent::FocusLost: return "focus-out";
        case WindowEvent::FocusGained: return "focus-in";
        case WindowEvent::Minimised: return "minimise";
        case WindowEvent::Restored: return "restore";
    }
    return "?";
}

}  // namespace engine
