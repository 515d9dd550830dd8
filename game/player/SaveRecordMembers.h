#pragma once
// The save record's members, in the order they are stored: one table that the reader and the
// writer both walk, so a member is added in one place. The role-price and weapon-advert entries
// are tables of the same kind, nested under their dictionary member.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "game/player/PlayerInfo.h"

namespace game {

using SaveJson = nlohmann::ordered_json;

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
