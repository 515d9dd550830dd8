/*
 * Reads the game's design tables into typed records and remembers where each table came from and
 * what was wrong with it. Each load entry fills a CTBLLoader from its own kind of source and hands
 * it to RunLoader, which passes it to the table's own loader function and then collects the
 * problems. Such a function pairs column headers with record members; all but the system settings
 * file their rows under a key through AddKeyed, where the first row with a key wins. Init does
 * this once for the whole set of tables.
 */
#include "game/tables/CTBLInfo.h"

#include <type_traits>

#include "engine/core/Log.h"
#include "game/core/Singleton.h"
#include "game/tables/Constants.h"

namespace game {
namespace {
// A static inside a function is built at its first use, so the folder can be set during start-up
// before any CTBLInfo exists.
std::string& SpreadsheetFolderSlot() {
    static std::string folder;
    return folder;
}
}  // namespace

CTBLInfo& CTBLInfo::Instance() { return Singleton<CTBLInfo>::Instance(); }

// Call it before Init: the folder is looked at when a table is loaded, and tables already read are
// not read again.
void CTBLInfo::SetSpreadsheetFolder(std::string dir) { SpreadsheetFolderSlot() = std::move(dir); }

const std::string& CTBLInfo::SpreadsheetFolder() { return SpreadsheetFolderSlot(); }

void CTBLInfo::Init() {
    // A second call must not reload: most loaders add to what is there, so each key would be
    // reported as used again and the system settings would be doubled.
    if (m_bInited) return;
    using Self = CTBLInfo;
    // Turns a member function into the delegate Load expects. It captures this, which is fine
    // because RunLoader calls the delegate before returning and does not keep it.
    auto bind = [this](void (Self::*fn)(CTBLLoader&)) { return [this, fn](CTBLLoader& l) { (this->*fn)(l); }; };
    // A bad row does not stop the sequence: its problem is logged and kept in m_Problems, and the
    // next table still loads.
    Load(Constants::Config_WeaponInfo, bind(&Self::LoadWeaponInfo));
    Load(Constants::Config_NumLevelInfo, bind(&Self::LoadLevelValueInfo));
    Load(Constants::Config_RoleInfo, bind(&Self::LoadRoleInfo));
    Load(Constants::Config_SceneInfo, bind(&Self::LoadSceneLevelInfo));
    Load(Constants::Config_SystemInfo, bind(&Self::LoadSystemConfigInfo));
    Load(Constants::Config_Audio, bind(&Self::LoadAudioInfo));
    Load(Constants::UI_PrefabInfo, bind(&Self::LoadUIPrefabInfo));
    Load(Constants::UI_Icon, bind(&Self::LoadUIIconInfo));
    Load(Constants::Config_AreaInfo, bind(&Self::LoadAreaInfo));
    Load(Constants::Config_Text, bind(&Self::LoadTextInfo));
    m_bInited = true;
}

void CTBLInfo::Load(const std::string& szPath, const DelegateLoadTBL& dlg) {
    CTBLLoader loader;
    // With a folder set, a table is read from the workbook at CONFIG_DATA() + szPath + ".xlsx";
    // otherwise szPath itself names the text table.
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

// Takes the table's text directly; sourcePath names it for the loader and is also the key under
// which Source finds it.
void CTBLInfo::LoadTBLByContent(const std::string& szContent, const DelegateLoadTBL& dlg,
                                const std::string& sourcePath) {
    CTBLLoader loader;
    loader.LoadFromFileContent(szContent, sourcePath);
    RunLoader(loader, sourcePath, dlg);
}

// The delegate runs first because reading the rows is what adds problems such as repeated keys;
// collecting them earlier would miss these. Loading the same path again replaces its entry in
// m_Sources, while m_Problems keeps growing.
void CTBLInfo::RunLoader(CTBLLoader& loader, const std::string& path, const DelegateLoadTBL& dlg) {
    if (dlg) dlg(loader);
    m_Sources[path] = TableSource{loader.SourceName(), loader.Columns()};
    for (const TableProblem& p : loader.Problems()) {
        engine::Log::Error(p.ToString());
        m_Problems.push_back(p);
    }
}

// Null for a path that has not been loaded; the path must be spelled as it was given to the load
// call.
const CTBLInfo::TableSource* CTBLInfo::Source(const std::string& path) const {
    auto it = m_Sources.find(path);
    return it == m_Sources.end() ? nullptr : &it->second;
}

const std::string& CTBLInfo::GetLevelValueUnit(int level) const {
    // Static because the function returns a reference: a local string would be gone by the time
    // the caller read it.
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
        // Decided at compile time, since std::to_string has no overload for a string key and a
        // plain if would not compile.
        if constexpr (std::is_same_v<Key, std::string>)
            shown = key;
        else
            shown = std::to_string(key);
        loader.ReportProblem(keyColumn, "column \"" + std::string(keyColumn) + "\": key " + shown +
                                            " is used again (first on line " + std::to_string(firstLine) +
                                            "); this line is ignored");
    }
}

// The common path of the keyed tables: go to each row, read it through the column list and file it
// under the member that key points to. It does not clear the table first, so it expects an empty
// one. keyColumn is used only in the report of a repeated key and should be the header that fills
// that member.
template <class Key, class Record>
void CTBLInfo::LoadKeyed(CTBLLoader& l, KeyedTable<Key, Record>& table, const TableColumns<Record>& columns,
                         Key Record::*key, const char* keyColumn, const char* loadedLine) {
    for (int i = 0; i < l.GetLineCount(); ++i) {
        l.GotoLineByIndex(i);
        Record record = ReadTableRow(l, columns);
        // Copied out before the record is moved; a reference to a string key inside the record
        // would be left pointing at a moved-from string.
        Key k = record.*key;
        AddKeyed(l, table, k, std::move(record), keyColumn);
    }
    if (loadedLine) engine::Log::Info(loadedLine);
}

void CTBLInfo::LoadWeaponInfo(CTBLLoader& l) {
    using W = WeaponInfo;
    // Static, so the column list is built on the first load and reused after that.
    static const TableColumns<W> columns = {
        {"ID", &W::nId},         {"Name", &W::strName},   {"Name_en", &W::strNameEn, true},
        {"Model", &W::strModel}, {"Icon", &W::nIcon},     {"PriceType", &W::nPriceType},
        {"Price", &W::nPrice},   {"AddAtk", &W::fAddAtk}, {"AtkLevel", &W::nAtkLevel},
    };
    LoadKeyed(l, dicWeaponInfo, columns, &W::nId, "ID", "WeaponInfo 加载成功！！！");
}

void CTBLInfo::LoadLevelValueInfo(CTBLLoader& l) {
    using U = LevelValueInfo;
    static const TableColumns<U> columns = {{"Id", &U::nId}, {"Digit", &U::nDigit}, {"Name", &U::strName}};
    LoadKeyed(l, dicLevelValueInfo, columns, &U::nId, "Id", "LevelValueInfo 加载成功！！！");
}

void CTBLInfo::LoadRoleInfo(CTBLLoader& l) {
    using R = RoleInfo;
    // The key is the level, not a separate id, so there is one record per level and a second row
    // for the same level is dropped.
    static const TableColumns<R> columns = {
        {"Level", &R::nLevel},
        {"Name", &R::strName},
        {"Name_en", &R::strNameEn, true},
        {"Model", &R::strModel},
        {"Color", &R::nColor},
        {"Icon", &R::nIcon},
        {"ModelScale", &R::fModelScale},
        {"BattleScale", &R::fBattleScale},
        {"UIScale", &R::fUIScale},
        {"UIAngle", &R::fUIAngle},
        {"UIPopScale", &R::fUIPopScale},
        {"BaseGold", &R::fBaseGold},
        {"BaseGoldLevel", &R::nBaseGoldLevel},
        {"AddGold", &R::fAddGold},
        {"AddGoldLevel", &R::nAddGoldLevel},
        {"ComposeGold", &R::fComposeGold},
        {"ComposeGoldLevel", &R::nComposeGoldLevel},
        {"IdleGold", &R::fIdleGold},
        {"IdleGoldLevel", &R::nIdleGoldLevel},
        {"AdGold", &R::fAdGold},
        {"AdGoldLevel", &R::nAdGoldLevel},
        {"AddPersonLevel", &R::nAddPersonLevel},
        {"AirshipLevel", &R::nAirshipLevel},
        {"BuyPersonLevel", &R::nBuyPersonLevel},
        {"Hp", &R::fHp},
        {"HpLevel", &R::nHpLevel},
        {"Atk", &R::fAtk},
        {"AtkLevel", &R::nAtkLevel},
        {"AtkSpeed", &R::fAtkSpeed},
        {"Speed", &R::nSpeed},
    };
    LoadKeyed(l, dicRoleInfo, columns, &R::nLevel, "Level", "RoleInfo 加载成功！！！");
}

void CTBLInfo::LoadSceneLevelInfo(CTBLLoader& l) {
    using S = SceneLevelInfo;
    // AreaId and NextScene are stored as read. Init loads the area table later, and the next scene
    // may stand further down this one, so neither can be looked up while the rows are being read.
    static const TableColumns<S> columns = {
        {"Id", &S::nId},
        {"AreaId", &S::nAreaId},
        {"MonsterLevel", &S::nMonsterLevel},
        {"AreaName", &S::strAreaName},
        {"AreaIcon", &S::nAreaIcon},
        {"SceneName", &S::strSceneName},
        {"SceneName_en", &S::strSceneNameEn, true},
        {"SceneRes", &S::strSceneRes},
        {"WaveNum", &S::nWaveNum},
        {"MonsterNum", &S::nMonsterNum},
        {"MonsterGroup", &S::strMonsterGroup},
        {"PersonNum", &S::nPersonNum},
        {"NextScene", &S::nNextScene},
        {"StoneNum", &S::nStoneNum},
        {"AdAccStone", &S::nAdAccStone},
        {"AdStone", &S::nAdStone},
        {"DesignRole", &S::nDesignRole},
        {"DesignWeapon", &S::nDesignWeapon},
    };
    LoadKeyed(l, dicSceneLevelInfo, columns, &S::nId, "Id", "SceneLevelInfo 加载成功！！！");
}

void CTBLInfo::LoadSystemConfigInfo(CTBLLoader& l) {
    using C = SystemConfigInfo;
    static const TableColumns<C> columns = {
        {"State", &C::em_State}, {"Module", &C::strModule}, {"Name", &C::strName},   {"Content", &C::strContent},
        {"Tip", &C::strTip},     {"Type", &C::strType},     {"Value", &C::strValue}, {"Value_en", &C::strValueEn, true},
    };
    // These rows have no key: they go into a list in file order, repeats included, and each is
    // stamped with its line here because AddKeyed is not involved.
    for (int i = 0; i < l.GetLineCount(); ++i) {
        l.GotoLineByIndex(i);
        SystemConfigInfo c = ReadTableRow(l, columns);
        c.nLine = l.CurrentFileLine();
        listSystemConfig.push_back(std::move(c));
    }
    engine::Log::Info("SystemConfigInfo 加载成功！！！");
}

void CTBLInfo::LoadAudioInfo(CTBLLoader& l) {
    using A = AudioInfo;
    static const TableColumns<A> columns = {
        {"Id", &A::nId},       {"Loop", &A::bLoop},         {"Volume", &A::fVolume},
        {"Blend", &A::fBlend}, {"MinRange", &A::fMinRange}, {"MaxRange", &A::fMaxRange},
        {"Res", &A::strRes},
    };
    LoadKeyed(l, dicAudioInfo, columns, &A::nId, "Id", "AudioInfo 加载成功！！！");
}

void CTBLInfo::LoadUIPrefabInfo(CTBLLoader& l) {
    using U = UIPrefabInfo;
    // Keyed by text, which is the case that needs the key copied in LoadKeyed and shown without
    // conversion in AddKeyed.
    static const TableColumns<U> columns = {{"Name", &U::strName}, {"Path", &U::strPath}};
    LoadKeyed(l, dicUIPrefabInfo, columns, &U::strName, "Name", "UIPrefabInfo 加载成功！！！");
}

void CTBLInfo::LoadUIIconInfo(CTBLLoader& l) {
    using U = UIIconInfo;
    // The "Name" column fills the id here, so a repeated icon is reported under "Name" although
    // the member is nId.
    static const TableColumns<U> columns = {{"Name", &U::nId}, {"Path", &U::strPath}};
    LoadKeyed(l, dicUIIconInfo, columns, &U::nId, "Name", "UIIconInfo 加载成功！！！");
}

void CTBLInfo::LoadAreaInfo(CTBLLoader& l) {
    using A = AreaInfo;
    static const TableColumns<A> columns = {
        {"Id", &A::nId},
        {"AreaNum", &A::strAreaNum},
        {"AreaNum_en", &A::strAreaNumEn, true},
        {"AreaName", &A::strAreaName},
        {"AreaName_en", &A::strAreaNameEn, true},
        {"LandId", &A::nLandId},
        {"LandItem", &A::strLandItem},
        {"SceneNum", &A::nSceneNum},
        {"SceneRes", &A::strSceneRes},
        {"SceneMusic", &A::strSceneMusic},
    };
    // The null last argument means that no line is logged when this table has loaded.
    LoadKeyed(l, dicAreaInfo, columns, &A::nId, "Id", nullptr);
}

void CTBLInfo::LoadTextInfo(CTBLLoader& l) {
    using T = TextInfo;
    static const TableColumns<T> columns = {{"Key", &T::strKey}, {"zh", &T::strZh}, {"en", &T::strEn}};
    // A cell cannot hold a line break, so the table writes one as \n.
    auto breaks = [](std::string& text) {
        // Two characters become one, and the search resumes just after the new break: in a\nb\nc
        // the first is replaced at index 1 and the search goes on from index 2.
        for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
            text.replace(at, 2, "\n");
    };
    dicTextInfo.Clear();  // read again in full, never doubled (the texts may load before Init)
    // Runs its own loop instead of LoadKeyed because both texts must have their breaks put in
    // before the row is stored.
    for (int i = 0; i < l.GetLineCount(); ++i) {
        l.GotoLineByIndex(i);
        TextInfo row = ReadTableRow(l, columns);
        breaks(row.strZh);
        breaks(row.strEn);
        // A copy, since row is moved away in the same call that still needs the key.
        std::string key = row.strKey;
        AddKeyed(l, dicTextInfo, key, std::move(row), "Key");
    }
}

}  // namespace game
