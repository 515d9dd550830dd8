#pragma once
// The paging control of a horizontal scroll view whose content is a row of equal pages (the world
// map). It sits on the scroll view's node: when a drag ends it settles on the neighbouring page in
// the drag's direction once the drag covered a tenth of a page times fDragFactor, otherwise back
// on the page it left, easing the scroll position there frame by frame. The owner gives it the
// page count and size and hears of every page it settles on, its own requests included.
//   { "type": "ScrollPageTool", "dragFactor": 1, "easeSpeed": 10 }
#include <functional>

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {
class ScrollRect;
}

namespace game {

class ScrollPageTool : public engine::Component,
                       public engine::ui::IBeginDragHandler,
                       public engine::ui::IEndDragHandler {
public:
    float fDragFactor = 1.0f;  // scales the tenth of a page a drag must cover to flip
    float fEaseSpeed = 10.0f;  // share of the way to the page covered per second (times the frame)

    void ReadProperties(const nlohmann::json& p) override;
    void LateUpdate() override;

    // N pages, each `pageSize` of the normalised scroll range (1 / (N - 1)). A size of 0 (a
    // single page) turns paging off: every move then lands on page 0.
    void SetPageCount(int count) { nPageCount = count; }
    void SetPageSize(float size) { fPageSize = size; }
    int PageCount() const { return nPageCount; }
    float PageSize() const { return fPageSize; }
    int CurrentPage() const { return nCurPage; }
    // Settles on `page` (clamped to the pages there are): eased when `animate`, else at once;
    // reports the page either way.
    void ScrollToPage(int page, bool animate);
    // Called with the page index each time the control settles on a page.
    void SetPageChanged(std::function<void(int)> callback) { onPageChanged = std::move(callback); }
    bool IsMoving() const { return bMoving; }

    void OnBeginDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData& e) override;

private:
    bool Paged() const { return nPageCount > 1 && fPageSize > 0.0f; }
    engine::ui::ScrollRect* Scroll();

    engine::ui::ScrollRect* scroll_ = nullptr;  // the scroll view on the same node (not owned)
    std::function<void(int)> onPageChanged;
    int nPageCount = 0;
    float fPageSize = 0.0f;
    int nCurPage = 0;
    float fTarget = 0.0f;     // normalised position of the page being eased to
    float fDragStart = 0.0f;  // normalised position when the drag began
    bool bMoving = false;
};

}  // namespace game
