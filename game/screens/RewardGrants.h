#pragma once
// How the reward dialogs pay: the currency goes up through the profile (which tells the
// currency bar), the bar's collect effect plays, and the record is saved at once, so a reward
// that was paid is never lost to a crash and never paid twice.
#include <gmpxx.h>

namespace game::RewardGrants {

// gold += amount; "Effect_UI_Gold"; save.
void Gold(const mpz_class& amount);
// stone += amount; "Effect_UI_Stone" (unless `quiet`); save.
void Stone(int amount, bool quiet = false);
// Saves after a grant that is not a currency (acceleration, airship).
void Save();

}  // namespace game::RewardGrants
