/*
 * Puts one tutorial step on the screen: a mask with a hole over the target, an arrow and a tip
 * bubble. Show and Point make the mask if needed, remember the target and reset lastCentre_, so
 * that the Follow they end with places the arrow. Later Follow calls move arrow and hole when the
 * target's centre has changed. Show also holds the camera's gestures and Hide releases them, so a
 * Show has to be ended by a Hide.
 */
#include "game/guide/GuideMaskView.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpotlightImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/world/CameraMgr.h"
#include "game/core/CHelperRes.h"
#include "game/ui/CHelperSprites.h"
#include "game/ui/CircleMask.h"
#include "game/ui/UIDefine.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIScreenPoint.h"

namespace game {
namespace {
constexpr float kTipMargin = 12.0f;  // canvas units between a tip bubble and the screen's edge
}  // namespace

// The handle is weak, so a mask destroyed with its UI is made anew. A missing arrow or tip is
// logged but does not fail the call; their users check for null.
bool GuideMaskView::EnsureMask() {
    if (ObjGuideMask) return true;
    UIManager* ui = UIManager::Instance();
    if (!ui) return false;
    const std::string path = UIManager::PrefabPath(UIName::UI_GuideMask);
    engine::Node* mask = CHelper::CreatePrefabByPath(path, ui->GetNode());
    if (!mask) {
        engine::Log::Error("the tutorial's mask template \"" + path + "\" (UIPrefab row GuideMask) cannot be made");
        return false;
    }
    // Show uses this component without a check, so a template that lacks it gets one here.
    if (!mask->GetComponent<CircleMask>()) mask->AddComponent<CircleMask>();
    ObjGuideMask = mask;
    ObjGuideArrow = mask->Find("Img_Arrow");
    ObjGuideTip = mask->Find("Tip");
    if (!ObjGuideArrow) engine::Log::Error("the tutorial's mask \"" + path + "\" has no child Img_Arrow");
    if (!ObjGuideTip) engine::Log::Error("the tutorial's mask \"" + path + "\" has no child Tip");
    return true;
}

bool GuideMaskView::Point(engine::Node* target) {
    if (!target || !EnsureMask()) return false;
    engine::Node* mask = ObjGuideMask.Get();
    mask->SetAsLastSibling();
    mask->SetActive(true);
    if (auto* spot = mask->GetComponent<engine::ui::SpotlightImage>()) spot->SetEnabled(false);
    if (auto* circle = mask->GetComponent<CircleMask>()) circle->Init(nullptr);
    if (engine::Node* tip = ObjGuideTip.Get()) tip->SetActive(false);
    if (engine::Node* arrow = ObjGuideArrow.Get()) arrow->SetActive(true);
    target_ = target;
    // A centre no real control has. It makes the next Follow place the arrow even on the same
    // target, and tells it that this is the first placing.
    lastCentre_ = glm::vec2(-1e9f);
    Follow();
    return true;
}

bool GuideMaskView::Show(engine::Node* target) {
    if (!target || !EnsureMask()) return false;
    engine::Node* mask = ObjGuideMask.Get();
    mask->SetAsLastSibling();  // above every layer, forms opened later included
    mask->SetActive(true);
    // Point may have left the spotlight switched off on this same mask.
    if (auto* spot = mask->GetComponent<engine::ui::SpotlightImage>()) spot->SetEnabled(true);
    if (engine::Node* tip = ObjGuideTip.Get()) tip->SetActive(false);
    mask->GetComponent<CircleMask>()->Init(target->GetComponent<engine::ui::Image>());
    if (engine::Node* arrow = ObjGuideArrow.Get()) arrow->SetActive(true);
    target_ = target;
    lastCentre_ = glm::vec2(-1e9f);
    if (CameraMgr::IsInstanceValid()) CameraMgr::Instance()->HoldGestures(true);
    Follow();
    return true;
}

void GuideMaskView::Follow() {
    engine::Node* target = target_.Get();
    engine::Node* mask = ObjGuideMask.Get();
    auto* rt = target ? target->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (!rt || !mask) return;
    glm::vec3 corners[4];
    rt->GetWorldCorners(corners);
    // Corners run from bottom left by way of top left and top right to bottom right, so 0 and 3
    // span the width and 0 and 1 the height. Edges at x 100 and 300 give 200.
    const glm::vec3 centre(corners[0].x + (corners[3].x - corners[0].x) * 0.5f,
                           corners[0].y + (corners[1].y - corners[0].y) * 0.5f, 0.0f);
    if (glm::vec2(centre) == lastCentre_) return;
    // Has to be read before lastCentre_ is overwritten on the next line.
    const bool first = lastCentre_.x < -1e8f;
    lastCentre_ = glm::vec2(centre);
    const engine::ui::Canvas* canvas = UIManager::Instance()->GetNode()->GetComponent<engine::ui::Canvas>();
    const glm::vec2 local = UIScreenPoint::WorldToCanvasPos(canvas, centre);
    if (engine::Node* arrow = ObjGuideArrow.Get()) arrow->SetLocalPosition(glm::vec3(local.x, local.y, 0.0f));
    if (first) return;  // Init framed it just now
    // The control moved (a dialog still popping in, a list scrolling): the hole goes with it and
    // keeps shrinking toward the control's new size.
    auto* circle = mask->GetComponent<CircleMask>();
    auto* spot = mask->GetComponent<engine::ui::SpotlightImage>();
    if (!circle || !spot) return;
    const glm::vec2 bl = UIScreenPoint::WorldToCanvasPos(canvas, corners[0]);
    const glm::vec2 tr = UIScreenPoint::WorldToCanvasPos(canvas, corners[2]);
    // Half the diagonal in canvas units, so the circle reaches the control's corners: a 300 x 400
    // control gets a radius of 250.
    circle->radius = glm::distance(bl, tr) * 0.5f;
    spot->SetHoleCenter(local);
    // While the shrinking animation runs, only its goal changes; afterwards the hole takes the new
    // radius directly.
    if (!circle->bIsAni) {
        circle->currentRadius = circle->radius;
        spot->SetHoleRadius(circle->radius);
    }
}

void GuideMaskView::ShowTip(const std::string& text, int tipDir, glm::vec3 tipPos) {
    engine::Node* tip = ObjGuideTip.Get();
    if (!tip) return;
    tip->SetActive(true);
    const float aspect =
        static_cast<float>(engine::Screen::Width()) / static_cast<float>(std::max(1, engine::Screen::Height()));
    if (auto* rt = tip->GetComponent<engine::ui::RectTransform>()) {
        // The factor is 750 / 1334, the design's aspect. On a narrower screen of aspect 0.45 a y
        // of 100 becomes about 125, so the tip keeps its relative height.
        glm::vec2 at(tipPos.x, tipPos.y * 0.5622189f / aspect);
        // A design position near an edge must not push the text off a narrower screen.
        if (auto* area = ObjGuideMask->GetComponent<engine::ui::RectTransform>())
            at = KeepInside(at, rt->RectSize(), area->RectSize(), kTipMargin);
        rt->SetAnchoredPosition(at);
    }
    if (auto* bubble = tip->GetComponentInChildren<engine::ui::Image>(true)) {
        const std::string sprite = CHelper::LoadSpriteByAlats(tipDir < 2 ? "img_guide_tip_1" : "img_guide_tip_3");
        // Without a sprite the bubble keeps the picture it had.
        if (!sprite.empty()) bubble->SetSprite(sprite);
        // The bubble is reused from step to step, so the other kinds must undo the half turn that
        // mirrors kind 2.
        bubble->GetNode()->SetLocalEulerAngles(tipDir == 2 ? glm::vec3(0.0f, 180.0f, 0.0f) : glm::vec3(0.0f));
    }
    if (auto* label = tip->GetComponentInChildren<engine::ui::Text>(true)) label->SetText(text);
}

// Works from any state: without a mask it still forgets the target and releases the gestures.
void GuideMaskView::Hide() {
    target_.Reset();
    if (CameraMgr::IsInstanceValid()) CameraMgr::Instance()->HoldGestures(false);
    if (engine::Node* tip = ObjGuideTip.Get()) tip->SetActive(false);
    if (engine::Node* arrow = ObjGuideArrow.Get()) arrow->SetActive(false);
    if (engine::Node* mask = ObjGuideMask.Get()) {
        // Without a target the mask would swallow every tap: it never stays up without one.
        if (auto* circle = mask->GetComponent<CircleMask>()) circle->Init(nullptr);
        mask->SetActive(false);
    }
}

glm::vec2 GuideMaskView::KeepInside(glm::vec2 centre, glm::vec2 size, glm::vec2 area, float margin) {
    // Reach is how far the centre may stray from the origin. A 300 x 200 bubble in a 750 x 1334
    // area with margin 12 may move 213 across and 555 up or down, so x = 300 becomes 213. A bubble
    // too big for an axis has reach 0 there and is centred.
    const glm::vec2 reach = glm::max(area * 0.5f - size * 0.5f - glm::vec2(margin), glm::vec2(0.0f));
    return glm::clamp(centre, -reach, reach);
}

// Also true while Point shows just the arrow, since that uses the same mask node.
bool GuideMaskView::IsShown() const {
    engine::Node* mask = ObjGuideMask.Get();
    return mask && mask->ActiveSelf();
}

}  // namespace game
