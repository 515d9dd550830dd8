/*
 * Switches the text table's language, then has each label of the current scene look its key up
 * again through the resolver installed here.
 */
#include "game/ui/UILanguage.h"

#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/core/MessageCenter.h"
#include "game/core/MessageType.h"

namespace game {

void UseTextTableForLabels() {
    engine::ui::Text::SetKeyResolver([](const std::string& key) { return texts::GetByName(key); });
}

void ApplyLanguage(Language language) {
    texts::SetCurrent(language);
    if (engine::Scene* scene = engine::Scene::Current()) {
        std::vector<engine::ui::Text*> labels;
        for (const auto& root : scene->Roots()) root->GetComponentsInChildren(labels, true);
        for (engine::ui::Text* label : labels) label->ResolveKey();
    }
    // Sent last, so a listener reading the text table gets the new language.
    MessageCenter::SendMessage(MessageType::TEXT_LANGUSGECHANGE);
}

}  // namespace game
