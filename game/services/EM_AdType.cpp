/*
 * Looks up an advert type's name and declared reward in one constant table, and finds a type by
 * its name.
 */
#include "game/services/EM_AdType.h"
#include "game/tables/TextKeys.h"

namespace game {
namespace {

struct AdTypeRow {
    const char* name;
    TextKey rewardName;  // the declared reward as the player reads it
    int rewardCount;
};

// A row's position is its enum value, so the rows must keep the order of EM_AdType: Sweep is 7 and
// stands at index 7.
constexpr AdTypeRow kRows[] = {
    {"None", {nullptr}, 0},
    {"Gold", tx::AdReward_Gold, 1},
    {"Stone", tx::AdReward_Stone, 1},
    {"Weapon", tx::AdReward_Weapon, 1},
    {"Airship", tx::AdReward_Airship, 1},
    {"ComposeAcc", tx::AdReward_ComposeAcc, 1},
    {"BattleAcc", tx::AdReward_BattleAcc, 1},
    {"Sweep", tx::AdReward_Sweep, 1},
    {"Reward", tx::AdReward_Reward, 2},
    {"Offline", tx::AdReward_Offline, 2},
};

// A value outside 1 to 9 falls back to row 0: "None", no reward name and count 0.
const AdTypeRow& Row(EM_AdType type) {
    const int i = static_cast<int>(type);
    return kRows[i >= kAdTypeFirst && i <= kAdTypeLast ? i : 0];
}

}  // namespace

const char* AdTypeName(EM_AdType type) { return Row(type).name; }
std::string AdRewardName(EM_AdType type) {
    const TextKey key = Row(type).rewardName;
    return key.name ? texts::Get(key) : std::string();
}
int AdRewardCount(EM_AdType type) { return Row(type).rewardCount; }

std::optional<EM_AdType> AdTypeByName(const std::string& name) {
    // Starts at 1, so the name "None" gives no type, just like an unknown name.
    for (int i = kAdTypeFirst; i <= kAdTypeLast; ++i)
        if (name == kRows[i].name) return static_cast<EM_AdType>(i);
    return std::nullopt;
}

}  // namespace game
