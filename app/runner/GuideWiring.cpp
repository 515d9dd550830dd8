/*
 * Connects the tutorial guide to the bootstrap's hooks and to the screens, and describes it for
 * the state dump. The guide object may be absent, so the save hook then does nothing, the screens
 * are told that no step runs, and the report falls back on the saved profile.
 */
#include "app/runner/GuideWiring.h"

#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameServices.h"
#include "game/guide/GuideMgr.h"
#include "game/player/PlayerData.h"
#include "game/screens/ScreenHooks.h"

namespace app {
namespace {

const char* StateName(game::GuideMgr::EM_State state) {
    switch (state) {
        case game::GuideMgr::EM_State::Check: return "Check";
        case game::GuideMgr::EM_State::Guide: return "Guide";
        case game::GuideMgr::EM_State::None: break;
    }
    return "None";
}

// No tip shown, or one wholly on the screen.
bool TipInside(engine::Node* tip) {
    // A missing or hidden tip counts as inside, so the report turns false only for a visible tip
    // that sticks out.
    if (!tip || !tip->ActiveInHierarchy()) return true;
    auto* rt = tip->GetComponent<engine::ui::RectTransform>();
    if (!rt) return true;
    glm::vec3 c[4];
    rt->GetWorldCorners(c);
    const float w = static_cast<float>(engine::Screen::Width()), h = static_cast<float>(engine::Screen::Height());
    // Half a pixel of slack absorbs rounding in the layout: on a screen 1280 wide a corner at
    // 1280.4 passes and one at 1280.6 fails.
    for (const glm::vec3& p : c)
        if (p.x < -0.5f || p.y < -0.5f || p.x > w + 0.5f || p.y > h + 0.5f) return false;
    return true;
}

}  // namespace

void WireGuide(game::GameServices& s) {
    s.guideInit = [] {
        if (game::GuideMgr* guide = game::GuideMgr::Instance()) guide->Init();
    };
    s.guideSave = [] {
        if (game::GuideMgr::IsInstanceValid()) game::GuideMgr::Instance()->SaveGuideData();
    };
    game::ScreenHooks::Instance().isGuiding = [] {
        return game::GuideMgr::IsInstanceValid() && game::GuideMgr::Instance()->IsGuiding();
    };
}

// Both branches fill the same five members, so a reader of the dump needs no special case for a
// guide that is not there.
void ReportGuide(nlohmann::ordered_json& j) {
    nlohmann::ordered_json g;
    if (game::GuideMgr::IsInstanceValid()) {
        const game::GuideMgr* guide = game::GuideMgr::Instance();
        g["state"] = StateName(guide->State());
        g["index"] = guide->CurIndex();
        g["finished"] = guide->IsFinish();
        g["target"] = guide->TargetPath();
        g["tipInside"] = TipInside(guide->View().Tip());
    } else {
        // Not started (yet, or at all for a finished tutorial): what the profile says.
        const game::PlayerInfo& p = game::PlayerData::Instance().Data();
        g["state"] = "None";
        g["index"] = p.nGuideStepIndex;
        g["finished"] = p.bGuideFinish;
        g["target"] = "";
        g["tipInside"] = true;
    }
    j["guide"] = g;
}

}  // namespace app
