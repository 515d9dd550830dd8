/*
 * Keeps one shared set of running totals and stores it as JSON in the preference store. Load
 * replaces the totals with the stored ones, callers then change them through Current(), and Save
 * writes them back. Gold is summed with arbitrary-precision integers and held as text, so its
 * total cannot overflow.
 */
#include "game/player/PlayerStats.h"

#include <gmpxx.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "game/player/Value.h"

namespace game {
namespace {

// T is deduced from the fallback, which is why the long long counters pass 0LL. A missing,
// non-numeric or negative value gives the fallback.
template <class T>
T Number(const nlohmann::json& j, const char* key, T fallback) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number()) return fallback;
    const T v = it->get<T>();
    return v >= 0 ? v : fallback;
}

}  // namespace

PlayerStats& PlayerStats::Current() {
    static PlayerStats stats;
    return stats;
}

void PlayerStats::AddGoldEarned(const std::string& amount) {
    auto gain = Value::ParseDecimal(amount);
    auto total = Value::ParseDecimal(strGoldEarned);
    // Zero is ignored along with losses, so the total never falls here. If the stored total itself
    // does not parse, the sum starts again from zero.
    if (!gain || *gain <= 0) return;
    strGoldEarned = mpz_class((total ? *total : mpz_class(0)) + *gain).get_str();
}

std::string PlayerStats::ToJson() const {
    nlohmann::ordered_json j;
    j["fPlaySeconds"] = fPlaySeconds;
    j["nMerges"] = nMerges;
    j["nHighestLevel"] = nHighestLevel;
    j["nRolesBought"] = nRolesBought;
    j["nBattlesWon"] = nBattlesWon;
    j["nBattlesLost"] = nBattlesLost;
    j["nAdsWatched"] = nAdsWatched;
    j["GoldEarned"] = strGoldEarned;
    return j.dump();
}

bool PlayerStats::FromJson(const std::string& text, PlayerStats& out) {
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return false;
    PlayerStats s;
    s.fPlaySeconds = Number(j, "fPlaySeconds", 0.0);
    s.nMerges = Number(j, "nMerges", 0LL);
    s.nHighestLevel = Number(j, "nHighestLevel", 1);
    s.nRolesBought = Number(j, "nRolesBought", 0LL);
    s.nBattlesWon = Number(j, "nBattlesWon", 0LL);
    s.nBattlesLost = Number(j, "nBattlesLost", 0LL);
    s.nAdsWatched = Number(j, "nAdsWatched", 0LL);
    // The text is checked here because AddGoldEarned parses it again on each gain; a text that
    // does not parse leaves "0".
    if (auto it = j.find("GoldEarned"); it != j.end() && it->is_string() && Value::ParseDecimal(it->get<std::string>()))
        s.strGoldEarned = it->get<std::string>();
    out = s;
    return true;
}

void PlayerStats::Load() {
    Current() = PlayerStats{};
    engine::PrefStore& store = engine::Prefs::Get();
    auto text = store.GetString(kPrefKey);
    if (!text || FromJson(*text, Current())) return;
    engine::Log::Warning(std::string("preference ") + kPrefKey +
                         " is unreadable; it is kept as PlayerStats.Damaged and counting starts anew");
    // The damaged text is copied under the second key now, since the next Save overwrites the main
    // one.
    store.SetString(std::string(kPrefKey) + ".Damaged", *text);
}

bool PlayerStats::Save() { return engine::Prefs::Get().SetString(kPrefKey, Current().ToJson()); }

}  // namespace game
