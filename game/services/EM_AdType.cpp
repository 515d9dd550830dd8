/*
 * Answers questions about advert types from one constant table whose row index is the enum value.
 */
#include "game/services/EM_AdType.h"

namespace game {
namespace {

struct AdTypeRow {
    const char* name;
    const char* rewardName;
    int rewardCount;
};

// Row order must match the enum: Sweep is 7, so kRows[7] describes it. Row 0 serves None.
constexpr AdTypeRow kRows[] = {
    {"None", "", 0},
    {"Gold", "金币获取", 1},
    {"Stone", "钻石获取", 1},
    {"Weapon", "解锁武器", 1},
    {"Airship", "空投获取", 1},
    {"ComposeAcc", "合成加速", 1},
    {"BattleAcc", "战斗加速", 1},
    {"Sweep", "扫荡获取", 1},
    {"Reward", "抓捕获取", 2},
    {"Offline", "离线收益", 2},
};

const AdTypeRow& Row(EM_AdType type) {
    const int i = static_cast<int>(type);
    // A value outside 1 to 9, say 12, gets row 0 instead of reading past the table.
    return kRows[i >= kAdTypeFirst && i <= kAdTypeLast ? i : 0];
}

}  // namespace

const char* AdTypeName(EM_AdType type) { return Row(type).name; }
const char* AdRewardName(EM_AdType type) { return Row(type).rewardName; }
int AdRewardCount(EM_AdType type) { return Row(type).rewardCount; }

std::optional<EM_AdType> AdTypeByName(const std::string& name) {
    for (int i = kAdTypeFirst; i <= kAdTypeLast; ++i)
        if (name == kRows[i].name) return static_cast<EM_AdType>(i);
    return std::nullopt;
}

}  // namespace game
