/*
 * Keeps one process-wide list of form names that each registration adds to at most once.
 */
#include "game/ui/UIFormRegistry.h"

#include <algorithm>

namespace game {
namespace {
std::vector<std::string>& List() {
    // Built on first use, so registrations made during static initialization find it ready.
    static std::vector<std::string> names;
    return names;
}
}  // namespace

void UIFormRegistry::Add(const std::string& componentName) {
    if (!Has(componentName)) List().push_back(componentName);
}

const std::vector<std::string>& UIFormRegistry::Names() { return List(); }

bool UIFormRegistry::Has(const std::string& componentName) {
    return std::find(List().begin(), List().end(), componentName) != List().end();
}

void UIFormRegistry::Clear() { List().clear(); }

}  // namespace game
