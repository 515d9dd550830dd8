#pragma once
// Turns the pointer events on any UI object into plain callbacks with that object, so code can
// learn of a tap on a control without owning it (the tutorial learns that the control it points
// at was tapped). Attached at run time with GetListener; each callback list takes and drops
// callbacks one by one. The engine delivers enter, exit, down, up, click and the drag events;
// the other lists exist for completeness and are never called by it. An event nobody listens to
// passes the listener by, so a tap handler on a list entry does not stop the list scrolling.
#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/PointerEvents.h"

namespace game {

// A list of callbacks taking the listener's object.
class NodeCallbacks {
public:
    using Fn = std::function<void(engine::Node*)>;
    int Add(Fn fn);
    void Remove(int id);
    void Clear() { fns_.clear(); }
    bool Empty() const { return fns_.empty(); }
    void Invoke(engine::Node* node) const;

private:
    std::vector<std::pair<int, Fn>> fns_;
    int nextId_ = 1;
};

class EventTriggerListener : public engine::Component,
                             public engine::ui::IPointerEnterHandler,
                             public engine::ui::IPointerExitHandler,
                             public engine::ui::IPointerDownHandler,
                             public engine::ui::IPointerUpHandler,
                             public engine::ui::IPointerClickHandler,
                             public engine::ui::IInitializePotentialDragHandler,
                             public engine::ui::IBeginDragHandler,
                             public engine::ui::IDragHandler,
                             public engine::ui::IEndDragHandler,
                             public engine::ui::IDropHandler,
                             public engine::ui::ISelectiveHandler {
public:
    // The listener on `node`, added if it has none.
    static EventTriggerListener* GetListener(engine::Node* node);

    NodeCallbacks onPointerEnter, onPointerExit, onPointerDown, onPointerUp, onPointerClick;
    NodeCallbacks onInitializePotentialDrag, onBeginDrag, onDrag, onEndDrag, onDrop;
    NodeCallbacks onScroll, onUpdateSelected, onSelect, onDeselect, onMove, onSubmit, onCancel;

    void OnPointerEnter(engine::ui::PointerEventData&) override { onPointerEnter.Invoke(GetNode()); }
    void OnPointerExit(engine::ui::PointerEventData&) override { onPointerExit.Invoke(GetNode()); }
    void OnPointerDown(engine::ui::PointerEventData&) override { onPointerDown.Invoke(GetNode()); }
    void OnPointerUp(engine::ui::PointerEventData&) override { onPointerUp.Invoke(GetNode()); }
    void OnPointerClick(engine::ui::PointerEventData&) override { onPointerClick.Invoke(GetNode()); }
    void OnInitializePotentialDrag(engine::ui::PointerEventData&) override {
        onInitializePotentialDrag.Invoke(GetNode());
    }
    void OnBeginDrag(engine::ui::PointerEventData&) override { onBeginDrag.Invoke(GetNode()); }
    void OnDrag(engine::ui::PointerEventData&) override { onDrag.Invoke(GetNode()); }
    void OnEndDrag(engine::ui::PointerEventData&) override { onEndDrag.Invoke(GetNode()); }
    void OnDrop(engine::ui::PointerEventData&) override { onDrop.Invoke(GetNode()); }

    // Only the events someone listens to: an idle drag list leaves drags to the scroll view.
    bool Handles(engine::ui::PointerEventKind kind) const override;

    bool WantsFrameCalls() const override { return false; }
};

}  // namespace game
