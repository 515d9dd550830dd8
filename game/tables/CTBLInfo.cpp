#include "game/tables/CTBLInfo.h"

#include <type_traits>

#include "engine/core/Log.h"
#include "game/core/Singleton.h"
#include "game/tables/Constants.h"

namespace game {
namespace {
std::string& SpreadsheetFolderSlot() {
    static std::string folder;
    return folder;
}
}  // namespace

CTBLInfo& CTBLInfo::Instance() { return Singleton<CTBLInfo>::Instance(); }

void CTBLInfo::SetSpreadsheetFolder(std::string dir) { SpreadsheetFolderSlot() = std::move(dir); }

const std::string& CTBLInfo::SpreadsheetFolder() { return SpreadsheetFolderSlot(); }

void CTBLInfo::Init() {
    if (m_bInited) return;
    using Self = CTBLInfo;
    auto bind = [this](void (Self::*fn)(CTBLLoader&)) { return [this, fn](CTBLLoader& l) { (this->*fn)(l); }; };
    Load(Constants::Config_WeaponInfo, bind(&Self::LoadWeaponInfo));
    Load(Constants::Config_NumLevelInfo, bind(&Self::LoadLevelValueInfo));
    Load(Constants::Config_RoleInfo, bind(&Self::LoadRoleInfo));
    Load(Constants::Config_SceneInfo, bind(&Self::LoadSceneLevelInfo));
    Load(Constants::Config_SystemInfo, bind(&Self::LoadSystemConfigInfo));
    Load(Constants::Config_Audio, bind(&Self::LoadAudioInfo));
    Load(Constants::UI_PrefabInfo, bind(&Self::LoadUIPrefabInfo));
    Load(Constants::UI_Icon, bind(&Self::LoadUIIconInfo));
    Load(Constants::Config_AreaInfo, bind(&Self::LoadAreaInfo));
    m_bInited = true;
}

void CTBLInfo::Load(const std::string& szPath, const DelegateLoadTBL& dlg) {
    CTBLLoader loader;
    if (!SpreadsheetFolder().empty())
        loader.LoadExcelFromFile(Constants::CONFIG_DATA() + szPath + ".xlsx");
    else
        loader.LoadTxtFromFile(szPath);
    // Kept under the resource path whatever the source, so the content check finds the columns.
    RunLoader(loader, szPath, dlg);
}

void CTBLInfo::LoadExcel(const std::string& szPath, const DelegateLoadTBL& dlg) {
    CTBLLoader loader;
    loader.LoadExcelFromFile(szPath);
    RunLoader(loader, szPath, dlg);
}

void CTBLInfo::LoadTBL(const std::string& szPath, const DelegateLoadTBL& dlg) {
    CTBLLoader loader;
    loader.LoadTxtFromFile(szPath);
    RunLoader(loader, szPath, dlg);
}

void CTBLInfo::LoadTBLAbsolutePath(const std::string& szPath, const DelegateLoadTBL& dlg) {
    CTBLLoader loader;
    loader.LoadTxtFromFileabAolutePath(szPath);
    RunLoader(loader, szPath, dlg);
}

void CTBLInfo::LoadTBLByContent(const std::string& szContent, const DelegateLoadTBL& dlg,
                                const std::string& sourcePath) {
    CTBLLoader loader;
    loader.LoadFromFileContent(szContent, sourcePath);
    RunLoader(loader, sourcePath, dlg);
}

void CTBLInfo::RunLoader(CTBLLoader& loader, const std::string& path, const DelegateLoadTBL& dlg) {
    if (dlg) dlg(loader);
    m_Sources[path] = TableSource{loader.SourceName(), loader.Columns()};
    for (const TableProblem& p : loader.Problems()) {
        engine::Log::Error(p.ToString());
        m_Problems.push_back(p);
    }
}

const CTBLInfo::TableSource* CTBLInfo::Source(const std::string& path) const {
    auto it = m_Sources.find(path);
    return it == m_Sources.end() ? nullptr : &it->second;
}

const std::string& CTBLInfo::GetLevelValueUnit(int level) const {
    static const std::string none;
    if (const LevelValueInfo* info = GetLevelValueInfo(level)) return info->strName;
    engine::Log::Error("the number unit table has no unit level " + std::to_string(level));
    return none;
}

template <class Key, class Record>
void CTBLInfo::AddKeyed(CTBLLoader& loader, KeyedTable<Key, Record>& table, const Key& key, Record record,
                        const char* keyColumn) {
    record.nLine = loader.CurrentFileLine();
    int firstLine = 0;
    if (const Record* previous = table.Find(key)) firstLine = previous->nLine;
    if (!table.Add(key, std::move(record))) {
        std::string shown;
        if constexpr (std::is_same_v<Key, std::string>)
            shown = key;
        else
            shown = std::to_string(key);
        loader.ReportProblem(keyColumn, "column \"" + std::string(keyColumn) + "\": key " + shown +
                                            " is used again (first on line " + std::to_string(firstLine) +
                                            "); this line is ignored");
    }
}

void CTBLInfo::LoadWeaponInfo(CTBLLoader& l) {
    for (int i = 0; i < l.GetLineCount(); ++i) {
        l.GotoLineByIndex(i);
        WeaponInfo w;
        w.nId = l.GetIntByName("ID");
        w.strName = l.GetStringByName("Name");
        w.strModel = l.GetStringByName("Model");
        w.nIcon = l.GetIntByName("Icon");
        w.nPriceType = l.GetIntByName("PriceType");
        w.nPrice = l.GetIntByName("Price");
        w.fAddAtk = l.GetFloatByName("AddAtk");
        w.nAtkLevel = l.GetIntByName("AtkLevel");
        AddKeyed(l, dicWeaponInfo, w.nId, std::move(w), "ID");
    }
    engine::Log::Info("WeaponInfo 加载成功！！！");
}

void CTBLInfo::LoadLevelValueInfo(CTBLLoader& l) {
    for (int i = 0; i < l.GetLineCount(); ++i) {
        l.GotoLineByIndex(i);
        LevelValueInfo u;
        u.nId = l.GetIntByName("Id");
        u.nDigit = l.GetIntByName("Digit");
        u.strName = l.GetStringByName("Name");
        AddKeyed(l, dicLevelValueInfo, u.nId, std::move(u), "Id");
    }
    engine::Log::Info("LevelValueInfo 加载成功！！！");
}

void CTBLInfo::LoadRoleInfo(CTBLLoader& l) {
    for (int i = 0; i < l.GetLineCount(); ++i) {
        l.GotoLineByIndex(i);
        RoleInfo r;
        r.nLevel = l.GetIntByName("Level");
        r.strName = l.GetStringByName("Name");
        r.strModel = l.GetStringByName("Model");
        r.nColor = l.GetIntByName("Color");
        r.nIcon = l.GetIntByName("Icon");
        r.fModelScale = l.GetFloatByName("ModelScale");
        r.fBattleScale = l.GetFloatByName("BattleScale");
        r.fUIScale = l.GetFloatByName("UIScale");
        r.fUIAngle = l.GetFloatByName("UIAngle");
        r.fUIPopScale = l.GetFloatByName("UIPopScale");
        r.fBaseGold = l.GetFloatByName("BaseGold");
        r.nBaseGoldLevel = l.GetIntByName("BaseGoldLevel");
        r.fAddGold = l.GetFloatByName("AddGold");
        r.nAddGoldLevel = l.GetIntByName("AddGoldLevel");
        r.fComposeGold = l.GetFloatByName("ComposeGold");
        r.nComposeGoldLevel = l.GetIntByName("ComposeGoldLevel");
        r.fIdleGold = l.GetFloatByName("IdleGold");
        r.nIdleGoldLevel = l.GetIntByName("IdleGoldLevel");
        r.fAdGold = l.GetFloatByName("AdGold");
        r.nAdGoldLevel = l.GetIntByName("AdGoldLevel");
        r.nAddPersonLevel = l.GetIntByName("AddPersonLevel");
        r.nAirshipLevel = l.GetIntByName("AirshipLevel");
        r.nBuyPersonLevel = l.GetIntByName("BuyPersonLevel");
        r.fHp = l.GetFloatByName("Hp");
        r.nHpLevel = l.GetIntByName("HpLevel");
        r.fAtk = l.GetFloatByName("Atk");
        r.nAtkLevel = l.GetIntByName("AtkLevel");
        r.fAtkSpeed = l.GetFloatByName("AtkSpeed");
        r.nSpeed = l.GetFloatByName("Speed");
        AddKeyed(l, dicRoleInfo, r.nLevel, std::move(r), "Level");
    }
    engine::Log::Info("RoleInfo 加载成功！！！");
}

void CTBLInfo::LoadSceneLevelInfo(CTBLLoader& l) {
    for (int i = 0; i < l.GetLineCount(); ++i) {
        l.GotoLineByIndex(i);
        SceneLevelInfo s;
        s.nId = l.GetIntByName("Id");
        s.nAreaId = l.GetIntByName("AreaId");
        s.nMonsterLevel = l.GetIntByName("MonsterLevel");
        s.strAreaName = l.GetStringByName("AreaName");
        s.nAreaIcon = l.GetIntByName("AreaIcon");
        s.strSceneName = l.GetStringByName("SceneName");
        s.strSceneRes = l.GetStringByName("SceneRes");
        s.nWaveNum = l.GetIntByName("WaveNum");
        s.nMonsterNum = l.GetIntByName("MonsterNum");
        s.strMonsterGroup = l.GetStringByName("MonsterGroup");
        s.nPersonNum = l.GetIntByName("PersonNum");
        s.nNextScene = l.GetIntByName("NextScene");
        s.nStoneNum = l.GetIntByName("StoneNum");
        s.nAdAccStone = l.GetIntByName("AdAccStone");
        s.nAdStone = l.GetIntByName("AdStone");
        AddKeyed(l, dicSceneLevelInfo, s.nId, std::move(s), "Id");
    }
    engine::Log::Info("SceneLevelInfo 加载成功！！！");
}

void CTBLInfo::LoadSystemConfigInfo(CTBLLoader& l) {
    for (int i = 0; i < l.GetLineCount(); ++i) {
        l.GotoLineByIndex(i);
        SystemConfigInfo c;
        c.em_State = l.GetStringByName("State");
        c.strModule = l.GetStringByName("Module");
        c.strName = l.GetStringByName("Name");
        c.strContent = l.GetStringByName("Content");
        c.strTip = l.GetStringByName("Tip");
        c.strType = l.GetStringByName("Type");
        c.strValue = l.GetStringByName("Value");
        c.nLine = l.CurrentFileLine();
        listSystemConfig.push_back(std::move(c));
    }
    engine::Log::Info("SystemConfigInfo 加载成功！！！");
}

void CTBLInfo::LoadAudioInfo(CTBLLoader& l) {
    for (int i = 0; i < l.GetLineCount(); ++i) {
        l.GotoLineByIndex(i);
        AudioInfo a;
        a.nId = l.GetIntByName("Id");
        a.bLoop = l.GetIntByName("Loop") == 1;
        a.fVolume = l.GetFloatByName("Volume");
        a.fBlend = l.GetFloatByName("Blend");
        a.fMinRange = l.GetFloatByName("MinRange");
        a.fMaxRange = l.GetFloatByName("MaxRange");
        a.strRes = l.GetStringByName("Res");
        AddKeyed(l, dicAudioInfo, a.nId, std::move(a), "Id");
    }
    engine::Log::Info("AudioInfo 加载成功！！！");
}

void CTBLInfo::LoadUIPrefabInfo(CTBLLoader& l) {
    for (int i = 0; i < l.GetLineCount(); ++i) {
        l.GotoLineByIndex(i);
        UIPrefabInfo u;
        u.strName = l.GetStringByName("Name");
        u.strPath = l.GetStringByName("Path");
        std::string key = u.strName;
        AddKeyed(l, dicUIPrefabInfo, key, std::move(u), "Name");
    }
    engine::Log::Info("UIPrefabInfo 加载成功！！！");
}

void CTBLInfo::LoadUIIconInfo(CTBLLoader& l) {
    for (int i = 0; i < l.GetLineCount(); ++i) {
        l.GotoLineByIndex(i);
        UIIconInfo u;
        u.nId = l.GetIntByName("Name");
        u.strPath = l.GetStringByName("Path");
        AddKeyed(l, dicUIIconInfo, u.nId, std::move(u), "Name");
    }
    engine::Log::Info("UIIconInfo 加载成功！！！");
}

void CTBLInfo::LoadAreaInfo(CTBLLoader& l) {
    for (int i = 0; i < l.GetLineCount(); ++i) {
        l.GotoLineByIndex(i);
        AreaInfo a;
        a.nId = l.GetIntByName("Id");
        a.strAreaNum = l.GetStringByName("AreaNum");
        a.strAreaName = l.GetStringByName("AreaName");
        a.nLandId = l.GetIntByName("LandId");
        a.strLandItem = l.GetStringByName("LandItem");
        a.nSceneNum = l.GetIntByName("SceneNum");
        a.strSceneRes = l.GetStringByName("SceneRes");
        a.strSceneMusic = l.GetStringByName("SceneMusic");
        AddKeyed(l, dicAreaInfo, a.nId, std::move(a), "Id");
    }
}

}  // namespace game
