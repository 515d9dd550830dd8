/*
 * Keeps a current page and a target position and eases the scroll view toward that target each
 * frame. A drag cancels the easing and notes its start; its end chooses a page and passes it to
 * ScrollToPage, which sets the target and leaves animated movement to LateUpdate. Page count and
 * size must be set first, since until then each request lands on page 0.
 */
#include "game/screens/ScrollPageTool.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/JsonProps.h"
#include "engine/ui/ScrollRect.h"

namespace game {
namespace {

// Closer than this to its page the scroll position simply jumps there.
constexpr float kSettled = 0.01f;
// A tenth of a page, before the drag factor, flips to the next one.
constexpr float kFlipShare = 0.1f;

}  // namespace

void ScrollPageTool::ReadProperties(const nlohmann::json& p) {
    engine::ui::props::Float(p, "dragFactor", fDragFactor);
    engine::ui::props::Float(p, "easeSpeed", fEaseSpeed);
}

engine::ui::ScrollRect* ScrollPageTool::Scroll() {
    // Looked up on first use: the owning form pages before this component has woken.
    if (!scroll_) scroll_ = GetNode()->GetComponent<engine::ui::ScrollRect>();
    return scroll_;
}

void ScrollPageTool::ScrollToPage(int page, bool animate) {
    engine::ui::ScrollRect* scroll = Scroll();
    nCurPage = Paged() ? std::clamp(page, 0, nPageCount - 1) : 0;
    // With five pages of size 0.25, page 3 lies at 0.75. The cap keeps a rounded page size from
    // pushing the last page past 1.
    fTarget = Paged() ? std::min(1.0f, static_cast<float>(nCurPage) * fPageSize) : 0.0f;
    if (scroll) scroll->StopMovement();
    bMoving = animate && scroll;
    if (!bMoving && scroll) scroll->SetHorizontalNormalizedPosition(fTarget);
    // The callback runs before any easing has finished, and also when the page is unchanged.
    if (onPageChanged) onPageChanged(nCurPage);
}

void ScrollPageTool::LateUpdate() {
    engine::ui::ScrollRect* scroll = Scroll();
    if (!bMoving || !scroll) return;
    if (scroll->IsDragging()) {
        bMoving = false;
        return;
    }
    const float now = scroll->HorizontalNormalizedPosition();
    // Each step covers only a share of the remaining distance, so without this jump the easing
    // could go on indefinitely.
    if (std::abs(now - fTarget) < kSettled) {
        scroll->SetHorizontalNormalizedPosition(fTarget);
        bMoving = false;
        return;
    }
    // At speed 10 a frame of 0.02 seconds covers a fifth of the rest. The cap stops a long frame
    // from overshooting.
    const float step = std::min(1.0f, engine::Time::UnscaledDeltaTime() * fEaseSpeed);
    scroll->StopMovement();
    scroll->SetHorizontalNormalizedPosition(now + (fTarget - now) * step);
}

void ScrollPageTool::OnBeginDrag(engine::ui::PointerEventData&) {
    engine::ui::ScrollRect* scroll = Scroll();
    bMoving = false;
    fDragStart = scroll ? scroll->HorizontalNormalizedPosition() : 0.0f;
}

void ScrollPageTool::OnEndDrag(engine::ui::PointerEventData&) {
    engine::ui::ScrollRect* scroll = Scroll();
    if (!scroll) return;
    if (!Paged()) {
        ScrollToPage(0, true);
        return;
    }
    const float moved = scroll->HorizontalNormalizedPosition() - fDragStart;
    int page = nCurPage;
    // The page may become -1 or nPageCount here; ScrollToPage clamps it back.
    if (std::abs(moved) >= kFlipShare * fPageSize * fDragFactor) page += moved > 0.0f ? 1 : -1;
    ScrollToPage(page, true);
}

}  // namespace game
