/*
 * Adds the role shop's strip to the state report, setting the newest role buyable at the player's
 * unlock level against the levels the open main view lists as in view.
 */
#include "app/runner/ShopReports.h"

#include <algorithm>

#include "engine/ui/UISystem.h"
#include "game/player/PlayerData.h"
#include "game/screens/RoleShopRules.h"
#include "game/screens/UIMain_View.h"
#include "game/tables/CTBLInfo.h"
#include "game/ui/UIManager.h"

namespace app {

void ReportShop(nlohmann::ordered_json& j) {
    game::UIManager* ui = game::UIManager::InstanceIfExists();
    auto* view = ui ? dynamic_cast<game::UIMain_View*>(ui->GetCurShowUIObjByName(game::UIName::UIMain_View)) : nullptr;
    // Without a UI manager, or when the form found is not a main view, the report gets no `shop`
    // member at all.
    if (!view) return;
    nlohmann::ordered_json s;
    const int newest = game::RoleShopRules::NewestBuyable(game::CTBLInfo::Instance().Roles().Rows(),
                                                          game::PlayerData::Instance().Data().nRoleUnlockLevel);
    const std::vector<int> inView = view->LevelsInView();
    s["newest"] = newest;
    s["inView"] = inView;
    s["newestInView"] = std::find(inView.begin(), inView.end(), newest) != inView.end();
    j["shop"] = s;
}

}  // namespace app
