#pragma once
// The floating texts the real UI manager has shown, oldest first, read off its HUD layer
// ("Special"). A text stays there only until its animation ends, so a test notes after every frame
// and before it looks.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "game/ui/UIHudFloatText.h"
#include "game/ui/UIManager.h"

namespace game::test {

class FloatTextLog {
public:
    struct Entry {
        std::string text;
        int type;  // as UIHudFloatText::Init was given it
    };

    // Adds the texts under the manager's HUD layer that were not there at the last note.
    void Note(UIManager* ui) {
        std::erase_if(seen_, [](const engine::Weak<UIHudFloatText>& t) { return !t; });
        engine::Node* hud = ui ? ui->TranSpecial() : nullptr;
        if (!hud) return;
        for (size_t i = 0; i < hud->ChildCount(); ++i) {
            auto* text = hud->Child(i)->GetComponent<UIHudFloatText>();
            if (!text || std::any_of(seen_.begin(), seen_.end(), [&](auto& t) { return t.Get() == text; })) continue;
            seen_.emplace_back(text);
            entries.push_back({text->mText ? text->mText->text : std::string(), text->Type()});
        }
    }

    // Every text noted; a test may clear it to count from a moment on.
    std::vector<Entry> entries;

private:
    std::vector<engine::Weak<UIHudFloatText>> seen_;
};

}  // namespace game::test
