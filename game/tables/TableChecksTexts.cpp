// The text table's checks: keys asked for and rows, both languages, the same holes in both, and
// the English beside the Chinese of every other table's player-facing column.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/res/Resources.h"
#include "game/tables/Constants.h"
#include "game/tables/GameText.h"
#include "game/tables/TableChecks.h"

namespace game {
namespace {

std::string HoleList(const std::vector<int>& holes) {
    if (holes.empty()) return "none";
    std::string out;
    for (int h : holes) out += (out.empty() ? "{" : " {") + std::to_string(h) + "}";
    return out;
}

void CollectKeys(const nlohmann::json& node, std::set<std::string>& keys) {
    if (node.is_object()) {
        auto type = node.find("type");
        if (type != node.end() && type->is_string() && type->get<std::string>() == "Text") {
            auto key = node.find("key");
            if (key != node.end() && key->is_string()) keys.insert(key->get<std::string>());
        }
        for (const auto& item : node.items()) CollectKeys(item.value(), keys);
    } else if (node.is_array()) {
        for (const auto& item : node) CollectKeys(item, keys);
    }
}

}  // namespace

void TableChecks::CheckTexts(const std::vector<const char*>& codeKeys) {
    const std::string& path = Constants::Config_Text;
    const auto& texts = tables_.Texts();
    for (const char* key : codeKeys)
        if (!texts.Find(key))
            Add(path, 0, "", "key \"" + std::string(key) + "\" is asked for by the code and has no row");
    for (const TextInfo& t : texts.Rows()) {
        const std::string key = "key \"" + t.strKey + "\"";
        if (t.strKey.empty()) Add(path, t.nLine, "Key", "the row has no key");
        if (t.strZh.empty()) Add(path, t.nLine, "zh", key + " has no Chinese text");
        if (t.strEn.empty()) {
            Add(path, t.nLine, "en", key + " has no English text");
            continue;
        }
        const std::vector<int> zh = texts::Holes(t.strZh), en = texts::Holes(t.strEn);
        if (!t.strZh.empty() && zh != en)
            Add(path, t.nLine, "en", key + ": the English fills " + HoleList(en) + " and the Chinese " + HoleList(zh));
    }
}

std::set<std::string> TableChecks::TemplateTextKeys() {
    std::set<std::string> keys;
    std::error_code error;
    const std::filesystem::path root = engine::Resources::FullPath("UI", "");
    for (std::filesystem::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
        if (it->path().extension() != ".json") continue;
        std::string relative = std::filesystem::relative(it->path(), engine::Resources::FullPath("", "")).string();
        relative = relative.substr(0, relative.size() - 5);
        std::optional<std::string> text = engine::Resources::LoadFile(relative + ".json", true);
        if (!text) continue;
        nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
        if (!j.is_discarded()) CollectKeys(j, keys);
    }
    return keys;
}

void TableChecks::CheckTextUse(const std::vector<const char*>& codeKeys) {
    const std::string& path = Constants::Config_Text;
    const auto& texts = tables_.Texts();
    const std::set<std::string> templateKeys = TemplateTextKeys();
    for (const std::string& key : templateKeys)
        if (!texts.Find(key)) Add(path, 0, "", "key \"" + key + "\" is named by a template and has no row");
    const std::set<std::string> code(codeKeys.begin(), codeKeys.end());
    for (const TextInfo& t : texts.Rows())
        if (!t.strKey.empty() && !code.count(t.strKey) && !templateKeys.count(t.strKey))
            Add(path, t.nLine, "Key", "key \"" + t.strKey + "\" is used by nothing (no code, no template)");
}

}  // namespace game
