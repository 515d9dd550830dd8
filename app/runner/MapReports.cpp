/*
 * Describes the open world map for the state dump by reading the live screen: selection and odds
 * come from the map object, visible points from its pages, and labels from the controls
 * themselves. Nothing is added to the dump while the map is not shown.
 */
#include "app/runner/MapReports.h"

#include <cmath>

#include "engine/tween/TweenRunner.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/UIMain_Map.h"
#include "game/screens/UIMapItem.h"
#include "game/ui/UIAutomation.h"
#include "game/ui/UIManager.h"

namespace app {
namespace {

// A control that is not found, or has no text component, reads as an empty string, so a missing
// label never stops the report.
std::string TextAt(const std::string& path) {
    std::string error;
    engine::Node* n = game::UIAutomation::FindControl(path, &error);
    auto* t = n ? n->GetComponentInChildren<engine::ui::Text>(true) : nullptr;
    return t ? t->text : std::string();
}

}  // namespace

void ReportMap(nlohmann::ordered_json& j) {
    game::UIManager* ui = game::UIManager::InstanceIfExists();
    auto* map = ui ? dynamic_cast<game::UIMain_Map*>(ui->GetCurShowUIObjByName(game::UIName::UIMain_Map)) : nullptr;
    if (!map) return;
    nlohmann::ordered_json m;
    m["page"] = map->SelectedPage();
    m["level"] = map->SelectedLevel();
    nlohmann::json shown = nlohmann::json::array(), blinking = nlohmann::json::array();
    int marker = 0;
    for (const auto& weak : map->Pages()) {
        // Pages are held weakly, and one that is gone is skipped.
        game::UIMapItem* page = weak.Get();
        if (!page) continue;
        for (int k = 1; k <= page->PointCount(); ++k) {
            engine::Node* point = page->GetPointTran(k);
            if (!point || !point->ActiveInHierarchy()) continue;
            // Points count from 1 and the page's map id supplies the hundreds: point 7 of map 3 is
            // level 307.
            const int level = page->GetMapID() * 100 + k;
            shown.push_back(level);
            // A point blinks while a colour tween runs on its image.
            if (auto* image = point->GetComponent<engine::ui::Image>(); image && engine::tween::IsTweening(image))
                blinking.push_back(level);
            // The marker is recognised by being a child of the point it stands on; 0 remains when
            // no visible point has it.
            if (point->Find("Img_Pos")) marker = level;
        }
    }
    m["points"] = shown;
    m["blinking"] = blinking;
    m["marker"] = marker;
    m["markerText"] = TextAt("Main_Map/Img_Pos");
    m["header"] = TextAt("Main_Map/Text_Name");
    m["challenge"] = TextAt("Main_Map/Btn_Start");
    m["sweep"] = TextAt("Main_Map/Btn_Sweep");
    m["locked"] = map->IsLocked();
    const game::BattleOdds& odds = map->Odds();
    // The ratio is rounded to two decimals: 1.238 becomes 123.8, then 124, then 1.24.
    m["odds"] = {{"squad", game::StrengthText(odds.squad)},
                 {"level", game::StrengthText(odds.level)},
                 {"ratio", std::round(odds.Ratio() * 100.0) / 100.0},
                 {"text", TextAt("Main_Map/Text_Odds")}};
    j["map"] = m;
}

}  // namespace app
