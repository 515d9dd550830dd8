#include "app/runner/TextScriptCommands.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/runner/ScriptRunner.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"

namespace app {
namespace {

std::string NodePath(const engine::Node* node) {
    std::string path = node->Name();
    for (const engine::Node* p = node->Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
    return path;
}

// Every label a player can see now: active in the hierarchy, enabled, with a text.
nlohmann::ordered_json ActiveTexts() {
    nlohmann::ordered_json texts = nlohmann::ordered_json::object();
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) return texts;
    std::vector<engine::ui::Text*> labels;
    for (const auto& root : scene->Roots()) root->GetComponentsInChildren(labels);
    for (const engine::ui::Text* label : labels) {
        if (!label->Enabled() || label->text.empty()) continue;
        const std::string path = NodePath(label->GetNode());
        std::string key = path;
        for (int n = 2; texts.contains(key); ++n) key = path + "#" + std::to_string(n);
        texts[key] = label->text;
    }
    return texts;
}

// U+3000..U+9FFF and the full-width forms: the CJK punctuation, kana and ideographs.
bool HasChinese(const std::string& text) {
    for (size_t i = 0; i + 2 < text.size(); ++i) {
        const auto b0 = static_cast<unsigned char>(text[i]), b1 = static_cast<unsigned char>(text[i + 1]);
        if (b0 >= 0xE4 && b0 <= 0xE9) return true;
        if (b0 == 0xE3 && b1 >= 0x80) return true;                  // U+3000..U+3FFF
        if (b0 == 0xEF && (b1 == 0xBC || b1 == 0xBD)) return true;  // U+FF00..U+FF7F
    }
    return false;
}

}  // namespace

void AddTextScriptCommands(ScriptRunner& runner, GameHost&) {
    runner.Define("dump-texts", [&runner](const std::vector<std::string>& a, std::string&) {
        if (!a.empty()) return 2;
        runner.PrintLine("texts: " + ActiveTexts().dump());
        return 0;
    });
    runner.Define("expect-no-chinese-text", [](const std::vector<std::string>& a, std::string& why) {
        if (!a.empty()) return 2;
        nlohmann::ordered_json chinese = nlohmann::ordered_json::object();
        const nlohmann::ordered_json texts = ActiveTexts();
        for (auto it = texts.begin(); it != texts.end(); ++it)
            if (HasChinese(it.value().get<std::string>())) chinese[it.key()] = it.value();
        if (chinese.empty()) return 0;
        why = "labels hold Chinese: " + chinese.dump();
        return 1;
    });
}

}  // namespace app
