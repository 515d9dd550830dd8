/*
 * Scrolls by changing the content node's local position, either from drag events or from a
 * velocity that LateUpdate carries on after release. View and content bounds are both measured in
 * the viewport's local frame, and CalculateOffset turns them into the shift that would close a gap
 * at an edge; dragging, springing back and clamping all build on that shift. During a drag
 * LateUpdate leaves the position to OnDrag and only derives the velocity from the movement it
 * sees. It then tells the listeners and records the state that lets later frames skip the
 * measuring.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/tween/SmoothDamp.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/JsonProps.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

// Turns an overshoot into a smaller one that grows ever more slowly and stays below viewSize, with
// the same sign. An overshoot of 100 in a view of 550 gives 100 * 0.55 / 550 = 0.1, then (1 - 1 /
// 1.1) * 550 = 50.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    return (1.0f - (1.0f / ((std::abs(overStretching) * 0.55f / viewSize) + 1.0f))) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

}  // namespace

void ScrollRect::ReadProperties(const nlohmann::json& p) {
    props::String(p, "content", contentPath_);
    props::String(p, "viewport", viewportPath_);
    props::Bool(p, "horizontal", horizontal);
    props::Bool(p, "vertical", vertical);
    props::Choice(p, "movementType", movementType,
                  {{"unrestricted", MovementType::Unrestricted},
                   {"elastic", MovementType::Elastic},
                   {"clamped", MovementType::Clamped}});
    props::Float(p, "elasticity", elasticity);
    props::Bool(p, "inertia", inertia);
    props::Float(p, "decelerationRate", decelerationRate);
    props::Bool(p, "clip", clip);
}

void ScrollRect::Awake() {
    Node* node = GetNode();
    Node* viewport = viewportPath_.empty() ? node->Find("Viewport") : node->Find(viewportPath_);
    if (!viewportPath_.empty() && !viewport)
        Log::Error("scroll view " + node->PathFromRoot() + ": no viewport \"" + viewportPath_ + "\"");
    viewport_ = viewport ? viewport : node;
    // Content set through SetContent before this point is kept. A configured path starts at this
    // node, while the default name is looked up under the viewport.
    if (!content_) {
        Node* content = contentPath_.empty() ? Viewport()->Find("Content") : node->Find(contentPath_);
        if (!content)
            Log::Error("scroll view " + node->PathFromRoot() + ": no content \"" +
                       (contentPath_.empty() ? std::string("Content") : contentPath_) + "\"");
        content_ = content;
    }
    if (clip && !Viewport()->GetComponent<RectClip>()) Viewport()->AddComponent<RectClip>();
}

Node* ScrollRect::Viewport() const {
    // Falls back to the scroll view's own node while the reference holds nothing, for instance
    // before Awake.
    Node* v = viewport_.Get();
    return v ? v : GetNode();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    RectGeometry g = GeometryOf(*Viewport());
    return {g.LocalMin(), g.LocalMax()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    Node* content = content_.Get();
    // Without content the two bounds are equal, so nothing is hidden and no correction arises.
    if (!content) return ViewBounds();
    // Has to run before the measuring below, since layout can change the content's rectangle.
    LayoutGroup::RebuildSubtree(*content);
    RectGeometry view = GeometryOf(*Viewport());
    RectGeometry cg = GeometryOf(*content);
    glm::vec2 corners[4];
    cg.CanvasCorners(corners);
    Bounds b{glm::vec2(1e30f), glm::vec2(-1e30f)};
    for (glm::vec2 c : corners) {
        glm::vec2 local = view.FromCanvas(c);
        b.min = glm::min(b.min, local);
        b.max = glm::max(b.max, local);
    }
    // Content smaller than the view behaves as if it were as large, grown about its pivot.
    Bounds v{view.LocalMin(), view.LocalMax()};
    glm::vec2 size = b.Size(), center = (b.min + b.max) * 0.5f;
    glm::vec2 pivot =
        content->GetComponent<RectTransform>() ? content->GetComponent<RectTransform>()->pivot : glm::vec2(0.5f);
    for (int a = 0; a < 2; ++a) {
        float excess = v.Size()[a] - size[a];
        if (excess > 0.0f) {
            // Moves the centre so that the pivot's side stays put. With a view 400 high, content
            // 100 high and pivot y 1, the excess is 300 and the centre drops by 150: the top edge
            // stays and the growth goes downwards.
            center[a] -= excess * (pivot[a] - 0.5f);
            size[a] = v.Size()[a];
        }
    }
    return {center - size * 0.5f, center + size * 0.5f};
}

// Returns the shift that would bring the content back to the edges if it were first moved by
// `delta`; zero on an axis that is locked or in bounds.
glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
    glm::vec2 offset(0.0f);
    if (movementType == MovementType::Unrestricted) return offset;
    Bounds view = ViewBounds(), content = ContentBounds();
    bool axes[2] = {horizontal, vertical};
    for (int a = 0; a < 2; ++a) {
        if (!axes[a]) continue;
        float lo = content.min[a] + delta[a], hi = content.max[a] + delta[a];
        float maxOffset = view.max[a] - hi, minOffset = view.min[a] - lo;
        // With a view of 0..100 and content at 20..220, minOffset is -20, which closes the gap at
        // the low edge. ContentBounds is never smaller than the view, so real gaps cannot open at
        // both edges at once. The tolerance keeps rounding from counting as a gap.
        if (minOffset < -0.001f)
            offset[a] = minOffset;
        else if (maxOffset > 0.001f)
            offset[a] = maxOffset;
    }
    return offset;
}

glm::vec2 ScrollRect::ContentPosition() const {
    Node* content = content_.Get();
    if (!content) return glm::vec2(0.0f);
    return {content->LocalPosition().x, content->LocalPosition().y};
}

void ScrollRect::SetContentPosition(glm::vec2 position) {
    Node* content = content_.Get();
    if (!content) return;
    glm::vec3 p = content->LocalPosition();
    // A locked axis keeps its present value whatever the caller asks for.
    if (!horizontal) position.x = p.x;
    if (!vertical) position.y = p.y;
    content->SetLocalPosition({position.x, position.y, p.z});
}

float ScrollRect::NormalizedOn(int axis) const {
    Bounds view = ViewBounds(), content = ContentBounds();
    float hidden = content.Size()[axis] - view.Size()[axis];
    // With nothing hidden there is no range to divide by, so the answer is just one end or the
    // other.
    if (hidden <= 0.001f) return view.min[axis] > content.min[axis] + 0.001f ? 1.0f : 0.0f;
    // With a view of -200..200 and content at -500..200, 300 is hidden and the result is (-200 +
    // 500) / 300 = 1: the top edge shows.
    return (view.min[axis] - content.min[axis]) / hidden;
}

void ScrollRect::SetNormalizedOn(int axis, float value) {
    Node* content = content_.Get();
    if (!content) return;
    Bounds view = ViewBounds(), bounds = ContentBounds();
    float hidden = bounds.Size()[axis] - view.Size()[axis];
    float wantedMin = view.min[axis] - value * hidden;
    glm::vec3 p = content->LocalPosition();
    // The shift is measured in the viewport's frame but added to the local position, so the two
    // must share axes and scale.
    float target = p[axis] + wantedMin - bounds.min[axis];
    // A smaller change is dropped, and the velocity on this axis then survives too.
    if (std::abs(p[axis] - target) > 0.01f) {
        p[axis] = target;
        content->SetLocalPosition(p);
        velocity_[axis] = 0.0f;
    }
}

glm::vec2 ScrollRect::NormalizedPosition() const { return {NormalizedOn(0), NormalizedOn(1)}; }

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    SetNormalizedOn(0, position.x);
    SetNormalizedOn(1, position.y);
}

int ScrollRect::AddValueChangedListener(std::function<void(glm::vec2)> listener) {
    int id = nextListenerId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void ScrollRect::RemoveValueChangedListener(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = glm::vec2(0.0f); }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    RectGeometry view = GeometryOf(*Viewport());
    // Kept in the viewport's frame, which does not move with the content, so later differences are
    // pure pointer movement.
    pointerStartLocal_ = view.FromCanvas(view.frame.FromScreen(e.position));
    contentStartPosition_ = ContentPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_) return;
    RectGeometry view = GeometryOf(*Viewport());
    glm::vec2 local = view.FromCanvas(view.frame.FromScreen(e.position));
    // Counted from the start of the drag, not from the last event, so the rubber resistance does
    // not pile up.
    glm::vec2 position = contentStartPosition_ + (local - pointerStartLocal_);
    // The bounds are measured where the content is now, so the wanted position is passed as a
    // difference from there.
    glm::vec2 offset = CalculateOffset(position - ContentPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        Bounds vb = ViewBounds();
        // The offset has already put the content at the edge and points inwards, so subtracting
        // its rubber value lets it out again: pulled 100 too far in a view of 550, it shows 50
        // past the edge.
        for (int a = 0; a < 2; ++a)
            if (offset[a] != 0.0f) position[a] -= RubberDelta(offset[a], vb.Size()[a]);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = glm::vec2(0.0f);
}

void ScrollRect::LateUpdate() {
    Node* content = content_.Get();
    if (!content) return;
    // A list at rest stays at rest until it is moved, dragged or gets other children; measuring
    // the content lays out the whole list, which a long shop list should not pay every frame.
    if (atRest_ && !dragging_ && velocity_ == glm::vec2(0.0f) && ContentPosition() == prevPosition_ &&
        content->ChildCount() == restChildCount_)
        return;
    const float dt = Time::UnscaledDeltaTime();
    glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
    if (!dragging_ && dt > 0.0f && (offset != glm::vec2(0.0f) || velocity_ != glm::vec2(0.0f))) {
        glm::vec2 position = ContentPosition();
        for (int a = 0; a < 2; ++a) {
            if (movementType == MovementType::Elastic && offset[a] != 0.0f) {
                float speed = velocity_[a];
                // Past an edge the spring replaces inertia on this axis. It starts from the
                // glide's velocity, so running over the edge flows into the return.
                position[a] = tween::SmoothDamp(position[a], position[a] + offset[a], speed, elasticity, dt);
                if (std::abs(speed) < 1.0f) speed = 0.0f;
                velocity_[a] = speed;
            } else if (inertia) {
                // The power of dt makes the decay independent of the frame rate: at 0.135, a
                // velocity of 1000 is 135 after one second, however many frames that took.
                velocity_[a] *= std::pow(decelerationRate, dt);
                // Decay alone would only creep towards zero, and the list would not come to rest.
                if (std::abs(velocity_[a]) < 1.0f) velocity_[a] = 0.0f;
                position[a] += velocity_[a] * dt;
            } else {
                velocity_[a] = 0.0f;
            }
        }
        // Checks the new position before it is applied, so clamped content does not show a gap for
        // a frame.
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - ContentPosition());
        SetContentPosition(position);
    }
    glm::vec2 now = ContentPosition();
    if (dragging_ && inertia && dt > 0.0f) {
        glm::vec2 newVelocity = (now - prevPosition_) / dt;
        // Blends towards the latest speed to even out jitter: with dt 0.02 the weight is 0.2, so a
        // jump from 0 to 500 gives 100. Holding still before release lets the velocity fade. The
        // cap stops long frames from overshooting.
        velocity_ = velocity_ + (newVelocity - velocity_) * std::min(1.0f, dt * 10.0f);
    }
    if (havePrev_ && now != prevPosition_ && !listeners_.empty()) {
        glm::vec2 normalized = NormalizedPosition();
        // Iterates over a copy, so a listener may add or remove listeners while being called.
        auto listeners = listeners_;
        for (auto& [id, fn] : listeners)
            if (fn) fn(normalized);
    }
    prevPosition_ = now;
    havePrev_ = true;
    // `offset` dates from before this frame's move, so after a correction one more measured frame
    // has to find the content in bounds.
    atRest_ = !dragging_ && velocity_ == glm::vec2(0.0f) && offset == glm::vec2(0.0f);
    restChildCount_ = content->ChildCount();
}

}  // namespace engine::ui
