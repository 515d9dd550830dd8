#include "engine/ui/ComponentKinds.h"

#include <cstddef>
#include <typeinfo>
#include <unordered_map>

#include "engine/scene/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"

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
    return k;
}

}  // namespace

uint32_t KindsOf(const Component& c) {
    // Keyed by the type_info's address: a type seen under two addresses (two shared objects) only
    // takes two entries. A small direct-mapped table in front of the map answers the few dozen
    // types of a screen without hashing; one of each a thread, so the walks need no lock.
    struct Slot {
        const std::type_info* type = nullptr;
        uint32_t kinds = 0;
    };
    constexpr size_t kSlots = 256;
    thread_local Slot slots[kSlots];
    thread_local std::unordered_map<const std::type_info*, uint32_t> known;
    const std::type_info* type = &typeid(c);
    Slot& slot = slots[(reinterpret_cast<uintptr_t>(type) * 0x9E3779B97F4A7C15ull) >> 56];
    if (slot.type == type) return slot.kinds;
    auto it = known.find(type);
    if (it == known.end()) it = known.emplace(type, Classify(c)).first;
    slot = {type, it->second};
    return it->second;
}

bool LiveAs(const Component& c, uint32_t kind) {
    return (KindsOf(c) & kind) != 0 && c.Enabled() && !c.IsDestroyPending();
}

// Graphic, CanvasGroup and LayoutGroup derive from Component alone, so the kind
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
}  // namespace engine::ui
