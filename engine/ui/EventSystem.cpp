/*
 * Raw finger events become calls on UI handler components. Process turns each position to a
 * bottom-left origin and passes it to Down, Move or Up, which share one PointerState per finger,
 * kept in pointers_ from press to release. Down raycasts and records which nodes take the press,
 * the drag and the enter events; Move and Up work from those records, and Up raycasts again to
 * choose between click and drop. Receivers are looked up from the hit node towards the root.
 */
#include "engine/ui/EventSystem.h"

#include <glm/geometric.hpp>

#include "engine/core/ReferenceScreen.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIRaycaster.h"
#include "engine/ui/WorldRaycaster.h"

namespace engine::ui {
namespace {

// Declared without a body, so a handler interface needs its own specialisation below before
// Receiver can be used with it.
template <class H>
constexpr PointerEventKind KindOf();
template <>
constexpr PointerEventKind KindOf<IPointerEnterHandler>() {
    return PointerEventKind::Enter;
}
template <>
constexpr PointerEventKind KindOf<IPointerExitHandler>() {
    return PointerEventKind::Exit;
}
template <>
constexpr PointerEventKind KindOf<IPointerDownHandler>() {
    return PointerEventKind::Down;
}
template <>
constexpr PointerEventKind KindOf<IPointerUpHandler>() {
    return PointerEventKind::Up;
}
template <>
constexpr PointerEventKind KindOf<IPointerClickHandler>() {
    return PointerEventKind::Click;
}
template <>
constexpr PointerEventKind KindOf<IInitializePotentialDragHandler>() {
    return PointerEventKind::InitializePotentialDrag;
}
template <>
constexpr PointerEventKind KindOf<IBeginDragHandler>() {
    return PointerEventKind::BeginDrag;
}
template <>
constexpr PointerEventKind KindOf<IDragHandler>() {
    return PointerEventKind::Drag;
}
template <>
constexpr PointerEventKind KindOf<IEndDragHandler>() {
    return PointerEventKind::EndDrag;
}
template <>
constexpr PointerEventKind KindOf<IDropHandler>() {
    return PointerEventKind::Drop;
}

// A live receiver of H that wants this kind of event.
template <class H>
H* Receiver(Component* c) {
    auto* h = dynamic_cast<H*>(c);
    if (!h || !c->IsActiveAndEnabled() || c->IsDestroyPending()) return nullptr;
    // Having the interface is not enough: a component that is also an ISelectiveHandler can
    // decline this kind of event, and the search for a handler then carries on past it to the
    // parents.
    if (auto* s = dynamic_cast<const ISelectiveHandler*>(c); s && !s->Handles(KindOf<H>())) return nullptr;
    return h;
}

template <class H>
bool HasHandler(const Node& node) {
    for (auto& c : node.Components())
        if (Receiver<H>(c.get())) return true;
    return false;
}

// The nearest node at or above `node` with a receiver of H.
template <class H>
Node* HandlerNode(Node* node) {
    for (Node* n = node; n; n = n->Parent())
        if (HasHandler<H>(*n)) return n;
    return nullptr;
}

// Sends the event to every receiver of H on `node`. Receivers may destroy or add components, so
// the list is taken first and each one checked again before it is called.
template <class H>
bool Execute(Node* node, PointerEventData& e, void (H::*method)(PointerEventData&)) {
    if (!node) return false;
    std::vector<Weak<Component>> receivers;
    for (auto& c : node->Components())
        if (Receiver<H>(c.get())) receivers.emplace_back(c.get());
    bool any = false;
    for (auto& w : receivers) {
        H* h = w ? Receiver<H>(w.Get()) : nullptr;
        if (!h) continue;
        (h->*method)(e);
        any = true;
    }
    return any;
}

// Only the nearest node with a receiver gets the event; it does not travel on to nodes further up.
// The node is returned so that the caller can remember who took it.
template <class H>
Node* ExecuteHierarchy(Node* node, PointerEventData& e, void (H::*method)(PointerEventData&)) {
    Node* target = HandlerNode<H>(node);
    if (target) Execute<H>(target, e, method);
    return target;
}

// On a screen 1334 pixels high, y = 100 from the top becomes 1234 from the bottom.
glm::vec2 ToBottomLeft(glm::vec2 topLeft) { return {topLeft.x, static_cast<float>(Screen::Height()) - topLeft.y}; }

// The UI graphic under the point, or else the world object; `world` says which answered.
Node* Hit(const Scene& scene, glm::vec2 position, bool& world) {
    world = false;
    // The UI is asked first, so a graphic that is hit hides any world object behind it.
    if (Node* ui = UIRaycaster::Raycast(scene, position)) return ui;
    Node* node = WorldRaycaster::Raycast(scene, position);
    world = node != nullptr;
    return node;
}

}  // namespace

EventSystem& EventSystem::Current() {
    static EventSystem system;
    return system;
}

void EventSystem::Reset() { pointers_.clear(); }

// The result points into the map entry, so it must not be kept past the finger's release or a
// Reset.
const PointerEventData* EventSystem::Pointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second.data;
}

float EventSystem::ThresholdPixels(const Scene& scene) const {
    auto canvases = Canvas::RootCanvases(scene);
    // The first root canvas in draw order sets the scale; without one, the reference screen does.
    // At a scale of 1.5 the default threshold of 10 units is 15 pixels.
    float scale = canvases.empty() ? Canvas::ScreenFrame(ReferenceSize()).scale : canvases.front()->ScaleFactor();
    return dragThreshold * scale;
}

