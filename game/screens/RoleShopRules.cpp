/*
 * Works purely on its arguments and keeps no state of its own; only the caller's refusal counter
 * and random generator change, in CountRefusal and PickVariant. NewestBuyable builds on
 * GetRoleItemState, and PickVariant on TipVariants.
 */
#include "game/screens/RoleShopRules.h"

#include <algorithm>

#include "game/player/Value.h"
#include "game/tables/CellParse.h"

namespace game {

EM_UIRoleState RoleShopRules::GetRoleItemState(const RoleInfo& info, int nUpLevel) {
    // The lock test wins: at nUpLevel 4 a role with nLevel 5 is Lock even if its nBuyPersonLevel
    // is 3.
    if (nUpLevel < info.nLevel) return EM_UIRoleState::Lock;
    return nUpLevel >= info.nBuyPersonLevel ? EM_UIRoleState::Buy : EM_UIRoleState::NotBuy;
}

mpz_class RoleShopRules::NextPrice(const mpz_class& price, const RoleInfo& info) {
    return price + Value(info.fAddGold, info.nAddGoldLevel).v();
}

bool RoleShopRules::CountRefusal(int& counter, int condition) {
    ++counter;
    if (counter < condition) return false;
    counter = 0;
    return true;
}

std::vector<std::string> RoleShopRules::TipVariants(const std::string& setting) {
    std::vector<std::string> pieces = CellParse::Split(setting, '|');
    std::erase_if(pieces, [](const std::string& p) { return p.empty(); });
    return pieces;
}

std::string RoleShopRules::PickVariant(const std::string& setting, engine::Random& random) {
    std::vector<std::string> pieces = TipVariants(setting);
    // Returns before the draw, which needs at least one piece to index.
    if (pieces.empty()) return {};
    return pieces[static_cast<size_t>(random.Range(0, static_cast<int>(pieces.size())))];
}

int RoleShopRules::NewestBuyable(const std::vector<RoleInfo>& roles, int nUpLevel) {
    int newest = 0;
    for (const RoleInfo& role : roles)
        if (GetRoleItemState(role, nUpLevel) == EM_UIRoleState::Buy) newest = std::max(newest, role.nLevel);
    return newest;
}

float RoleShopRules::ScrollToShow(float left, float right, float view, float content) {
    // The distance the list can travel. With left 300, right 500, view 200 and content 1000 the
    // result is (400 - 100) / 800 = 0.375.
    const float range = content - view;
    if (range <= 0.0f) return 0.0f;
    return std::clamp(((left + right) * 0.5f - view * 0.5f) / range, 0.0f, 1.0f);
}

}  // namespace game
