#pragma once
// Every key of the text table (Config/System/Text.txt) that the code asks for. Code names a text
// only through these constants, so a key the code uses and the table lacks, and a row nothing
// uses, are both found by the content check. Templates name their keys in a Text's "key".
// To add a text: a line here and a row in Text.txt with its Chinese and English.
#include <vector>

#include "game/tables/GameText.h"

#define HC_CODE_TEXT_KEYS(X)      \
    X(Acc_Ready)                  \
    X(Acc_Running)                \
    X(Ad_Countdown)               \
    X(Ad_Rewarded)                \
    X(Ad_RewardLine)              \
    X(Ad_VideoNotReady)           \
    X(AdGold_Free)                \
    X(AdGold_Watch)               \
    X(AdReward_Airship)           \
    X(AdReward_BattleAcc)         \
    X(AdReward_ComposeAcc)        \
    X(AdReward_Gold)              \
    X(AdReward_Offline)           \
    X(AdReward_Reward)            \
    X(AdReward_Stone)             \
    X(AdReward_Sweep)             \
    X(AdReward_Weapon)            \
    X(Airship_Drop)               \
    X(Battle_Wave)                \
    X(Duration_DHM)               \
    X(Duration_HM)                \
    X(Duration_M)                 \
    X(Economy_PerSecond)          \
    X(Map_Challenge)              \
    X(Map_Sweep)                  \
    X(Map_SweepLevel)             \
    X(MergeAcc_FreeNow)           \
    X(MergeAcc_NextFree)          \
    X(Offline_Time)               \
    X(Role_HeroUp)                \
    X(Role_Name)                  \
    X(Role_NewUnlocked)           \
    X(Save_BadChecksum)           \
    X(Save_NotOurs)               \
    X(Save_Truncated)             \
    X(Save_Unreadable)            \
    X(Save_WriteFailed)           \
    X(Setting_BatteryOff)         \
    X(Setting_BatteryOn)          \
    X(Setting_ExportBoth)         \
    X(Setting_ExportClipboard)    \
    X(Setting_ExportFailed)       \
    X(Setting_ExportFile)         \
    X(Setting_Imported)           \
    X(Setting_ImportedRepaired)   \
    X(Setting_ImportRefused)      \
    X(Setting_LanguageName)       \
    X(Setting_NotationScientific) \
    X(Setting_NotationUnits)      \
    X(Setting_NotSaved)           \
    X(Setting_Off)                \
    X(Setting_On)                 \
    X(Shop_Bought)                \
    X(Shop_BuyAtLevel)            \
    X(Stat_Atk)                   \
    X(Stat_Hp)                    \
    X(Stat_Level)                 \
    X(Stats_Level)                \
    X(Stats_PlayHM)               \
    X(Stats_PlayMS)               \
    X(Status_Line)                \
    X(Sweep_Free)                 \
    X(Sweep_Level)                \
    X(Sweep_Locked)               \
    X(Tip_SaveDiskFull)           \
    X(Tip_SaveFailed)             \
    X(Tip_SaveRecovered)          \
    X(Tip_SaveUnreadable)         \
    X(Weapon_Attack)              \
    X(Weapon_Damage)              \
    X(Weapon_TagAddAtk)           \
    X(Weapon_Unlocked)

namespace game::tx {

#define HC_DECLARE_TEXT_KEY(name) inline constexpr TextKey name{#name};
HC_CODE_TEXT_KEYS(HC_DECLARE_TEXT_KEY)
#undef HC_DECLARE_TEXT_KEY

// Every key above, for the content check.
const std::vector<const char*>& CodeKeys();

}  // namespace game::tx
