#pragma once
// The save record's members, in the order they are stored: one table that the reader and the
// writer both walk, so a member is added in one place. The role-price and weapon-advert entries
// are tables of the same kind, nested under their dictionary member.
#include <functional>
#include <gmpxx.h>

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "game/player/PlayerInfo.h"

namespace game {

using SaveJson = nlohmann::ordered_json;

// The record's bounds, one of each: the reader refuses a record beyond its shape, the repair pass
// brings every counter within its ceiling, and every grant stops at that same ceiling, so the
// game never writes what it would refuse or repair at the next start. A real record is a few
// kilobytes, three levels deep, with lists of a few dozen entries and gold of a few hundred digits.
namespace SaveBounds {
inline constexpr size_t kMaxBytes = 1 << 20;
inline constexpr int kMaxDepth = 32;
inline constexpr size_t kMaxEntries = 4096;  // entries of a list
inline constexpr size_t kMaxMembers = 1024;  // members of an object (inserting one is linear)
inline constexpr size_t kMaxGoldDigits = 10000;
inline constexpr int kMaxStone = 999'999'999;          // what the currency bar can show in full
inline constexpr int kMaxAdCount = 4;                  // acceleration adverts toward the bonus
inline constexpr int kMaxAccSeconds = 30 * 24 * 3600;  // acceleration granted, far above what adverts give
inline constexpr int kMaxWeaponAdverts = 1'000'000;    // adverts watched toward one weapon
// The most gold (and the highest price) a record holds: kMaxGoldDigits nines.
const mpz_class& MaxGold();
// `value` + `amount` held within 0..`ceiling`, without overflowing on the way.
int AddWithin(int value, long long amount, int ceiling);
}  // namespace SaveBounds

// One member of a record of type T: its name, how its value is applied onto T (false when the
// value does not fit, T left as it was) and how it is written from T.
template <class T>
struct SaveMember {
    std::string name;
    std::function<bool(const SaveJson&, T&)> read;
    std::function<SaveJson(const T&)> write;
};

template <class T>
using SaveMembers = std::vector<SaveMember<T>>;

const SaveMembers<PlayerInfo>& PlayerInfoMembers();
const SaveMembers<RoleClickInfo>& RoleClickMembers();
const SaveMembers<WeaponClickInfo>& WeaponClickMembers();

// The member called `name`, or null.
template <class T>
const SaveMember<T>* FindSaveMember(const SaveMembers<T>& members, std::string_view name) {
    for (const SaveMember<T>& m : members)
        if (m.name == name) return &m;
    return nullptr;
}

}  // namespace game
