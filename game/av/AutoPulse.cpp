/*
 * Each component starts an endless back-and-forth tween in OnEnable and ends it in OnDisable, with
 * ReadProperties supplying the settings beforehand. Both ends put the animated value back to its
 * starting point, so every activation begins the same way. Settings are read when the tween is
 * built; later changes show at the next enable.
 */
#include "game/av/AutoPulse.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"

namespace game {
namespace {

// A loop of no length would spin; a tenth of a frame is the shortest we play.
constexpr float kShortest = 0.002f;

// A missing key keeps the current ease; a name EaseFromName refuses throws instead of falling
// back.
void ReadEase(const nlohmann::json& p, engine::tween::Ease& ease) {
    auto it = p.find("ease");
    if (it == p.end()) return;
    const std::string name = it->is_string() ? it->get<std::string>() : std::string();
    if (!engine::tween::EaseFromName(name.c_str(), ease))
        throw nlohmann::json::other_error::create(501, "\"ease\" names no ease: " + it->dump(), nullptr);
}

}  // namespace

void AutoAlpha::ReadProperties(const nlohmann::json& p) {
    ReadEase(p, ease);
    fDelayTime = p.value("fDelayTime", fDelayTime);
    fTime = p.value("fTime", fTime);
}

void AutoAlpha::OnEnable() {
    auto* group = GetNode()->GetComponent<engine::ui::CanvasGroup>();
    if (!group) group = GetNode()->AddComponent<engine::ui::CanvasGroup>();
    tween_.Kill();
    // Set before the tween is built, so the fade runs from 0 and the delay passes with the group
    // invisible.
    group->alpha = 0.0f;
    // With fTime 0.5 alpha reaches 1 after 0.5 s and 0 again after 1 s; an fTime of 0 becomes
    // 0.002.
    tween_ = engine::ui::tweens::DOFade(group, 1.0f, std::max(fTime, kShortest))
                 .SetDelay(std::max(fDelayTime, 0.0f))
                 .SetEase(ease)
                 .SetLoops(-1, engine::tween::LoopType::Yoyo)
                 .SetDecoration()
                 .SetRealTime();
}

void AutoAlpha::OnDisable() {
    tween_.Kill();
    if (auto* group = GetNode()->GetComponent<engine::ui::CanvasGroup>()) {
        // Also ends fades that others started on this group, which could otherwise overwrite the 0
        // below.
        engine::tween::Kill(group);
        group->alpha = 0.0f;
    }
}

void AutoScale::ReadProperties(const nlohmann::json& p) {
    ReadEase(p, ease);
    fTime = p.value("fTime", fTime);
    fScale = p.value("fScale", fScale);
}

void AutoScale::OnEnable() {
    tween_.Kill();
    // Replaces whatever scale the node had: the pulse is always measured from 1.
    GetNode()->SetLocalScale(glm::vec3(1.0f));
    tween_ = engine::tween::DOScale(GetNode(), fScale, std::max(fTime, kShortest))
                 .SetEase(ease)
                 .SetLoops(-1, engine::tween::LoopType::Yoyo)
                 .SetDecoration()
                 .SetRealTime();
}

void AutoScale::OnDisable() {
    tween_.Kill();
    engine::tween::Kill(GetNode());
    GetNode()->SetLocalScale(glm::vec3(1.0f));
}

}  // namespace game
