/*
 * Turns the images of a map page into an indexed list of level points and redraws them from the
 * player's unlock list and selected level. Init has to run first, since it sets both the area id
 * and the list from which the level numbers are computed. The getters share that list and take the
 * same 1-based index.
 */
#include "game/screens/UIMapItem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "game/player/PlayerData.h"

namespace game {

bool UIMapItem::Init(int nId) {
    nMapId = nId;
    // Cleared before the lookup, so a failed Init leaves a page with zero points and UpdataView
    // has nothing to do.
    images.clear();
    engine::Node* points = GetNode()->FindDeep("LevelItem");
    if (!points) {
        engine::Log::Error("map page of area " + std::to_string(nId) + " (" + GetNode()->Name() +
                           "): missing \"LevelItem\"");
        return false;
    }
    std::vector<engine::ui::Image*> found;
    // The search starts at the children, so an image on "LevelItem" itself is not collected; it
    // would shift the number of each point after it.
    for (size_t i = 0; i < points->ChildCount(); ++i) points->Child(i)->GetComponentsInChildren(found, true);
    for (engine::ui::Image* image : found) images.emplace_back(image);
    return true;
}

void UIMapItem::UpdataView() {
    const PlayerInfo& data = PlayerData::Instance().Data();
    const std::vector<int>& unlocked = data.listUnlockLevel;
    for (size_t k = 1; k <= images.size(); ++k) {
        engine::ui::Image* point = images[k - 1].Get();
        // A point that is gone keeps its slot, so the points after it keep their numbers.
        if (!point) continue;
        // In area 3 the fourth point is level 3 * 100 + 4 = 304.
        const int level = nMapId * 100 + static_cast<int>(k);
        point->GetNode()->SetActive(std::find(unlocked.begin(), unlocked.end(), level) != unlocked.end());
        // Done for each point, not just the selected one: the blink loops forever, so a point that
        // lost the selection would otherwise go on blinking or stay gray.
        engine::tween::Kill(point);
        point->color = glm::vec4(1.0f);
        if (level == data.nCurSelectLevel)
            engine::ui::tweens::DOColor(point, glm::vec4(0.5f, 0.5f, 0.5f, 1.0f), kBlinkSeconds)
                .SetEase(engine::tween::Ease::Linear)
                .SetLoops(-1, engine::tween::LoopType::Yoyo)
                .SetDecoration();
    }
}

engine::Node* UIMapItem::GetPointTran(int index) const {
    if (index < 1 || index > PointCount()) return nullptr;
    engine::ui::Image* point = images[static_cast<size_t>(index - 1)].Get();
    return point ? point->GetNode() : nullptr;
}

glm::vec3 UIMapItem::GetPointPos(int index) const {
    engine::Node* point = GetPointTran(index);
    auto* rect = point ? point->GetComponent<engine::ui::RectTransform>() : nullptr;
    // Zero also stands for "no such point"; a caller that must tell it from a point at the origin
    // can ask GetPointTran.
    if (!rect) return glm::vec3(0.0f);
    const glm::vec2 p = rect->AnchoredPosition();
    return glm::vec3(p.x, p.y, 0.0f);
}

}  // namespace game
