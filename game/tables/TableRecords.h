#pragma once
// The typed rows of the design tables, read-only after start-up. CTBLInfo builds them (see
// CTBLInfo.cpp for the column each field comes from); every subsystem reads them. `nLine` is the
// row's line in its table file, kept for error messages only.
#include <string>

namespace game {

struct WeaponInfo {
    int nId = 0;            // weapon id, also its level; saved in the player record
    std::string strName;    // display name
    std::string strNameEn;  // its English
    std::string strModel;   // model template path
    int nIcon = 0;          // sprite number in the weapon icon atlas
    int nPriceType = 0;     // 1: bought with stone; otherwise unlocked by adverts
    int nPrice = 0;         // stone price, or number of adverts
    float fAddAtk = 0;      // attack bonus mantissa
    int nAtkLevel = 0;      // unit level of fAddAtk
    int nLine = 0;
};

struct LevelValueInfo {
    int nId = 0;          // unit level: 10000^(nId-1)
    int nDigit = 0;       // decimal digits of the unit (not used in computations)
    std::string strName;  // suffix shown after a number
    int nLine = 0;
};

struct RoleInfo {
    int nLevel = 0;
    std::string strName;
    std::string strNameEn;  // the name's English
    std::string strModel;   // model template path
    int nColor = 0;         // quality frame sprite number
    int nIcon = 0;          // not used
    float fModelScale = 0;
    float fBattleScale = 0;
    float fUIScale = 0;
    float fUIAngle = 0;
    float fUIPopScale = 0;
    float fBaseGold = 0;
    int nBaseGoldLevel = 0;
    float fAddGold = 0;
    int nAddGoldLevel = 0;
    float fComposeGold = 0;
    int nComposeGoldLevel = 0;
    float fIdleGold = 0;
    int nIdleGoldLevel = 0;
    float fAdGold = 0;
    int nAdGoldLevel = 0;
    int nAddPersonLevel = 0;  // level of the automatic drops while this is the highest level
    int nAirshipLevel = 0;    // level of the airship's drops while this is the highest level
    int nBuyPersonLevel = 0;  // highest level needed before this role can be bought
    float fHp = 0;
    int nHpLevel = 0;
    float fAtk = 0;
    int nAtkLevel = 0;
    float fAtkSpeed = 0;
    float nSpeed = 0;  // movement speed (a float despite its name)
    int nLine = 0;
};

struct SceneLevelInfo {
    int nId = 0;  // area id * 100 + point on the area page
    int nAreaId = 0;
    int nMonsterLevel = 0;  // role level of the enemies and of the captives paid
    std::string strAreaName;
    int nAreaIcon = 0;
    std::string strSceneName;    // level name shown to the player
    std::string strSceneNameEn;  // its English
    std::string strSceneRes;     // template of one battle map segment
    int nWaveNum = 0;
    int nMonsterNum = 0;          // captives paid by a sweep
    std::string strMonsterGroup;  // enemy groups: waves split by ";", enemies by "|", "type,x,z"
    int nPersonNum = 0;           // partners beside the hero
    int nNextScene = 0;           // level unlocked by a victory; 0 for none
    int nStoneNum = 0;
    int nAdAccStone = 0;
    int nAdStone = 0;
    // The balance design: the role level and the weapon (owning every weapon up to it) the
    // level is meant to be won with; 0 when the row names none. Checked by --check-content.
    int nDesignRole = 0;
    int nDesignWeapon = 0;
    int nLine = 0;
};

struct SystemConfigInfo {
    std::string em_State;  // setting name
    std::string strModule;
    std::string strName;
    std::string strContent;
    std::string strTip;
    std::string strType;
    std::string strValue;
    std::string strValueEn;  // the English of a text setting (tips and offer texts)
    int nLine = 0;
};

struct AudioInfo {
    int nId = 0;
    bool bLoop = false;  // only a cell of exactly 1 loops
    float fVolume = 0;
    float fBlend = 0;
    float fMinRange = 0;
    float fMaxRange = 0;
    std::string strRes;  // clip path
    int nLine = 0;
};

struct UIPrefabInfo {
    std::string strName;  // form or item name
    std::string strPath;  // template path
    int nLine = 0;
};

struct UIIconInfo {
    int nId = 0;
    std::string strPath;
    int nLine = 0;
};

struct AreaInfo {
    int nId = 0;                // page on the world map: nId % 1000 - 1
    std::string strAreaNum;     // area number label
    std::string strAreaNumEn;   // its English
    std::string strAreaName;    // area name
    std::string strAreaNameEn;  // its English
    int nLandId = 0;
    std::string strLandItem;  // UIPrefab row of the area's map page
    int nSceneNum = 0;
    std::string strSceneRes;
    std::string strSceneMusic;
    int nLine = 0;
};

// One player-facing text: its key and its words in each language (Config/System/Text.txt).
struct TextInfo {
    std::string strKey;
    std::string strZh;  // Chinese, the game's first language
    std::string strEn;  // English
    int nLine = 0;
};

}  // namespace game
