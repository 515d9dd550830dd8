/*
 * Plays a burst of icons as a small state machine. Init fixes the icon count and the target node;
 * StartCollectAnimation measures the end point, spawns the icons and enters ToBoom; Update then
 * moves them through Wait and ToTarget on one timer that restarts with each phase. Finish is the
 * common exit for a completed and a stopped run. With the default times a run lasts about 0.5 +
 * 0.5 + 5 = 6 seconds.
 */
#include "game/ui/UIPropCollectEffect.h"

#include <algorithm>
#include <glm/common.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/res/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/JsonProps.h"
#include "engine/ui/RectGeometry.h"

namespace game {

void UIPropCollectEffect::ReadProperties(const nlohmann::json& p) {
    namespace props = engine::ui::props;
    props::Vec2(p, "iconCount", vIconCount);
    props::Vec2(p, "boomRange", vBoomRange);
    props::Float(p, "timeToBoom", fTimeToBoom);
    props::Float(p, "timeToStay", fTimeToStay);
    props::Float(p, "timeToCollect", fTimeToCollect);
    props::String(p, "target", targetPath);
    props::String(p, "spriteIcon", spriteIcon);
    props::String(p, "iconPrefab", strPrefabPath);
}

void UIPropCollectEffect::Init() {
    // The upper bound is left out, so [2, 10] gives 2 to 9 icons. Later runs reuse this count;
    // without Init it stays 0 and a run plays with no icons.
    nCount = engine::Random::Global().Range(static_cast<int>(vIconCount.x), static_cast<int>(vIconCount.y));
    listTranProp.clear();
    listBoomPos.clear();
    target_.Reset();
    // Climbs until an ancestor resolves the path; an empty path skips the search and ends in the
    // error below.
    for (engine::Node* a = GetNode()->Parent(); a && !target_ && !targetPath.empty(); a = a->Parent())
        target_ = a->Find(targetPath);
    if (!target_)
        engine::Log::Error("collect effect " + GetNode()->PathFromRoot() + ": no target \"" + targetPath + "\"");
    FindTargetPos();
}

void UIPropCollectEffect::FindTargetPos() {
    engine::Node* target = target_.Get();
    // Without a target vTargetPos keeps its old value, at first zero, so the icons fly back to the
    // centre.
    if (!target) return;
    // The counter's centre in this effect's frame; icons hang from the effect's centre.
    engine::ui::RectGeometry own = engine::ui::GeometryOf(*GetNode());
    glm::vec2 local = own.FromCanvas(engine::ui::GeometryOf(*target).CanvasCenter());
    // Subtracting the centre makes the result independent of the pivot: with a local rect from (0,
    // 0) to (100, 100), a target at (250, 50) becomes (200, 0).
    glm::vec2 centre = (own.LocalMin() + own.LocalMax()) * 0.5f;
    vTargetPos = glm::vec3(local - centre, 0.0f);
}

void UIPropCollectEffect::StartCollectAnimation() {
    if (bIsPlaying) return;
    FindTargetPos();  // the counter may have moved since Init (another screen size)
    fTime = 0.0f;
    bIsPlaying = true;
    CreateIcons();
    state = EM_State::ToBoom;
}

void UIPropCollectEffect::CreateIcons() {
    auto t = engine::Resources::LoadTemplate(strPrefabPath);
    engine::Scene* scene = GetScene();
    auto& rnd = engine::Random::Global();
    for (int i = 0; i < nCount; ++i) {
        engine::Node* icon =
            t && scene ? t->Instantiate(*scene, GetNode(),
                                        [](const std::string& p) { return engine::Resources::LoadTemplate(p); })
                       : nullptr;
        if (icon) {
            icon->SetLocalPosition(glm::vec3(0.0f));
            if (auto* img = icon->GetComponent<engine::ui::Image>()) img->SetSprite(spriteIcon);
        }
        // A failed spawn still adds an empty entry, so index i means the same icon in both lists.
        listTranProp.emplace_back(icon);
        listBoomPos.emplace_back(rnd.Range(vBoomRange.x, vBoomRange.y), rnd.Range(vBoomRange.x, vBoomRange.y), 0.0f);
    }
}

void UIPropCollectEffect::DestroyIcons() {
    for (auto& w : listTranProp) {
        if (engine::Node* n = w.Get()) {
            n->SetActive(false);
            n->Destroy();
        }
    }
    listTranProp.clear();
    listBoomPos.clear();
}

void UIPropCollectEffect::Finish() {
    state = EM_State::None;
    bIsPlaying = false;
    fTime = 0.0f;
    DestroyIcons();
}

void UIPropCollectEffect::StopCollectAnimation() {
    if (bIsPlaying) Finish();
}

void UIPropCollectEffect::Update() {
    if (!bIsPlaying) return;
    fTime += engine::Time::DeltaTime();
    auto place = [&](auto&& positionOf) {
        // Icons that are gone are skipped and the rest keep their indices.
        for (size_t i = 0; i < listTranProp.size(); ++i)
            if (engine::Node* n = listTranProp[i].Get()) n->SetLocalPosition(positionOf(i));
    };
    switch (state) {
        case EM_State::ToBoom: {
            // Capping k at 1 lands the icons exactly on their burst points, and a zero duration
            // jumps there without dividing by zero. At 0.25 of 0.5 seconds k is 0.5, so an icon
            // bound for (100, -40) stands at (50, -20).
            float k = fTimeToBoom > 0.0f ? std::min(fTime / fTimeToBoom, 1.0f) : 1.0f;
            place([&](size_t i) { return glm::mix(glm::vec3(0.0f), listBoomPos[i], k); });
            if (fTime >= fTimeToBoom) {
                fTime = 0.0f;
                state = EM_State::Wait;
            }
            break;
        }
        case EM_State::Wait:
            if (fTime >= fTimeToStay) {
                fTime = 0.0f;
                state = EM_State::ToTarget;
            }
            break;
        case EM_State::ToTarget: {
            float k = fTimeToCollect > 0.0f ? std::min(fTime / fTimeToCollect, 1.0f) : 1.0f;
            place([&](size_t i) { return glm::mix(listBoomPos[i], vTargetPos, k); });
            // Finish empties both lists, so it has to come after the placing.
            if (fTime >= fTimeToCollect) Finish();
            break;
        }
        case EM_State::None: break;
    }
}

}  // namespace game
