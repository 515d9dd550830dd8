#pragma once
// Makes a button play a click sound (audio id nIdAudioSound, 2101 by default; 0 keeps it
// silent) through the audio manager. The form base puts one on every button of a form that has
// none; a template sets another sound per button:
//   { "type": "UIButtonClickSound", "nIdAudioSound": 2101 }
#include "engine/scene/Component.h"

namespace engine {
class Node;
}

namespace game {

class UIButtonClickSound : public engine::Component {
public:
    int nIdAudioSound = 2101;

    void ReadProperties(const nlohmann::json& p) override;
    void Awake() override;
    bool WantsFrameCalls() const override { return false; }

    // Gives every button at or below `root` that has no click sound the default one.
    static void AddToButtons(engine::Node* root);

private:
    bool hooked_ = false;
};

}  // namespace game
