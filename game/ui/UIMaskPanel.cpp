/*
 * Keeps one modal mask panel reachable through a weak slot that its own Awake fills, its OnDestroy
 * empties and a registered reset clears. Instance reads the slot first and searches the UI root
 * only when it is empty. SetMaskState then switches the panel and reorders siblings, so drawing
 * order decides what stays usable.
 */
#include "game/ui/UIMaskPanel.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game/core/Singleton.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {
engine::Weak<UIMaskPanel>& Slot() {
    static engine::Weak<UIMaskPanel> slot;
    return slot;
}
}  // namespace

UIMaskPanel* UIMaskPanel::Instance() {
    if (UIMaskPanel* p = Slot().Get()) return p;
    static bool registered = false;
    if (!registered) {
        registered = true;
        SingletonRegistry::AddReset([] { Slot().Reset(); });
    }
    // The panel comes with the UI root; its creation sets the instance.
    if (UIManager* m = UIManager::Instance()) {
        // The search passes true because Awake has switched the panel's node off.
        if (UIMaskPanel* found = m->GetNode()->GetComponentInChildren<UIMaskPanel>(true)) Slot() = found;
    }
    return Slot().Get();
}

void UIMaskPanel::Awake() {
    Slot() = this;
    m_TranPopUpNode = GetNode()->Parent();
    GetNode()->SetActive(false);
}

void UIMaskPanel::OnDestroy() {
    // Clears the slot only if it still holds this panel, so a newer one keeps its place.
    if (Slot().Get() == this) Slot().Reset();
}

float UIMaskPanel::AlphaOf(UILucencyType type) {
    switch (type) {
        case UILucencyType::Lucency: return 0.0f;
        case UILucencyType::TransLecency: return 150.0f / 255.0f;
        case UILucencyType::Impenetrable: return 200.0f / 255.0f;
        case UILucencyType::Pentrate: break;
    }
    return -1.0f;
}

void UIMaskPanel::SetMaskState(engine::Node* TargetObj, UILucencyType type) {
    engine::Node* panel = GetNode();
    switch (type) {
        case UILucencyType::Lucency:
        case UILucencyType::TransLecency:
        case UILucencyType::Impenetrable:
            panel->SetActive(true);
            if (auto* img = panel->GetComponent<engine::ui::Image>()) img->color.a = AlphaOf(type);
            break;
        case UILucencyType::Pentrate:
            if (panel->ActiveSelf()) panel->SetActive(false);
            break;
    }
    // Above the other forms of its layer, and the chosen object above the panel.
    panel->SetAsLastSibling();
    // Must follow the panel's own move: whichever goes last ends on top. It lifts the object above
    // the panel only if both share a parent.
    if (TargetObj) TargetObj->SetAsLastSibling();
}

void UIMaskPanel::CancelMaskState() {
    if (GetNode()->ActiveSelf()) GetNode()->SetActive(false);
}

}  // namespace game
