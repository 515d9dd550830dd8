#pragma once
// The game's fixed resource paths and numbers, and the tunable settings that InitSystemConfig
// copies from the system settings table at start-up. Everyone reads these by name; only
// InitSystemConfig (and tests, through ResetSettings) writes the settings.
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/core/ReferenceScreen.h"
#include "game/tables/TableProblem.h"

namespace game {

class Constants {
public:
    // Table paths (resource paths without extension).
    static inline const std::string Config_AreaInfo = "Config/System/Area";
    static inline const std::string Config_SceneInfo = "Config/System/Scene";
    static inline const std::string Config_SystemInfo = "Config/System/System";
    static inline const std::string Config_RoleInfo = "Config/System/Role";
    static inline const std::string Config_WeaponInfo = "Config/System/Weapon";
    static inline const std::string Config_NumLevelInfo = "Config/System/NumLevel";
    static inline const std::string Config_Audio = "Config/System/Audio";
    static inline const std::string Config_Guide = "Config/System/Guide";
    static inline const std::string UI_PrefabInfo = "Config/UI/UIPrefab";
    static inline const std::string UI_Icon = "Config/UI/UIIcon";
    static inline const std::string Config_Text = "Config/System/Text";  // player-facing texts

    // Fixed resource paths.
    static inline const std::string Path_Role_Hero = "Model/Hero/zhanshi1";
    static inline const std::string UI_Atlas_Weapon = "UI/Atlas/WeaponIcon";   // icons of kind 2
    static inline const std::string UI_Atlas_Quality = "UI/Atlas/QualityBox";  // kind 3, quality frames
    static inline const std::string UI_Atlas_Other = "UI/Atlas/Other";         // kind 4 and sprites by name
    static inline const std::string Effect_Hit_Common = "Effect/Effect_Common_Hit";
    static inline const std::string Effect_Compose = "Effect/Effect_Compose";
    static inline const std::string Effect_Trail_Green = "Effect/Trail_Green";
    static inline const std::string Effect_Trail_Blue = "Effect/Trail_Blue";
    static inline const std::string Effect_Trail_Purple = "Effect/Trail_Purple";
    static inline const std::string Effect_Trail_Yellow = "Effect/Trail_Yellow";
    static inline const std::string Effect_UI_PropIcon = "Effect/UIEffect_PropIcon";

    // Fixed numbers.
    static inline const glm::vec2 ScreenFixedSize = engine::ReferenceSize();  // reference UI size
    static constexpr int ComposeMaxLv = 68;                                   // highest role level
    static constexpr int NumberSyntheticPerson = 30;                          // role slots on the field
    static constexpr int UIModelSpacing = 3;                                  // spacing of UI preview models
    static inline const std::string Weapon_Bind = "Bip001/Attack";            // hero node carrying the weapon
    static constexpr int Level_MapStandardDictance = 100;                     // length of one battle map segment
    static constexpr int Level_WaveMinDictance = 50;                          // route length one wave adds

    // Settings from the system settings table (defaults hold until InitSystemConfig).
    static inline int Idle_InitialGold = 0;           // gold of a new player
    static inline float Idle_AddPersonCd = 0;         // seconds between automatic drops
    static inline float Idle_AddCaptureCd = 0;        // seconds between captive drops
    static inline float Idle_InsideGoldCd = 0;        // seconds of one earning period
    static inline float Idle_BattleStartCd = 0;       // merge-speed seconds between merge starts
    static inline float Idle_BattleEnd = 0;           // seconds of the merge moves
    static inline float Idle_AreaRadius = 0;          // radius of the slot circle
    static inline std::string Role_BattleTypeSize;    // "type,factor;..." enemy size factors
    static inline std::string Role_BattleTypeAttr;    // "type,factor;..." enemy attribute factors
    static inline int Ad_IdleSpeedUpCondition = 0;    // refused buys for lack of room before the offer
    static inline int Ad_IdleSpeedUpMultiple = 0;     // merge speed while accelerated
    static inline int Ad_IdleSpeedUpTime = 0;         // seconds per advert or free use
    static inline int Ad_IdleSpeedUpFreeCD = 0;       // seconds between free uses
    static inline int Ad_AirshipCondition = 0;        // counted merges before the airship comes
    static inline int Ad_AirshipDropNum = 0;          // roles one airship drops
    static inline int Ad_AirshipStayTime = 0;         // seconds the airship waits
    static inline int Ad_GoldCondition = 0;           // refused buys for lack of gold before the offer
    static inline float Ad_InitialSpeedMultiple = 0;  // battle time scale
    static inline float Ad_SpeedUpMultiple = 0;       // accelerated battle time scale
    static inline int Ad_BattleSpeedUpTime = 0;       // seconds of battle acceleration per advert
    static inline std::string Tips_Role;              // role shop tips, "|"-separated variants
    static inline std::string Tips_Weapon;            // weapon screen tips, "|"-separated variants
    static inline std::string Tips_NeedMoreGold;      // refused for lack of gold, variants
    static inline std::string Tips_NeedMorePlace;     // refused for lack of room, shown whole
    // The map's odds line ({0} the squad's strength, {1} the level's) and the defeat's advice:
    // {0} the role level that would win, {1} the weapon that would; a close fight's own line.
    static inline std::string Tips_BattleOdds, Tips_DefeatNeed, Tips_DefeatNeedLevel, Tips_DefeatClose;
    static inline std::string Ad_IdleSpeedUpText1, Ad_IdleSpeedUpText2;
    static inline std::string Ad_AirshipText1, Ad_AirshipText2;
    static inline std::string Ad_GoldText1, Ad_GoldText2;
    static inline std::string Ad_DiamondText1, Ad_DiamondText2;
    static inline std::string Ad_BattleSpeedUpText1, Ad_BattleSpeedUpText2;

    // Copies the settings from the catalogue's system rows (the later of two equal names wins).
    // A value that does not parse keeps the default and is reported; returns false then.
    static bool InitSystemConfig(std::vector<TableProblem>* problems = nullptr);
    // Every setting back to its default, overrides forgotten (tests).
    static void ResetSettings();
    // A text setting (Tips_..., Ad_...Text1/2) as the player reads it: the row's Value_en while
    // English is shown and the row has one, else the setting itself.
    static const std::string& Shown(const std::string& setting);
    // Sets one setting by name from its text and keeps it over later InitSystemConfig runs
    // (test set-ups of the runner); false for an unknown name or a value of the wrong type.
    static bool OverrideSetting(const std::string& name, const std::string& value);
    // The folder of the spreadsheet sources with a trailing "/", or empty when the text assets
    // are used.
    static std::string CONFIG_DATA();
    // The names of every setting, in table order (the content check wants a row for each).
    static std::vector<std::string> SettingNames();
};

}  // namespace game
