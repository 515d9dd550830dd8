#include "engine/ui/ComponentKinds.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/scene/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

uint32_t Classify(const Component& c) {
    uint32_t k = 0;
    if (dynamic_cast<const Graphic*>(&c)) k |= kGraphicKind;
    if (dynamic_cast<const CanvasGroup*>(&c)) k |= kCanvasGroupKind;
    if (dynamic_cast<const IDrawModifier*>(&c)) k |= kDrawModifierKind;
    if (dynamic_cast<const IRaycastAtRestScale*>(&c)) k |= kRaycastAtRestKind;
    if (dynamic_cast<const RectClip*>(&c)) k |= kRectClipKind;
    if (dynamic_cast<const LayoutGroup*>(&c)) k |= kLayoutGroupKind;
    if (dynamic_cast<const RectTransform*>(&c)) k |= kRectTransformKind;
    return k;
}

}  // namespace

uint32_t KindsOf(const Component& c) {
    // Keyed by the type_info's address: a type seen under two addresses (two shared objects) only
    // takes two entries. One table a thread, so the walks need no lock.
    thread_local std::unordered_map<const std::type_info*, uint32_t> known;
    const std::type_info* type = &typeid(c);
    auto it = known.find(type);
    if (it == known.end()) it = known.emplace(type, Classify(c)).first;
    return it->second;
}

bool LiveAs(const Component& c, uint32_t kind) {
    return (KindsOf(c) & kind) != 0 && c.Enabled() && !c.IsDestroyPending();
}

// Graphic, CanvasGroup, LayoutGroup and RectTransform derive from Component alone, so the kind
// bit makes the static cast exact; the interfaces are side bases and still need the cross cast.
const Graphic* AsGraphic(const Component& c) {
    return KindsOf(c) & kGraphicKind ? static_cast<const Graphic*>(&c) : nullptr;
}
const IDrawModifier* AsDrawModifier(const Component& c) {
    return KindsOf(c) & kDrawModifierKind ? dynamic_cast<const IDrawModifier*>(&c) : nullptr;
}
CanvasGroup* AsCanvasGroup(Component& c) {
    return KindsOf(c) & kCanvasGroupKind ? static_cast<CanvasGroup*>(&c) : nullptr;
}
LayoutGroup* AsLayoutGroup(Component& c) {
    return KindsOf(c) & kLayoutGroupKind ? static_cast<LayoutGroup*>(&c) : nullptr;
}
const RectTransform* AsRectTransform(const Component& c) {
    return KindsOf(c) & kRectTransformKind ? static_cast<const RectTransform*>(&c) : nullptr;
}

}  // namespace engine::ui
