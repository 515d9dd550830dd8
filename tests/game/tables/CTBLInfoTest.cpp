#include "game/tables/CTBLInfo.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "game/core/Singleton.h"
#include "game/tables/Constants.h"
#include "tests/game/tables/XlsxFixture.h"

namespace game {
namespace {

class CTBLInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        SingletonRegistry::ResetAll();
    }
    void TearDown() override {
        CTBLInfo::SetSpreadsheetFolder("");
        SingletonRegistry::ResetAll();
        engine::Log::SetEcho(true);
    }
    CTBLInfo& T() { return CTBLInfo::Instance(); }
    // Runs one loader on a text without going through Init(): fn is a pointer to a CTBLInfo member
    // function, called on the singleton with the loader made from the text.
    template <class Fn>
    void Load(const std::string& text, Fn fn) {
        T().LoadTBLByContent(text, [this, fn](CTBLLoader& l) { (T().*fn)(l); });
    }
};

TEST_F(CTBLInfoTest, InitTwiceLoadsEachTableOnce) {
    T().Init();
    size_t roles = T().Roles().Size();
    size_t problems = T().Problems().size();
    ASSERT_GT(roles, 0u);
    T().Init();
    EXPECT_EQ(T().Roles().Size(), roles);
    // Loading again could show up as more rows or as reports of repeated keys, so both counts are
    // compared.
    EXPECT_EQ(T().Problems().size(), problems);
    EXPECT_TRUE(T().IsInited());
}

TEST_F(CTBLInfoTest, WeaponsKeepTableOrderAndAreFoundById) {
    // The ids are deliberately out of order: position 2 holds id 2 and position 0 holds id 3, so a
    // lookup that used the position would be caught.
    Load("w\nt\nID\tName\n3\tc\n1\ta\n2\tb\n", &CTBLInfo::LoadWeaponInfo);
    ASSERT_EQ(T().GetListWeaponInfo().size(), 3u);
    EXPECT_EQ(T().GetListWeaponInfo()[0].nId, 3);
    EXPECT_EQ(T().GetListWeaponInfo()[2].nId, 2);
    ASSERT_NE(T().GetWeaponInfo(2), nullptr);
    EXPECT_EQ(T().GetWeaponInfo(2)->strName, "b");
    EXPECT_EQ(T().GetWeaponInfo(4), nullptr);
}

TEST_F(CTBLInfoTest, AudioLoopsOnlyOnOne) {
    // The row with 2 tells a test for exactly 1 apart from a test for any value that is not zero.
    Load("a\nt\nId\tLoop\n1\t1\n2\t2\n3\t0\n", &CTBLInfo::LoadAudioInfo);
    EXPECT_TRUE(T().GetAudioInfoById(1)->bLoop);
    EXPECT_FALSE(T().GetAudioInfoById(2)->bLoop);
    EXPECT_FALSE(T().GetAudioInfoById(3)->bLoop);
}

TEST_F(CTBLInfoTest, MissingColumnsReadAsDefaultsAndAbsentKeysAsNull) {
    // There is no speed column, so nSpeed reads as 0. The area and prefab tables are not loaded at
    // all, and their lookups give null just as a missing level does.
    Load("r\nt\nLevel\tName\tAtk\n1\tA\t2.5\n2\tB\t3\n", &CTBLInfo::LoadRoleInfo);
    ASSERT_NE(T().GetRoleInfo(1), nullptr);
    EXPECT_EQ(T().GetRoleInfo(1)->nSpeed, 0.0f);
    EXPECT_FLOAT_EQ(T().GetRoleInfo(1)->fAtk, 2.5f);
    EXPECT_EQ(T().GetRoleInfo(3), nullptr);
    EXPECT_EQ(T().GetAreaInfo(1001), nullptr);
    EXPECT_EQ(T().GetUIPrefabInfo("Main_View"), nullptr);
}

TEST_F(CTBLInfoTest, ADuplicateKeyKeepsTheFirstRowAndIsReported) {
    Load("u\nt\nName\tPath\nMain_View\tUI/A\nMain_View\tUI/B\n", &CTBLInfo::LoadUIPrefabInfo);
    EXPECT_EQ(T().UIPrefabs().Size(), 1u);
    EXPECT_EQ(T().GetUIPrefabInfo("Main_View")->strPath, "UI/A");
    bool reported = false;
    for (const TableProblem& p : T().Problems())
        reported = reported || (p.line == 5 && p.message.find("is used again (first on line 4)") != std::string::npos);
    EXPECT_TRUE(reported);
}

TEST_F(CTBLInfoTest, UnitNamesByLevel) {
    Load("n\nt\nId\tDigit\tName\n1\t1\t\n2\t5\t万\n", &CTBLInfo::LoadLevelValueInfo);
    EXPECT_EQ(T().GetLevelValueUnit(1), "");
    EXPECT_EQ(T().GetLevelValueUnit(2), "万");
    // A level without a row gives the same result as level 1, whose name cell is blank, so a
    // caller cannot tell the two apart by the returned text.
    EXPECT_EQ(T().GetLevelValueUnit(9), "");  // logged: the table must hold every level shown
}

TEST_F(CTBLInfoTest, ASpreadsheetFolderReplacesTheTextAssets) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("hc_sheets_" + std::to_string(::getpid()));
    fs::create_directories(dir / "Config/System");
    // The sheet follows the layout of the text tables: two leading rows, the header, then the
    // data. The process id in the folder name keeps parallel runs apart.
    test::WriteSheet((dir / "Config/System/Weapon.xlsx").string(),
                     {{"weapons"}, {"types"}, {"ID", "Name", "Model"}, {"1", "长剑", "Model/Weapon/Weapon_1"}});
    CTBLInfo::SetSpreadsheetFolder(dir.string());
    EXPECT_EQ(Constants::CONFIG_DATA(), dir.string() + "/");
    T().Init();
    // The folder can go before the checks because Init() has already read the rows into memory.
    fs::remove_all(dir);
    ASSERT_EQ(T().GetListWeaponInfo().size(), 1u);
    EXPECT_EQ(T().GetWeaponInfo(1)->strName, "长剑");
    EXPECT_EQ(T().Roles().Size(), 0u);  // no Role.xlsx in the folder: reported, nothing loaded
    bool missingRole = false;
    // A missing workbook does not stop Init(): the weapons are loaded all the same, and the
    // problem names the full path of the absent file.
    for (const TableProblem& p : T().Problems())
        missingRole = missingRole || p.file == dir.string() + "/Config/System/Role.xlsx";
    EXPECT_TRUE(missingRole);
}

}  // namespace
}  // namespace game
