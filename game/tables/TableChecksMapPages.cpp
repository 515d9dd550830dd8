/*
 * Compares each area's map page template with the level table, so that a page with too few points
 * for its area is reported. The page's path comes from the area's UI row, its JSON is parsed
 * without building the form, and the images below the first "LevelItem" node are counted against
 * the area's highest level number. A fault goes through Add under the area's own row, at most one
 * for each area.
 */
#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/res/Resources.h"
#include "game/tables/CTBLInfo.h"
#include "game/tables/Constants.h"
#include "game/tables/TableChecks.h"

namespace game {
namespace {

bool HasImage(const nlohmann::json& node) {
    auto it = node.find("components");
    if (it == node.end() || !it->is_array()) return false;
    for (const auto& c : *it)
        if (c.is_object() && c.value("type", std::string()) == "Image") return true;
    return false;
}

// Images in the subtree below `node`, the node itself not counted: what the page's points are.
int CountImagesBelow(const nlohmann::json& node) {
    int count = 0;
    auto it = node.find("children");
    if (it == node.end() || !it->is_array()) return 0;
    for (const auto& child : *it) {
        if (!child.is_object()) continue;
        // The child is counted apart from its descendants, so an image nested in another image
        // adds two.
        count += (HasImage(child) ? 1 : 0) + CountImagesBelow(child);
    }
    return count;
}

// The first node named `name`, depth first; null when there is none.
const nlohmann::json* FindNode(const nlohmann::json& node, const std::string& name) {
    if (node.is_object() && node.value("name", std::string()) == name) return &node;
    auto it = node.find("children");
    if (it == node.end() || !it->is_array()) return nullptr;
    for (const auto& child : *it)
        if (const nlohmann::json* found = FindNode(child, name)) return found;
    return nullptr;
}

}  // namespace

void TableChecks::CheckMapPages() {
    for (const AreaInfo& area : tables_.Areas().Rows()) {
        const UIPrefabInfo* row = tables_.GetUIPrefabInfo(area.strLandItem);
        if (!row || row->strPath.empty()) continue;  // the table half reports a missing row
        auto text = engine::Resources::LoadFile(row->strPath + ".json", true);
        if (!text) continue;  // a missing template is reported with the UI form table
        const nlohmann::json page = nlohmann::json::parse(*text, nullptr, false);
        const std::string where = "map page \"" + row->strPath + "\"";
        // Null both for a page that failed to parse and for one without the node, so the parse
        // failure is tested first below to get its own message.
        const nlohmann::json* points = page.is_discarded() ? nullptr : FindNode(page, "LevelItem");
        int levels = 0;
        // The highest point number counts, not the number of rows: level 312 alone in area 3 gives
        // 312 % 100 = 12, so twelve images are needed. An area without levels stays at 0 and
        // passes the count.
        for (const SceneLevelInfo& s : tables_.Levels().Rows())
            if (s.nAreaId == area.nId) levels = std::max(levels, s.nId % 100);
        if (page.is_discarded()) {
            Add(Constants::Config_AreaInfo, area.nLine, "LandItem", where + " is not valid JSON");
        } else if (!points) {
            Add(Constants::Config_AreaInfo, area.nLine, "LandItem", where + " has no \"LevelItem\"");
        } else if (const int have = CountImagesBelow(*points); have < levels) {
            Add(Constants::Config_AreaInfo, area.nLine, "LandItem",
                where + " has " + std::to_string(have) + " level points under \"LevelItem\", but area " +
                    std::to_string(area.nId) + " has levels up to " + std::to_string(area.nId * 100 + levels));
        }
    }
}

}  // namespace game
