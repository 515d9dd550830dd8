/*
 * Answers the shop's questions from the arguments alone; the only state changed is the caller's
 * refusal counter and random generator.
 */
#include "game/screens/RoleShopRules.h"

#include <algorithm>

#include "game/player/Value.h"
#include "game/tables/CellParse.h"

namespace game {

// For a role of level 5 with nBuyPersonLevel 8, an unlock level of 4 gives Lock, 6 gives NotBuy
// and 8 gives Buy.
EM_UIRoleState RoleShopRules::GetRoleItemState(const RoleInfo& info, int nUpLevel) {
    if (nUpLevel < info.nLevel) return EM_UIRoleState::Lock;
    return nUpLevel >= info.nBuyPersonLevel ? EM_UIRoleState::Buy : EM_UIRoleState::NotBuy;
}

mpz_class RoleShopRules::NextPrice(const mpz_class& price, const RoleInfo& info) {
    return price + Value(info.fAddGold, info.nAddGoldLevel).v();
}

// With a condition of 3 the calls answer false, false, true and then start over. A condition of 1
// or less answers true each time.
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
    if (pieces.empty()) return {};
    // The index is valid only if Range leaves out its upper bound.
    return pieces[static_cast<size_t>(random.Range(0, static_cast<int>(pieces.size())))];
}

float RoleShopRules::ScrollTarget(int nRoleUnlockLevel, int maxLevel) {
    if (maxLevel <= 0) return 0.0f;
    // With 60 levels, unlock level 36 gives 30 / 60 = 0.5; levels up to 6 clamp to the start.
    float target = static_cast<float>(nRoleUnlockLevel - 6) / static_cast<float>(maxLevel);
    return std::clamp(target, 0.0f, 1.0f);
}

}  // namespace game
