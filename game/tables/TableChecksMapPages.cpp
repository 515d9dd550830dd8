#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/res/Resources.h"
#include "game/tables/CTBLInfo.h"
#include "game/tables/Constants.h"
#include "game/tables/TableChecks.h"

namespace game {
namespace {

// The page's JSON read without trusting it: a "name" or "type" that is not a text is noted (with
// the node's path) instead of thrown, and such a node counts as neither.
struct PageReader {
    std::string problem;  // the first member of the wrong type, with its node's path

    std::string Text(const nlohmann::json& j, const char* key, const std::string& where) {
        auto it = j.find(key);
        if (it == j.end()) return {};
        if (it->is_string()) return it->get<std::string>();
        if (problem.empty()) problem = "node \"" + where + "\": \"" + key + "\" is not a text";
        return {};
    }

    static std::string Path(const std::string& parent, const nlohmann::json& node, size_t index) {
        auto it = node.find("name");
        const std::string name =
            it != node.end() && it->is_string() ? it->get<std::string>() : "#" + std::to_string(index);
        return parent.empty() ? name : parent + "/" + name;
    }

    bool HasImage(const nlohmann::json& node, const std::string& where) {
        auto it = node.find("components");
        if (it == node.end() || !it->is_array()) return false;
        bool found = false;
        for (const auto& c : *it)
            if (c.is_object() && Text(c, "type", where) == "Image") found = true;
        return found;
    }

    // Images in the subtree below `node`, the node itself not counted: what the page's points are.
    int CountImagesBelow(const nlohmann::json& node, const std::string& where) {
        int count = 0;
        auto it = node.find("children");
        if (it == node.end() || !it->is_array()) return 0;
        for (size_t i = 0; i < it->size(); ++i) {
            const nlohmann::json& child = (*it)[i];
            if (!child.is_object()) continue;
            const std::string path = Path(where, child, i);
            count += (HasImage(child, path) ? 1 : 0) + CountImagesBelow(child, path);
        }
        return count;
    }

    // The first node named `name`, depth first, and its path; null when there is none.
    const nlohmann::json* FindNode(const nlohmann::json& node, const std::string& name, const std::string& where,
                                   std::string& path) {
        if (node.is_object() && Text(node, "name", where) == name) {
            path = where;
            return &node;
        }
        auto it = node.find("children");
        if (!node.is_object() || it == node.end() || !it->is_array()) return nullptr;
        for (size_t i = 0; i < it->size(); ++i)
            if (const nlohmann::json* found = FindNode((*it)[i], name, Path(where, (*it)[i], i), path)) return found;
        return nullptr;
    }
};

}  // namespace

void TableChecks::CheckMapPages() {
    for (const AreaInfo& area : tables_.Areas().Rows()) {
        const UIPrefabInfo* row = tables_.GetUIPrefabInfo(area.strLandItem);
        if (!row || row->strPath.empty()) continue;  // the table half reports a missing row
        auto text = engine::Resources::LoadFile(row->strPath + ".json", true);
        if (!text) continue;  // a missing template is reported with the UI form table
        const nlohmann::json page = nlohmann::json::parse(*text, nullptr, false);
        const std::string where = "map page \"" + row->strPath + "\"";
        PageReader reader;
        const std::string rootName = page.is_object() ? PageReader::Path("", page, 0) : std::string();
        std::string pointsPath;
        const nlohmann::json* points =
            page.is_discarded() ? nullptr : reader.FindNode(page, "LevelItem", rootName, pointsPath);
        int levels = 0;
        for (const SceneLevelInfo& s : tables_.Levels().Rows())
            if (s.nAreaId == area.nId) levels = std::max(levels, s.nId % 100);
        const int have = points ? reader.CountImagesBelow(*points, pointsPath) : 0;
        if (page.is_discarded()) {
            Add(Constants::Config_AreaInfo, area.nLine, "LandItem", where + " is not valid JSON");
        } else if (!reader.problem.empty()) {
            Add(Constants::Config_AreaInfo, area.nLine, "LandItem",
                where + " (" + engine::Resources::FullPath(row->strPath, ".json") + "): " + reader.problem);
        } else if (!points) {
            Add(Constants::Config_AreaInfo, area.nLine, "LandItem", where + " has no \"LevelItem\"");
        } else if (have < levels) {
            Add(Constants::Config_AreaInfo, area.nLine, "LandItem",
                where + " has " + std::to_string(have) + " level points under \"LevelItem\", but area " +
                    std::to_string(area.nId) + " has levels up to " + std::to_string(area.nId * 100 + levels));
        }
    }
}

}  // namespace game