void EventSystem::Process(Scene& scene, const std::vector<PointerEvent>& events) {
    for (const PointerEvent& e : events) {
        glm::vec2 p = ToBottomLeft(e.position);
        switch (e.type) {
            case PointerEvent::Type::Down:
                // A second down without an up between them first ends the old press where it was
                // last seen, so its receivers still get their up and exit events.
                if (IsPointerDown(e.pointerId)) Up(scene, e.pointerId, pointers_[e.pointerId].data.position);
                Down(scene, e.pointerId, p);
                break;
            case PointerEvent::Type::Move:
                // Moves of a finger that is not down have no entry and are dropped.
                if (auto it = pointers_.find(e.pointerId); it != pointers_.end()) Move(scene, it->second, p);
                break;
            case PointerEvent::Type::Up:
                if (IsPointerDown(e.pointerId)) Up(scene, e.pointerId, p);
                break;
        }
    }
}

void EventSystem::Down(Scene& scene, int pointerId, glm::vec2 position) {
    PointerState& s = pointers_[pointerId];
    s = PointerState{};
    PointerEventData& e = s.data;
    e.pointerId = pointerId;
    e.position = e.pressPosition = position;
    Node* hit = Hit(scene, position, s.world);
    e.pointerCurrentRaycast = hit;

    // Unlike a press, enter goes to every node from the hit one upwards that handles it. Each is
    // noted in entered so that Up can send the matching exit.
    for (Node* n = hit; n; n = n->Parent()) {
        if (!HasHandler<IPointerEnterHandler>(*n)) continue;
        s.entered.emplace_back(n);
        Execute<IPointerEnterHandler>(n, e, &IPointerEnterHandler::OnPointerEnter);
    }
    e.eligibleForClick = true;
    e.rawPointerPress = hit;
    Node* press = ExecuteHierarchy<IPointerDownHandler>(hit, e, &IPointerDownHandler::OnPointerDown);
    // With no down handler, the nearest click handler becomes the pressed node; Up clicks only a
    // node recorded here.
    if (!press) press = HandlerNode<IPointerClickHandler>(hit);
    e.pointerPress = press;
    Node* drag = HandlerNode<IDragHandler>(hit);
    e.pointerDrag = drag;
    if (drag)
        Execute<IInitializePotentialDragHandler>(drag, e, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::Move(Scene& scene, PointerState& s, glm::vec2 position) {
    PointerEventData& e = s.data;
    e.delta = position - e.position;
    e.position = position;
    // A finger that pressed a world object and then travelled is moving the view, not tapping.
    if (s.world && glm::length(position - e.pressPosition) >= ThresholdPixels(scene)) e.eligibleForClick = false;
    Node* drag = e.pointerDrag.Get();
    if (!drag) return;
    // Distance is measured straight from the press point, not along the path: an offset of (6, 8)
    // is 10 pixels, while wandering out 8 and back never starts a drag.
    if (!e.dragging && glm::length(position - e.pressPosition) >= ThresholdPixels(scene)) {
        Execute<IBeginDragHandler>(drag, e, &IBeginDragHandler::OnBeginDrag);
        e.dragging = true;
        // The drag owns the touch now: a button under a scrolled list must not click.
        Node* press = e.pointerPress.Get();
        if (press && press != drag) {
            // The pressed node gets its up event now, and clearing pointerPress keeps Up from
            // sending it a second one.
            Execute<IPointerUpHandler>(press, e, &IPointerUpHandler::OnPointerUp);
            e.eligibleForClick = false;
            e.pointerPress.Reset();
        }
    }
    // Read afresh, since the handlers called above may have removed the node. The move that begins
    // a drag also delivers its first OnDrag.
    if (e.dragging && (drag = e.pointerDrag.Get())) Execute<IDragHandler>(drag, e, &IDragHandler::OnDrag);
}

void EventSystem::Up(Scene& scene, int pointerId, glm::vec2 position) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return;
    // Handlers may start a new press of this pointer; work on a copy and drop the entry first.
    PointerState s = std::move(it->second);
    pointers_.erase(it);
    PointerEventData& e = s.data;
    // A release away from the last position counts as a last move, so it can still begin a drag
    // and cancel the click. This has to come before pointerPress is read.
    if (position != e.position) Move(scene, s, position);

    Node* press = e.pointerPress.Get();
    Execute<IPointerUpHandler>(press, e, &IPointerUpHandler::OnPointerUp);
    bool overWorld = false;
    Node* over = Hit(scene, position, overWorld);
    e.pointerCurrentRaycast = over;
    Node* clickHandler = HandlerNode<IPointerClickHandler>(over);
    // A click needs the release to lead to the same handler node as the press, though not to the
    // same graphic: pressing a button's label and releasing on its icon still clicks.
    if (press && press == clickHandler && e.eligibleForClick) {
        Execute<IPointerClickHandler>(press, e, &IPointerClickHandler::OnPointerClick);
    } else if (e.dragging) {
        ExecuteHierarchy<IDropHandler>(over, e, &IDropHandler::OnDrop);
    }
    // The end of the drag comes after the drop, so a drop handler runs while dragging is still
    // true.
    if (e.dragging) {
        if (Node* drag = e.pointerDrag.Get()) Execute<IEndDragHandler>(drag, e, &IEndDragHandler::OnEndDrag);
        e.dragging = false;
    }
    for (auto& w : s.entered)
        if (Node* n = w.Get()) Execute<IPointerExitHandler>(n, e, &IPointerExitHandler::OnPointerExit);
}

}  // namespace engine::ui
