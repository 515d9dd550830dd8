#pragma once
// The catalogue of design data: loads every design table once at start-up into typed records and
// answers look-ups by id or name for the rest of the run (a missing key gives null). Reached
// through Instance(); tests reset it with SingletonRegistry::ResetAll(). Every fault met while
// loading is kept in Problems() for the content check and the start-up report.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/tables/CTBLLoader.h"
#include "game/tables/KeyedTable.h"
#include "game/tables/TableColumns.h"
#include "game/tables/TableProblem.h"
#include "game/tables/TableRecords.h"

namespace game {

class CTBLInfo {
public:
    using WeaponInfo = game::WeaponInfo;
    using LevelValueInfo = game::LevelValueInfo;
    using RoleInfo = game::RoleInfo;
    using AreaInfo = game::AreaInfo;
    using SceneLevelInfo = game::SceneLevelInfo;
    using SystemConfigInfo = game::SystemConfigInfo;
    using AudioInfo = game::AudioInfo;
    using UIPrefabInfo = game::UIPrefabInfo;
    using UIIconInfo = game::UIIconInfo;
    using TextInfo = game::TextInfo;
    // A record loader: walks a loaded table and builds its records.
    using DelegateLoadTBL = std::function<void(CTBLLoader&)>;

    // Where a loaded table came from and its header, for messages that name a column.
    struct TableSource {
        std::string file;
        std::map<std::string, int> columns;  // column name -> zero-based cell index
    };

    static CTBLInfo& Instance();

    // Read the tables from spreadsheets DIR/<path>.xlsx instead of the text assets (desktop
    // development: --tables-from DIR). An empty folder goes back to the text assets.
    static void SetSpreadsheetFolder(std::string dir);
    static const std::string& SpreadsheetFolder();

    // Loads every table, once: Weapon, NumLevel, Role, Scene, System, Audio, UIPrefab, UIIcon, Area,
    // then the player-facing texts (Text).
    void Init();
    bool IsInited() const { return m_bInited; }

    // Loads one table from the chosen source and hands it to `dlg` (which may be empty).
    void Load(const std::string& szPath, const DelegateLoadTBL& dlg);
    void LoadExcel(const std::string& szPath, const DelegateLoadTBL& dlg);
    void LoadTBL(const std::string& szPath, const DelegateLoadTBL& dlg);
    void LoadTBLAbsolutePath(const std::string& szPath, const DelegateLoadTBL& dlg);
    // `sourcePath` names the text in problems and stands for its table path (tests, tools).
    void LoadTBLByContent(const std::string& szContent, const DelegateLoadTBL& dlg,
                          const std::string& sourcePath = "(text)");

    // The record loaders, one per table.
    void LoadWeaponInfo(CTBLLoader& loader);
    void LoadLevelValueInfo(CTBLLoader& loader);
    void LoadRoleInfo(CTBLLoader& loader);
    void LoadSceneLevelInfo(CTBLLoader& loader);
    void LoadSystemConfigInfo(CTBLLoader& loader);
    void LoadAudioInfo(CTBLLoader& loader);
    void LoadUIPrefabInfo(CTBLLoader& loader);
    void LoadUIIconInfo(CTBLLoader& loader);
    void LoadAreaInfo(CTBLLoader& loader);
    void LoadTextInfo(CTBLLoader& loader);

    // Look-ups: null when the key is absent.
    const WeaponInfo* GetWeaponInfo(int id) const { return dicWeaponInfo.Find(id); }
    const std::vector<WeaponInfo>& GetListWeaponInfo() const { return dicWeaponInfo.Rows(); }
    const LevelValueInfo* GetLevelValueInfo(int level) const { return dicLevelValueInfo.Find(level); }
    // The unit suffix of a level; empty (and an error line) when the table has no such level.
    const std::string& GetLevelValueUnit(int level) const;
    const RoleInfo* GetRoleInfo(int level) const { return dicRoleInfo.Find(level); }
    const AreaInfo* GetAreaInfo(int id) const { return dicAreaInfo.Find(id); }
    const SceneLevelInfo* GetSceneLevelInfo(int id) const { return dicSceneLevelInfo.Find(id); }
    const AudioInfo* GetAudioInfoById(int id) const { return dicAudioInfo.Find(id); }
    const UIPrefabInfo* GetUIPrefabInfo(const std::string& name) const { return dicUIPrefabInfo.Find(name); }
    const UIIconInfo* GetUIIconInfo(int id) const { return dicUIIconInfo.Find(id); }
    const TextInfo* GetTextInfo(const std::string& key) const { return dicTextInfo.Find(key); }

    // Whole tables in table order (screens enumerate weapons and areas; the content check all).
    const KeyedTable<int, WeaponInfo>& Weapons() const { return dicWeaponInfo; }
    const KeyedTable<int, LevelValueInfo>& Units() const { return dicLevelValueInfo; }
    const KeyedTable<int, RoleInfo>& Roles() const { return dicRoleInfo; }
    const KeyedTable<int, AreaInfo>& Areas() const { return dicAreaInfo; }
    const KeyedTable<int, SceneLevelInfo>& Levels() const { return dicSceneLevelInfo; }
    const std::vector<SystemConfigInfo>& SystemConfigs() const { return listSystemConfig; }
    const KeyedTable<int, AudioInfo>& Audios() const { return dicAudioInfo; }
    const KeyedTable<std::string, UIPrefabInfo>& UIPrefabs() const { return dicUIPrefabInfo; }
    const KeyedTable<int, UIIconInfo>& UIIcons() const { return dicUIIconInfo; }
    const KeyedTable<std::string, TextInfo>& Texts() const { return dicTextInfo; }

    // Every fault met while loading, in load order.
    const std::vector<TableProblem>& Problems() const { return m_Problems; }
    // The source of a table by its resource path; null before it was loaded.
    const TableSource* Source(const std::string& path) const;

private:
    void RunLoader(CTBLLoader& loader, const std::string& path, const DelegateLoadTBL& dlg);
    template <class Key, class Record>
    void AddKeyed(CTBLLoader& loader, KeyedTable<Key, Record>& table, const Key& key, Record record,
                  const char* keyColumn);
    // Reads every row of a keyed table by its columns; logs `loadedLine` when not null.
    template <class Key, class Record>
    void LoadKeyed(CTBLLoader& loader, KeyedTable<Key, Record>& table, const TableColumns<Record>& columns,
                   Key Record::*key, const char* keyColumn, const char* loadedLine);

    bool m_bInited = false;
    KeyedTable<int, WeaponInfo> dicWeaponInfo;  // also the weapon list, in table order
    KeyedTable<int, LevelValueInfo> dicLevelValueInfo;
    KeyedTable<int, RoleInfo> dicRoleInfo;
    KeyedTable<int, AreaInfo> dicAreaInfo;
    KeyedTable<int, SceneLevelInfo> dicSceneLevelInfo;
    std::vector<SystemConfigInfo> listSystemConfig;
    KeyedTable<int, AudioInfo> dicAudioInfo;
    KeyedTable<std::string, UIPrefabInfo> dicUIPrefabInfo;
    KeyedTable<int, UIIconInfo> dicUIIconInfo;
    KeyedTable<std::string, TextInfo> dicTextInfo;

    std::vector<TableProblem> m_Problems;
    std::map<std::string, TableSource> m_Sources;
};

}  // namespace game
