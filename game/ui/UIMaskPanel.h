#pragma once
// The modal mask: one full-screen image in the UI root's "PopUp" layer that, while on, swallows
// every touch behind it: invisible (Lucency), dimming at 150/255 (TransLecency) or at 200/255
// (Impenetrable); Pentrate switches it off. It can lift one object above itself so that only
// that object stays usable. The bootstrap masks all input for the first second of the main
// state with it. Off until first asked for.
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "game/ui/UIDefine.h"

namespace game {

class UIMaskPanel : public engine::Component {
public:
    // The panel of the UI root (building the root if there is none yet), or null.
    static UIMaskPanel* Instance();

    void SetMaskState(engine::Node* TargetObj, UILucencyType type);
    void CancelMaskState();

    engine::Weak<engine::Node> m_TranPopUpNode;  // the panel's parent

    // The panel image's alpha for a mask kind; negative for kinds that show no panel.
    static float AlphaOf(UILucencyType type);

protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsFrameCalls() const override { return false; }
};

}  // namespace game
