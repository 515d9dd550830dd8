/*
 * Connects the tutorial manager to the bootstrap and the screens through small lambdas stored in
 * their hooks, and describes it for dump-state. The start hook asks for the instance and accepts
 * null; the save hook, the screens' question and the report first check that a valid one exists.
 * Without it, saving does nothing and no step counts as running.
 */
#include "app/runner/GuideWiring.h"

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
        // None leaves the switch and shares the last return with any value outside the enum.
        case game::GuideMgr::EM_State::None: break;
    }
    return "None";
}

}  // namespace

void WireGuide(game::GameServices& s) {
    s.guideInit = [] {
        if (game::GuideMgr* guide = game::GuideMgr::Instance()) guide->Init();
    };
    s.guideSave = [] {
        if (game::GuideMgr::IsInstanceValid()) game::GuideMgr::Instance()->SaveGuideData();
    };
    // This hook sits in the ScreenHooks singleton, not in `s`, so the call changes state beyond
    // its argument.
    game::ScreenHooks::Instance().isGuiding = [] {
        return game::GuideMgr::IsInstanceValid() && game::GuideMgr::Instance()->IsGuiding();
    };
}

void ReportGuide(nlohmann::ordered_json& j) {
    nlohmann::ordered_json g;
    if (game::GuideMgr::IsInstanceValid()) {
        const game::GuideMgr* guide = game::GuideMgr::Instance();
        g["state"] = StateName(guide->State());
        g["index"] = guide->CurIndex();
        g["finished"] = guide->IsFinish();
        g["target"] = guide->TargetPath();
    } else {
        // Not started (yet, or at all for a finished tutorial): what the profile says.
        const game::PlayerInfo& p = game::PlayerData::Instance().Data();
        g["state"] = "None";
        g["index"] = p.nGuideStepIndex;
        g["finished"] = p.bGuideFinish;
        g["target"] = "";
    }
    j["guide"] = g;
}

}  // namespace app
