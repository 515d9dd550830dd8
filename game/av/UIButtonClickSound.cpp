/*
 * Awake hooks a listener onto the node's Button that plays the configured sound, and AddToButtons
 * walks a node tree to add the component where it is lacking.
 */
#include "game/av/UIButtonClickSound.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "game/av/CAudioMgr.h"

namespace game {

void UIButtonClickSound::ReadProperties(const nlohmann::json& p) {
    nIdAudioSound = p.value("nIdAudioSound", nIdAudioSound);
}

void UIButtonClickSound::Awake() {
    auto* button = GetNode()->GetComponent<engine::ui::Button>();
    // The flag keeps a repeated Awake from adding a second listener, which would double the sound.
    if (!button || hooked_) return;
    hooked_ = true;
    engine::Weak<UIButtonClickSound> self(this);
    button->AddListener([self] {
        UIButtonClickSound* s = self.Get();
        // The id is read at click time, so later changes to it take effect.
        if (!s || s->nIdAudioSound == 0) return;
        if (CAudioMgr* audio = CAudioMgr::Instance()) audio->PlaySoundById(s->nIdAudioSound);
    });
}

void UIButtonClickSound::AddToButtons(engine::Node* root) {
    if (!root) return;
    if (root->GetComponent<engine::ui::Button>() && !root->GetComponent<UIButtonClickSound>())
        root->AddComponent<UIButtonClickSound>();
    for (size_t i = 0; i < root->ChildCount(); ++i) AddToButtons(root->Child(i));
}

}  // namespace game
