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

// Builds the list for a mismatch message: holes 0 and 2 give "{0} {2}", and an empty list gives
// "none" so that the sentence still reads.
std::string HoleList(const std::vector<int>& holes) {
    if (holes.empty()) return "none";
    std::string out;
    for (int h : holes) out += (out.empty() ? "{" : " {") + std::to_string(h) + "}";
    return out;
}

bool HasChinese(const std::string& text) {
    // Stops two bytes before the end because a character with such a lead byte takes three; a text
    // shorter than that gives false.
    for (size_t i = 0; i + 2 < text.size(); ++i) {
        // U+4E00..U+9FFF in UTF-8: a lead byte of E4..E9.
        const auto b = static_cast<unsigned char>(text[i]);
        // In valid UTF-8 the following bytes are 80..BF, so stepping byte by byte cannot take the
        // middle of a character for a lead byte. Punctuation such as U+3002 starts with E3 and
        // does not count by itself.
        if (b >= 0xE4 && b <= 0xE9) return true;
    }
    return false;
}

// The keys a template's labels name, and the Chinese its labels write as literals.
void CollectLabels(const nlohmann::json& node, std::set<std::string>& keys, std::vector<std::string>& literals) {
    if (node.is_object()) {
        auto type = node.find("type");
        if (type != node.end() && type->is_string() && type->get<std::string>() == "Text") {
            // Key and text are looked at separately, so a label with both a key and a Chinese text
            // adds to both results.
            auto key = node.find("key");
            if (key != node.end() && key->is_string()) keys.insert(key->get<std::string>());
            auto text = node.find("text");
            if (text != node.end() && text->is_string() && HasChinese(text->get<std::string>()))
                literals.push_back(text->get<std::string>());
        }
        // Descends into every member, not only a list of children, so a label is found at whatever
        // depth it sits.
        for (const auto& item : node.items()) CollectLabels(item.value(), keys, literals);
    } else if (node.is_array()) {
        for (const auto& item : node) CollectLabels(item, keys, literals);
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
            // Going on would add a second problem for the same empty cell whenever the Chinese has
            // holes.
            continue;
        }
        const std::vector<int> zh = texts::Holes(t.strZh), en = texts::Holes(t.strEn);
        // Chinese with {0} and {1} beside English with only {0} is reported as "the English fills
        // {0} and the Chinese {0} {1}".
        if (!t.strZh.empty() && zh != en)
            Add(path, t.nLine, "en", key + ": the English fills " + HoleList(en) + " and the Chinese " + HoleList(zh));
    }
}

std::set<std::string> TableChecks::TemplateTextKeys(std::vector<std::string>* literals) {
    std::set<std::string> keys;
    std::error_code error;
    const std::filesystem::path root = engine::Resources::FullPath("UI", "");
    // The error_code forms end the walk instead of throwing: a missing folder gives an empty set,
    // and a failure midway gives the keys gathered so far.
    for (std::filesystem::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
        if (it->path().extension() != ".json") continue;
        std::string relative = std::filesystem::relative(it->path(), engine::Resources::FullPath("", "")).string();
        // Cuts the five characters of ".json", which the extension test above has made certain are
        // there.
        relative = relative.substr(0, relative.size() - 5);
        std::optional<std::string> text = engine::Resources::LoadFile(relative + ".json", true);
        if (!text) continue;
        nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
        // A template that cannot be read or parsed adds neither keys nor a problem here, so
        // CheckTextUse reports a key that only this template names as used by nothing.
        if (j.is_discarded()) continue;
        std::vector<std::string> written;
        // Keys are taken from the test forms too, so a key they name needs a row and counts as
        // used; only their literals are dropped.
        CollectLabels(j, keys, written);
        // The test forms are the tests' own; every other label a player reads comes from the table.
        if (literals && relative.rfind("UI/Test/", 0) != 0)
            for (const std::string& text : written)
                literals->push_back(relative + ".json: a label writes \"" + text + "\"");
    }
    return keys;
}

