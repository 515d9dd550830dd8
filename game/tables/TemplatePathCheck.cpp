/*
 * Follows a slash-separated object path through a UI template's JSON and returns an empty text
 * when it resolves, or a message naming the first segment that does not. Each step looks for one
 * segment among the current node's children, loading another template where a node refers to one.
 * The walk ends early at a list node, whose contents the template does not settle. Nothing is kept
 * between calls, so the templates are read again each time.
 */
#include "game/tables/TemplatePathCheck.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/res/Resources.h"
#include "game/tables/CellParse.h"

namespace game {
namespace {

using nlohmann::json;

std::optional<json> ReadTemplate(const std::string& path) {
    std::optional<std::string> text = engine::Resources::LoadFile(path + ".json", true);
    if (!text) return std::nullopt;
    json j = json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    return j;
}

// A node that stands for another template takes that template's children (nesting capped, so a
// template that names itself cannot loop).
const json* Children(const json& node, json& holder, int depth) {
    // A readable template replaces the node's own children, even if it has none; an unreadable
    // one, or the depth limit, falls back to them.
    if (auto t = node.find("template"); t != node.end() && t->is_string() && depth < 8) {
        if (std::optional<json> inner = ReadTemplate(t->get<std::string>())) {
            // The returned pointer points into holder, so the caller must keep holder alive while
            // using it.
            holder = std::move(*inner);
            return Children(holder, holder, depth + 1);
        }
    }
    auto c = node.find("children");
    return c != node.end() && c->is_array() ? &*c : nullptr;
}

// A member that should be a text: its text, "" when absent, none when it is something else (the
// template check names that node too; here it only must not stop the check).
std::optional<std::string> TextOf(const json& node, const char* key) {
    auto it = node.find(key);
    if (it == node.end()) return std::string();
    if (!it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

bool IsRuntimeList(const json& node) {
    auto comps = node.find("components");
    if (comps == node.end() || !comps->is_array()) return false;
    for (const json& c : *comps)
        if (c.is_object() && TextOf(c, "type").value_or("") == "LayoutGroup") return true;
    return false;
}

}  // namespace

std::string TemplatePathError(const std::string& templatePath, const std::string& objectPath) {
    std::optional<json> root = ReadTemplate(templatePath);
    if (!root) return "template \"" + templatePath + "\" cannot be read";
    if (objectPath.empty()) return "the path is empty";
    json current = *root;
    std::string reached;
    for (const std::string& segment : CellParse::Split(objectPath, '/')) {
        // Whatever the path names below a LayoutGroup node is accepted unchecked; the list node
        // itself must still be found.
        if (IsRuntimeList(current)) return "";
        json holder;
        const json* children = Children(current, holder, 0);
        const json* next = nullptr;
        const std::string parent = reached.empty() ? templatePath : reached;
        if (children)
            for (size_t i = 0; i < children->size() && !next; ++i) {
                const json& child = (*children)[i];
                if (!child.is_object()) continue;
                std::optional<std::string> name = TextOf(child, "name");
                if (!name)
                    return "child " + std::to_string(i) + " of \"" + parent + "\" in " + templatePath +
                           " has a \"name\" that is not a text";
                // The first child of that name wins, and later siblings are not looked at.
                if (*name == segment) next = &child;
            }
        if (!next) return "no \"" + segment + "\" below \"" + parent + "\" in " + templatePath;
        // next may point into current itself, so the node is copied out before current is
        // overwritten.
        json copy = *next;
        current = std::move(copy);
        reached += (reached.empty() ? "" : "/") + segment;
    }
    return "";
}

}  // namespace game
