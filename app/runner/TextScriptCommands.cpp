/*
 * Collects the words of the current scene's labels for scripts. One shared pass walks the scene
 * roots and builds a JSON object from node path to text; one command prints that object, the other
 * filters it by code point and fails if anything is left. Neither command runs a frame, so both
 * see the scene exactly as the previous command left it.
 */
#include "app/runner/TextScriptCommands.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/runner/ScriptRunner.h"
#include "engine/core/Utf8.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"

namespace app {
namespace {

std::string NodePath(const engine::Node* node) {
    std::string path = node->Name();
    // Parents go in front, so the path reads from the root down: Text_Mute becomes
    // Btn_Mute/Text_Mute, and so on upwards.
    for (const engine::Node* p = node->Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
    return path;
}

// Every label a player can see now: active in the hierarchy, enabled, with a text.
nlohmann::ordered_json ActiveTexts() {
    nlohmann::ordered_json texts = nlohmann::ordered_json::object();
    engine::Scene* scene = engine::Scene::Current();
    // With no current scene the object is empty, which the Chinese check counts as a pass.
    if (!scene) return texts;
    std::vector<engine::ui::Text*> labels;
    for (const auto& root : scene->Roots()) root->GetComponentsInChildren(labels);
    for (const engine::ui::Text* label : labels) {
        if (!label->Enabled() || label->text.empty()) continue;
        const std::string path = NodePath(label->GetNode());
        std::string key = path;
        // Siblings may share a name, and a plain assignment would overwrite the earlier text. A
        // third label at A/B finds A/B and A/B#2 taken and gets A/B#3.
        for (int n = 2; texts.contains(key); ++n) key = path + "#" + std::to_string(n);
        texts[key] = label->text;
    }
    return texts;
}

// A Chinese character: an ideograph, or the punctuation Chinese text writes (、。「」, the
// full-width ，：；！？（）). Full-width ＋ and － are symbols both languages' screens use.
bool HasChinese(const std::string& text) {
    // The loop has no step of its own: DecodeUtf8 moves i past the character it read.
    for (size_t i = 0; i < text.size();) {
        const uint32_t c = engine::DecodeUtf8(text, i);
        // 中 (0x4E2D) falls in the first range and 。 (0x3002) in the second; Japanese kana, from
        // 0x3040 up, lie between the two and do not count.
        if ((c >= 0x3400 && c <= 0x9FFF) || (c >= 0x3000 && c <= 0x303F)) return true;
        switch (c) {
            case 0xFF01:
            case 0xFF08:
            case 0xFF09:
            case 0xFF0C:
            case 0xFF1A:
            case 0xFF1B:
            case 0xFF1F: return true;
            default: break;
        }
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
        // Gathers every offending label before failing, so one run names them all.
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
