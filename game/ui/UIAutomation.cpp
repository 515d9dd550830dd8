/*
 * Reads the live UI for a driver that has only names: it lists the shown forms, resolves a
 * slash-separated path to a node, and turns that node into a point to tap. FindControl comes first
 * and its result goes to ScreenCenterOf. The manager is used only if it already exists, so asking
 * early gives an empty list, false or an error.
 */
#include "game/ui/UIAutomation.h"

#include <functional>

#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectGeometry.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

// Empty segments are kept so that FindControl can report them: "A//B" gives "A", "" and "B", and
// "A/" gives "A" and "". An empty path gives one empty part.
std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

// Direct children first, then each child's subtree in order; with `activeOnly` inactive
// subtrees are not entered.
engine::Node* Search(engine::Node* below, const std::string& name, bool activeOnly) {
    for (size_t i = 0; i < below->ChildCount(); ++i) {
        engine::Node* c = below->Child(i);
        // A node awaiting destruction is skipped with its whole subtree in both modes, so a dying
        // copy cannot hide its replacement.
        if (c->IsDestroyPending() || (activeOnly && !c->ActiveSelf())) continue;
        if (c->Name() == name) return c;
    }
    for (size_t i = 0; i < below->ChildCount(); ++i) {
        engine::Node* c = below->Child(i);
        if (c->IsDestroyPending() || (activeOnly && !c->ActiveSelf())) continue;
        if (engine::Node* n = Search(c, name, activeOnly)) return n;
    }
    return nullptr;
}

engine::Node* Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return nullptr;
}

}  // namespace

std::vector<std::string> UIAutomation::ShownForms() {
    UIManager* m = UIManager::InstanceIfExists();
    return m ? m->ShownFormNames() : std::vector<std::string>{};
}

bool UIAutomation::IsShown(const std::string& name) {
    UIManager* m = UIManager::InstanceIfExists();
    return m && m->CheckViewIsShowByName(name);
}

engine::Node* UIAutomation::FindControl(const std::string& formPath, std::string* error) {
    std::vector<std::string> parts = Split(formPath);
    // Split returns at least one part, so it is the test of parts[0] that catches "" and "/Btn".
    if (parts.empty() || parts[0].empty()) return Fail(error, "\"" + formPath + "\": no form name");
    UIManager* m = UIManager::InstanceIfExists();
    UIBase* form = m ? m->GetCurShowUIObjByName(parts[0]) : nullptr;
    if (!form) return Fail(error, "\"" + formPath + "\": the form " + parts[0] + " is not shown");
    engine::Node* at = form->GetNode();
    std::string walked = parts[0];
    for (size_t i = 1; i < parts.size(); ++i) {
        if (parts[i].empty()) return Fail(error, "\"" + formPath + "\": an empty segment after " + walked);
        // The active search covers the whole subtree before inactive nodes get a chance. The match
        // is final: if a later segment is missing below it, another node of the same name is not
        // tried.
        engine::Node* next = Search(at, parts[i], true);
        if (!next) next = Search(at, parts[i], false);
        if (!next) return Fail(error, "\"" + formPath + "\": nothing named \"" + parts[i] + "\" below " + walked);
        at = next;
        walked += "/" + parts[i];
    }
    // Catches both a match from the second search and an active node under an inactive parent.
    if (!at->ActiveInHierarchy()) return Fail(error, "\"" + formPath + "\": the control is inactive");
    if (error) error->clear();
    return at;
}

glm::vec2 UIAutomation::ScreenCenterOf(engine::Node* node) {
    if (!node) return glm::vec2(0.0f);
    // Where the raycast finds the node, which for a dialog popping in is its place at full size.
    engine::ui::RectGeometry g = engine::ui::RaycastGeometryOf(*node);
    glm::vec2 bottomLeft = g.frame.ToScreen(g.CanvasCenter());
    // The frame's y counts up from the bottom while the result counts down from the top: on a
    // screen 1920 high, y 500 becomes 1420.
    return {bottomLeft.x, static_cast<float>(engine::Screen::Height()) - bottomLeft.y};
}

}  // namespace game
