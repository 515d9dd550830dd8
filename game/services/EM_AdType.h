#pragma once
// The rewarded-advert types, one per boost the player can watch an advert for, with the reward
// each declares to the advert network (the game itself never reads the declaration back).
#include <optional>
#include <string>

namespace game {

enum class EM_AdType {
    None = 0,
    Gold = 1,
    Stone = 2,
    Weapon = 3,
    Airship = 4,
    ComposeAcc = 5,
    BattleAcc = 6,
    Sweep = 7,
    Reward = 8,
    Offline = 9,
};

constexpr int kAdTypeFirst = 1;
constexpr int kAdTypeLast = 9;

// "Gold", "ComposeAcc", ...: the key of the placement id in Config/Build.json and of dump-state.
const char* AdTypeName(EM_AdType type);
// The type named so; none for an unknown name.
std::optional<EM_AdType> AdTypeByName(const std::string& name);
// The declared reward in the language shown (the text table's AdReward_ rows) and its count:
// gold 1, ..., offline earnings 2; empty and 0 for None.
std::string AdRewardName(EM_AdType type);
int AdRewardCount(EM_AdType type);

}  // namespace game
