#pragma once
// The UI vocabulary: layers, show rules and mask kinds of forms, each form's display settings,
// the names of the UI root's layer nodes, and every name a UI template is looked up by in the
// UIPrefab table. Form names are also the names of the form templates' roots.
#include <cstdint>

namespace game {

// The layer a form is placed in.
enum class UIPositionType : int32_t { Normal = 0, Fixed = 1, PopUp = 2 };
// How showing and closing a form treats the forms already open (UIManager).
enum class UIShowType : int32_t { Normal = 0, ReverseChange = 1, HideOther = 2 };
// Opacity of the modal mask panel (UIMaskPanel).
enum class UILucencyType : int32_t { Lucency = 0, TransLecency = 1, Impenetrable = 2, Pentrate = 3 };
// Declared with the UI vocabulary; every text of the game is Chinese and nothing reads it.
enum class LanguageType : int32_t { Chinese = 0, English = 1, Traditional = 2 };

// A form's display settings: the form sets them in OnInit, before the manager first reads them.
struct UIType {
    bool IsClearReverseChange = false;  // showing the form first empties the back stack
    UIPositionType UI_PositionType = UIPositionType::Normal;
    UIShowType UI_ShowType = UIShowType::Normal;
    UILucencyType UI_LucencyType = UILucencyType::Lucency;  // not read by the manager
    // A screen over the whole field (the map, the weapon screen): the field's floating texts and
    // bars stay under it while it is open.
    bool bCoversField = false;
};

// The UI root's template row and its layer nodes.
struct UIConfig {
    static constexpr const char* CONFIG_UIPATH = "Canvas";
    static constexpr const char* NODE_SPECIAL = "Special";  // HUD objects: floating texts, bars
    static constexpr const char* NODE_NORMAL = "Normal";
    static constexpr const char* NODE_FIXED = "Fixed";
    static constexpr const char* NODE_POPUP = "PopUp";  // dialogs, tips and the mask panel
};

// Names looked up in the UIPrefab table.
struct UIName {
    static constexpr const char* UI_Canvas = "Canvas";
    static constexpr const char* UI_Camera = "Camera";
    static constexpr const char* UI_Prefab_RoleItem = "RoleItem";
    static constexpr const char* UI_Prefab_WeaponItem = "WeaponItem";
    static constexpr const char* UI_Prefab_MapItem = "MapItem";
    static constexpr const char* UI_CommonTip = "UICommonTip";
    static constexpr const char* UI_FloatText = "UIFloatText";
    static constexpr const char* UI_HpBar = "UIHpBar";
    static constexpr const char* UI_GuideMask = "GuideMask";
    static constexpr const char* UILoad_Logo = "Load_Logo";
    static constexpr const char* UIMain_Value = "Main_Value";
    static constexpr const char* UIMain_View = "Main_View";
    static constexpr const char* UIMain_Weapon = "Main_Weapon";
    static constexpr const char* UIMain_Map = "Main_Map";
    static constexpr const char* UIMain_Offline = "Main_Offline";
    static constexpr const char* UIMain_AdGold = "Main_AdGold";
    static constexpr const char* UIMain_AdStone = "Main_AdStone";
    static constexpr const char* UIMain_AdAirship = "Main_AdAirship";
    static constexpr const char* UIMain_AdAcc = "Main_AdAcc";
    static constexpr const char* UIMain_AdCommon = "Main_AdCommon";
    static constexpr const char* UIMain_Role = "Main_Role";
    static constexpr const char* UIMain_WeaponTag = "Main_WeaponTag";
    static constexpr const char* UIMain_RewardTip = "Main_RewardTip";
    static constexpr const char* UILevel_Main = "Level_Main";
    static constexpr const char* UILevel_Settlement = "Level_Settlement";
    static constexpr const char* UILevel_Pause = "Level_Pause";
    static constexpr const char* UILevel_Sweep = "Level_Sweep";
    static constexpr const char* UILevel_Acclerate = "Level_Acclerate";
    static constexpr const char* UIMain_Setting = "Main_Setting";
    static constexpr const char* UIMain_Stats = "Main_Stats";
};

}  // namespace game
