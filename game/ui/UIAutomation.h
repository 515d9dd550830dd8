#pragma once
// What the headless runner asks of the UI: which forms are open, where a control is, and where
// on screen to tap it. A tap is then pushed through engine::Input like a finger's, so a control
// under another one is not reached.
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace game {

class UIAutomation {
public:
    // The open forms (the shown set), in the order they were opened; a form hidden by a
    // HideOther form still counts as open.
    static std::vector<std::string> ShownForms();
    static bool IsShown(const std::string& name);
    // "FORM/seg/seg...": the open form FORM, then each segment searched depth first (direct
    // children first) below the previous match, active nodes preferred. Null with `error` set
    // when the form is not open, a segment finds nothing, or the control found is inactive.
    static engine::Node* FindControl(const std::string& formPath, std::string* error);
    // The centre of a UI node's rectangle in screen pixels, (0,0) at the top left.
    static glm::vec2 ScreenCenterOf(engine::Node* node);
};

}  // namespace game
