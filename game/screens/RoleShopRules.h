#pragma once
// The rules behind the role shop that do not depend on how the shop is drawn: which state an entry
// is in, how the price rises after a purchase, how refused taps count toward the offers, which tip
// variant is shown, and where the list scrolls. UIRoleItem and UIMain_View act on these answers.
#include <gmpxx.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/tables/Constants.h"
#include "game/tables/TableRecords.h"

namespace game {

// The state of one shop entry; it only ever moves forward as the unlock level rises.
enum class EM_UIRoleState : int32_t {
    None = 0,    // not yet computed
    Lock = 1,    // the role level is above the unlock level
    NotBuy = 2,  // unlocked, not yet buyable
    Buy = 3,     // buyable
};

class RoleShopRules {
public:
    // The state of `info`'s entry when the highest role level reached is `nUpLevel`.
    static EM_UIRoleState GetRoleItemState(const RoleInfo& info, int nUpLevel);
    // The price after one purchase at `price`: the role's increment (fAddGold, nAddGoldLevel) added.
    static mpz_class NextPrice(const mpz_class& price, const RoleInfo& info);
    // Counts one refused tap; true (and the counter back at 0) when it reaches `condition`.
    static bool CountRefusal(int& counter, int condition);
    // The non-empty pieces of a "|"-separated tip setting.
    static std::vector<std::string> TipVariants(const std::string& setting);
    // One of them chosen uniformly; empty when the setting holds none.
    static std::string PickVariant(const std::string& setting, engine::Random& random);
    // The highest role level the shop sells at the unlock level `nUpLevel` (its entry is in the
    // Buy state); 0 when it sells none.
    static int NewestBuyable(const std::vector<RoleInfo>& roles, int nUpLevel);
    // The horizontal position (0..1) that centres the span [left, right] of a list `content`
    // wide in a view `view` wide, as far as the list's ends allow; 0 when the list fits.
    static float ScrollToShow(float left, float right, float view, float content);
    // The list scrolls freely only from this unlock level up; below it stays at the start.
    static bool CanScroll(int nRoleUnlockLevel) { return nRoleUnlockLevel > 2; }
};

}  // namespace game
