#include "app/runner/GameReports.h"

#include "engine/ui/Text.h"
#include "game/player/PlayerData.h"
#include "game/ui/UIAutomation.h"
#include "game/ui/UIHudCommonTip.h"
#include "game/ui/UIManager.h"

namespace app {

// The parts of dump-state the field owns: gold, stone and the slot list.
void ReportField(nlohmann::ordered_json& j) {
    game::PlayerData& player = game::PlayerData::Instance();
    j["gold"] = player.Gold().get_str();
    j["stone"] = player.Stone();
    j["field"] = player.Data().listExistRole;
    j["unlock"] = player.Data().nRoleUnlockLevel;
}

// The parts of dump-state the screens own: open forms, live tips, refused-purchase counters and
// the role prices.
void ReportScreens(nlohmann::ordered_json& j) {
    j["forms"] = game::UIAutomation::ShownForms();
    nlohmann::json tips = nlohmann::json::array();
    if (game::UIManager* ui = game::UIManager::InstanceIfExists())
        if (engine::Node* popUp = ui->LayerNode(game::UIPositionType::PopUp))
            for (size_t i = 0; i < popUp->ChildCount(); ++i) {
                engine::Node* n = popUp->Child(i);
                if (!n->GetComponent<game::UIHudCommonTip>() || n->IsDestroyPending()) continue;
                if (auto* t = n->GetComponentInChildren<engine::ui::Text>(true)) tips.push_back(t->text);
            }
    j["tips"] = tips;
    game::PlayerData& player = game::PlayerData::Instance();
    j["clickNoGold"] = player.nClickNoGold;
    j["clickNoPlace"] = player.nClickNoPlace;
    nlohmann::ordered_json prices = nlohmann::ordered_json::object();
    for (const auto& [level, click] : player.Data().dicRoleClick) prices[level] = click.Gold;
    j["roleClick"] = prices;
}

}  // namespace app
