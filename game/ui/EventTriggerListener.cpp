/*
 * Holds the callback lists behind a node's pointer events: callbacks are added and dropped by id,
 * Invoke runs them, and Handles reports which event kinds have a taker at the moment.
 */
#include "game/ui/EventTriggerListener.h"

#include <algorithm>

namespace game {

// Ids count up within one list and are not reused, even after Clear, so removing with an old id
// cannot drop a newer callback.
int NodeCallbacks::Add(Fn fn) {
    int id = nextId_++;
    fns_.emplace_back(id, std::move(fn));
    return id;
}

void NodeCallbacks::Remove(int id) {
    std::erase_if(fns_, [id](const auto& f) { return f.first == id; });
}

void NodeCallbacks::Invoke(engine::Node* node) const {
    // A copy: a callback may remove itself (the tutorial does on the click it waited for).
    auto fns = fns_;
    // Working from the copy, a callback removed during this round still runs in it, and one added
    // waits for the next Invoke.
    for (auto& [id, fn] : fns)
        if (fn) fn(node);
}

bool EventTriggerListener::Handles(engine::ui::PointerEventKind kind) const {
    using K = engine::ui::PointerEventKind;
    switch (kind) {
        case K::Enter: return !onPointerEnter.Empty();
        case K::Exit: return !onPointerExit.Empty();
        case K::Down: return !onPointerDown.Empty();
        case K::Up: return !onPointerUp.Empty();
        case K::Click: return !onPointerClick.Empty();
        case K::InitializePotentialDrag: return !onInitializePotentialDrag.Empty();
        case K::BeginDrag: return !onBeginDrag.Empty();
        case K::Drag: return !onDrag.Empty();
        case K::EndDrag: return !onEndDrag.Empty();
        case K::Drop: return !onDrop.Empty();
    }
    return false;
}

EventTriggerListener* EventTriggerListener::GetListener(engine::Node* node) {
    if (!node) return nullptr;
    if (auto* l = node->GetComponent<EventTriggerListener>()) return l;
    return node->AddComponent<EventTriggerListener>();
}

}  // namespace game
