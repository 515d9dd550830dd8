#pragma once
// The catalogue of every message name on the bus. Code names messages through these constants;
// the strings are what travels on the bus (some differ from the constant's name, and stay so).

namespace game {

struct MessageType {
    // The language of the texts changed: labels that format their own text listen for it.
    static constexpr const char* TEXT_LANGUSGECHANGE = "text_language_change";
    static constexpr const char* Game_Start = "Game_Start";
    static constexpr const char* Main_Updata_GoldStone = "Main_Updata_GoldStone";
    static constexpr const char* Main_TimeCompose_Change = "Main_TimeCompose_Change";
    static constexpr const char* MainLevel_AccCount_Reset = "Main_AccCount_Reset";
    static constexpr const char* Main_Role_UnLock = "Main_Role_UnLock";
    static constexpr const char* Main_Role_Buy = "Main_Role_Buy";
    static constexpr const char* Main_Capture_Update = "Main_Capture_Updata";
    static constexpr const char* Main_Role_Show = "Main_Role_Show";
    static constexpr const char* Main_Airship_Start = "Main_Airship_Start";
    static constexpr const char* Main_Airship_Updata = "Main_Airship_Updata";
    static constexpr const char* Main_Airship_End = "Main_Airship_End";
    static constexpr const char* Main_Weapon_Select = "Main_Weapon_Select";
    static constexpr const char* Main_Weapon_Buy = "Main_Weapon_Buy";
    static constexpr const char* Main_Map_Sweep = "Main_Map_Sweep";
    static constexpr const char* Main_Battle = "Main_Battle";
    static constexpr const char* Effect_UI_Gold = "Effect_UI_Gold";
    static constexpr const char* Effect_UI_Stone = "Effect_UI_Stone";
    static constexpr const char* Level_Game_Start = "Level_Game_Start";
    static constexpr const char* Level_Mode_Forfward = "Level_Mode_Forfward";
    static constexpr const char* Level_Mode_Backoff = "Level_Mode_Backoff";
    static constexpr const char* Level_Acclerate_Start = "Level_Acclerate_Start";
    // Travels as "Level_Enemy_Death", so search for both spellings when tracing it.
    static constexpr const char* Level_Role_Death = "Level_Enemy_Death";
    static constexpr const char* Level_Update_Wave = "Level_Update_Wave";
    static constexpr const char* Level_Update_Captive = "Level_Update_Captive";
    static constexpr const char* Level_Settlement = "Level_Settlement";
    static constexpr const char* Level_ExitFight = "Level_ExitFight";
};

}  // namespace game
