#pragma once
// Pointer events of the UI and the interfaces components implement to receive them. The event
// system raycasts each touch to the top-most graphic under it and sends each event to the
// nearest node at or above that graphic that has a receiver for it (so a tap on a button's
// label reaches the button); every receiving component on that node gets it.
//   down        finger pressed on the node
//   up          the finger that pressed it lifted (wherever it is now)
//   click       lifted over the same node it pressed, without having started a drag elsewhere
//   begin drag, drag, end drag: the finger moved past the drag threshold; drop: lifted on a node
//   enter, exit: a touch began and ended over the node
// Positions are screen pixels with (0,0) at the bottom left.
#include <glm/vec2.hpp>

#include "engine/scene/Node.h"
#include "engine/scene/Object.h"

namespace engine::ui {

struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0.0f};       // now
    glm::vec2 delta{0.0f};          // since the previous event of this pointer
    glm::vec2 pressPosition{0.0f};  // where it went down
    bool dragging = false;
    bool eligibleForClick = false;
    Weak<Node> pointerPress;           // the node that received down (or would receive click)
    Weak<Node> rawPointerPress;        // the graphic's node that was hit at down
    Weak<Node> pointerDrag;            // the node that receives drags
    Weak<Node> pointerCurrentRaycast;  // the graphic's node under the pointer now
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& e) = 0;
};

enum class PointerEventKind { Enter, Exit, Down, Up, Click, InitializePotentialDrag, BeginDrag, Drag, EndDrag, Drop };

// A receiver that takes only some of the events it could: the event system passes it over for
// the others, so a listener that only wants clicks does not take the drags of the scroll view it
// sits in.
class ISelectiveHandler {
public:
    virtual ~ISelectiveHandler() = default;
    virtual bool Handles(PointerEventKind kind) const = 0;
};

// A component on a graphic's node that narrows where the graphic can be hit (the spotlight mask
// lets touches through over its target).
class IRaycastFilter {
public:
    virtual ~IRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(glm::vec2 screenPoint) const = 0;
};

}  // namespace engine::ui