void TableChecks::CheckTextUse(const std::vector<const char*>& codeKeys) {
    const std::string& path = Constants::Config_Text;
    const auto& texts = tables_.Texts();
    std::vector<std::string> literals;
    const std::set<std::string> templateKeys = TemplateTextKeys(&literals);
    // Each literal arrives as "file.json: a label writes ...". The first colon splits it: the part
    // before becomes the problem's file, the part after the colon and its space opens the message.
    // The format built in TemplateTextKeys and this split must change together.
    for (const std::string& literal : literals)
        problems_.push_back({literal.substr(0, literal.find(':')), 0, 0,
                             literal.substr(literal.find(':') + 2) +
                                 " itself; give the text a row in the text table and the label its \"key\""});
    for (const std::string& key : templateKeys)
        if (!texts.Find(key)) Add(path, 0, "", "key \"" + key + "\" is named by a template and has no row");
    // Copied into strings so that the lookup compares characters and not pointer addresses.
    const std::set<std::string> code(codeKeys.begin(), codeKeys.end());
    for (const TextInfo& t : texts.Rows())
        if (!t.strKey.empty() && !code.count(t.strKey) && !templateKeys.count(t.strKey))
            Add(path, t.nLine, "Key", "key \"" + t.strKey + "\" is used by nothing (no code, no template)");
}

void TableChecks::CheckTableEnglish() {
    // Reports only Chinese without English; the reverse, or both empty, passes. The problem names
    // the sibling column, so "Name" becomes "Name_en".
    auto need = [this](const std::string& path, int line, const char* column, const std::string& chinese,
                       const std::string& english) {
        if (!chinese.empty() && english.empty())
            Add(path, line, std::string(column) + "_en", "\"" + chinese + "\" has no English text");
    };
    for (const RoleInfo& r : tables_.Roles().Rows())
        need(Constants::Config_RoleInfo, r.nLine, "Name", r.strName, r.strNameEn);
    for (const WeaponInfo& w : tables_.Weapons().Rows())
        need(Constants::Config_WeaponInfo, w.nLine, "Name", w.strName, w.strNameEn);
    for (const SceneLevelInfo& l : tables_.Levels().Rows())  // "1-1" needs none
        if (HasChinese(l.strSceneName))
            need(Constants::Config_SceneInfo, l.nLine, "SceneName", l.strSceneName, l.strSceneNameEn);
    for (const AreaInfo& a : tables_.Areas().Rows()) {
        need(Constants::Config_AreaInfo, a.nLine, "AreaNum", a.strAreaNum, a.strAreaNumEn);
        need(Constants::Config_AreaInfo, a.nLine, "AreaName", a.strAreaName, a.strAreaNameEn);
    }
    // The text settings: the tips and the offers' texts.
    for (const SystemConfigInfo& c : tables_.SystemConfigs())
        if (c.em_State.rfind("Tips_", 0) == 0 || c.em_State.find("Text") != std::string::npos) {
            need(Constants::Config_SystemInfo, c.nLine, "Value", c.strValue, c.strValueEn);
            // The holes are compared only when there is an English text, since an empty one beside
            // Chinese has just been reported by need.
            const std::vector<int> zh = texts::Holes(c.strValue), en = texts::Holes(c.strValueEn);
            if (!c.strValueEn.empty() && zh != en)
                Add(Constants::Config_SystemInfo, c.nLine, "Value_en",
                    c.em_State + ": the English fills " + HoleList(en) + " and the Chinese " + HoleList(zh));
        }
    // The tutorial's bubbles.
    CTBLInfo& tables = tables_;
    tables.Load(Constants::Config_Guide, [&](CTBLLoader& l) {
        for (int i = 0; i < l.GetLineCount(); ++i) {
            l.GotoLineByIndex(i);
            // A row that shows no bubble needs no English, even when its text cell is filled.
            if (!l.GetBoolByName("ShowTip")) continue;
            // A table without the column is treated as if its English cells were empty, so each
            // shown bubble with Chinese text is reported at its own line.
            const std::string english = l.ColumnIndex("TipContent_en") >= 0 ? l.GetStringByName("TipContent_en") : "";
            need(Constants::Config_Guide, l.CurrentFileLine(), "TipContent", l.GetStringByName("TipContent"), english);
        }
    });
}

}  // namespace game
