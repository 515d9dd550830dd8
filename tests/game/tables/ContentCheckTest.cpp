/*
 * Runs the content checks over the shipped tables, which must pass, and over damaged copies, which
 * must yield a problem naming file, line and column. The fixture copies the tables to a temp
 * folder and points the asset path there, so damage never touches the shipped files. Edits come
 * after the copy and before the check, which reads the tables from the current asset folder. The
 * last test calls the text checks directly, without files.
 */
#include "game/tables/ContentCheck.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/res/Resources.h"
#include "game/core/Singleton.h"
#include "game/tables/CTBLInfo.h"
#include "game/tables/Constants.h"
#include "game/tables/TableChecks.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Each test starts from a fresh catalogue and settings, reading tables from `assets`.
class ContentCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        savedAssets = engine::Paths::AssetsDir();
        SingletonRegistry::ResetAll();
        Constants::ResetSettings();
    }
    // The asset path goes back first, then the cache is emptied, so that nothing read from the
    // temp folder is served to a later test. The folder is deleted only if the test made one.
    void TearDown() override {
        engine::Paths::SetAssetsDir(savedAssets);
        engine::Resources::ClearCache();
        if (!fixture.empty()) fs::remove_all(fixture);
        SingletonRegistry::ResetAll();
        Constants::ResetSettings();
        engine::Log::SetEcho(true);
    }
    // A copy of the shipped tables in a temp assets folder, for tests that break one row.
    void UseFixtureCopy() {
        // The process id in the name keeps test programs running at the same time out of each
        // other's folder. A leftover from an earlier process with the same id is removed before
        // copying.
        fixture = fs::temp_directory_path() / ("hc_content_" + std::to_string(::getpid()));
        fs::remove_all(fixture);
        fs::create_directories(fixture);
        // Only the tables are copied. Models, sounds and UI files are absent from the fixture,
        // which some tests rely on and others have to make up for.
        fs::copy(fs::path(savedAssets) / "Config", fixture / "Config", fs::copy_options::recursive);
        engine::Paths::SetAssetsDir(fixture.string());
    }
    // Replaces the first occurrence of `from` in a fixture table.
    void Edit(const std::string& table, const std::string& from, const std::string& to) {
        // The table is read whole before the same file is opened for writing, which empties it. If
        // `from` is not found, the assertion fails and leaves the file as it was, so a change in
        // the shipped tables shows up here.
        fs::path file = fixture / (table + ".txt");
        std::ifstream in(file);
        std::stringstream ss;
        ss << in.rdbuf();
        std::string text = ss.str();
        size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        std::ofstream(file) << text;
    }
    std::vector<std::string> TableProblemTexts() {
        std::vector<std::string> texts;
        for (const TableProblem& p : ContentCheck::CheckTables()) texts.push_back(p.ToString());
        return texts;
    }
    std::string savedAssets;
    fs::path fixture;
};

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    return text;
}

TEST_F(ContentCheckTest, ShippedTablesHaveNoTableProblems) {
    std::vector<std::string> problems = TableProblemTexts();
    EXPECT_TRUE(problems.empty()) << Joined(problems);
    const CTBLInfo& t = CTBLInfo::Instance();
    // Roles and weapons are pinned to exact numbers, while areas and levels have only a lower
    // bound, so new ones can be added without touching the test.
    EXPECT_EQ(t.Roles().Size(), 68u);
    EXPECT_EQ(t.GetListWeaponInfo().size(), 12u);
    EXPECT_GE(t.Areas().Size(), 3u);
    EXPECT_GE(t.Levels().Size(), 30u);
    EXPECT_EQ(t.GetRoleInfo(7)->strModel, "Model/Role/Role_7");
    EXPECT_EQ(t.GetUIPrefabInfo("Main_View")->strPath, "UI/Main_View");
    EXPECT_EQ(t.GetAudioInfoById(2205)->strRes, "Audio/Sound_2205");
    EXPECT_TRUE(t.GetAudioInfoById(1001)->bLoop);
    EXPECT_GE(Constants::Idle_InsideGoldCd, 1.0f);
}

TEST_F(ContentCheckTest, ABrokenRowIsNamedByFileLineAndColumn) {
    UseFixtureCopy();
    // Line 5 of the level table is level 100102: point it at a level that does not exist.
    Edit("Config/System/Scene", "\t100103\t", "\t999999\t");
    // Line 4 of the role table (level 1) loses its last cells.
    Edit("Config/System/Role", "\t1.00\t6.0\tRecruit\n", "\n");
    // A weapon with a vector-free but malformed price.
    Edit("Config/System/Weapon", "\t50\t", "\tfifty\t");
    std::string all = Joined(TableProblemTexts());
    EXPECT_NE(all.find("Config/System/Scene.txt:5:12: column \"NextScene\": level 999999 has no row"),
              std::string::npos)
        << all;
    EXPECT_NE(all.find("Config/System/Role.txt:4:28: the line has 27 cells; column \"AtkSpeed\" is cell 28"),
              std::string::npos)
        << all;
    EXPECT_NE(all.find("Config/System/Weapon.txt:5:6: column \"Price\": \"fifty\" is not a whole number"),
              std::string::npos)
        << all;
    // The levels after the broken link are no longer reachable, and each is named.
    EXPECT_NE(all.find("level 100103 is never unlocked"), std::string::npos) << all;
}

TEST_F(ContentCheckTest, MissingTableAndMissingSettingAreReported) {
    UseFixtureCopy();
    fs::remove(fixture / "Config/UI/UIIcon.txt");
    // The changed letter makes it a different name, so the setting counts as having no row and
    // keeps its default of 0, as checked at the end.
    Edit("Config/System/System", "Idle_AddPersonCd\t", "idle_AddPersonCd\t");  // case matters
    std::string all = Joined(TableProblemTexts());
    EXPECT_NE(all.find("Config/UI/UIIcon.txt: the table file is missing"), std::string::npos) << all;
    EXPECT_NE(all.find("no row for the setting Idle_AddPersonCd"), std::string::npos) << all;
    EXPECT_EQ(Constants::Idle_AddPersonCd, 0.0f);
}

TEST_F(ContentCheckTest, RunPrintsEveryProblemAndCountsThem) {
    UseFixtureCopy();
    std::ostringstream out;
    int count = RunContentCheck(out);
    // No models, clips or UI templates in a folder of tables only: each reference is named.
    EXPECT_GT(count, 0);
    EXPECT_NE(out.str().find("Config/System/Role.txt:4:3: column \"Model\": model \"Model/Role/Role_1\" not found"),
              std::string::npos)
        << out.str();
    // The closing line has to carry the same number that the function returns, so a caller can
    // rely on either.
    EXPECT_NE(out.str().find("content check: " + std::to_string(count) + " problems"), std::string::npos);
}

TEST_F(ContentCheckTest, AMapPageNeedsAPointForEveryLevelOfItsArea) {
    UseFixtureCopy();
    // The fixture copy holds only tables, so the map pages are brought over separately. All six
    // are copied first and two are then overwritten, which leaves the others as shipped for
    // comparison.
    fs::create_directories(fixture / "UI/Map");
    for (int i = 1; i <= 6; ++i)
        fs::copy(fs::path(savedAssets) / ("UI/Map/MapItem_" + std::to_string(i) + ".json"), fixture / "UI/Map");
    // Three points for the ten levels of area 1002; no "LevelItem" at all on the page of 1003.
    std::ofstream(fixture / "UI/Map/MapItem_2.json", std::ios::trunc)
        << R"({"name":"MapItem_2","children":[{"name":"LevelItem","children":[)"
        << R"({"name":"1","components":[{"type":"Image"}]},{"name":"2","components":[{"type":"Image"}]},)"
        << R"({"name":"3","components":[{"type":"Image"}],"children":[{"name":"Label","components":[{"type":"Text"}]}]}]}]})";
    std::ofstream(fixture / "UI/Map/MapItem_3.json", std::ios::trunc) << R"({"name":"MapItem_3","children":[]})";
    std::vector<std::string> texts;
    // Other assets are still missing from the folder and are reported too, so the checks below
    // look for particular lines and do not expect an exact list.
    for (const TableProblem& p : ContentCheck::CheckAssets()) texts.push_back(p.ToString());
    const std::string all = Joined(texts);
    // Level 100210 is the tenth of area 1002, and the page has three points. The label nested in
    // the third point does not raise the count, since the points are the direct children of
    // "LevelItem".
    EXPECT_NE(all.find("Config/System/Area.txt:5:5: column \"LandItem\": map page \"UI/Map/MapItem_2\" has 3 level "
                       "points under \"LevelItem\", but area 1002 has levels up to 100210"),
              std::string::npos)
        << all;
    EXPECT_NE(all.find("Config/System/Area.txt:6:5: column \"LandItem\": map page \"UI/Map/MapItem_3\" has no "
                       "\"LevelItem\""),
              std::string::npos)
        << all;
    EXPECT_EQ(all.find("MapItem_1"), std::string::npos) << "the shipped pages have their points";
}

TEST(TableCheckTexts, GroupsConditionsAndFactors) {
    int waves = 0;
    std::vector<int> types;
    // Semicolons separate waves and bars separate the groups within one; quotes around the whole
    // text are accepted. The first number of each group is collected in order, giving 1, 1 for the
    // first wave and 2, 1 for the second.
    EXPECT_EQ(TableChecks::GroupTextError("\"1,-2,30|1,2,30;2,0,20|1,3,25\"", waves, types), "");
    EXPECT_EQ(waves, 2);
    EXPECT_EQ(types, (std::vector<int>{1, 1, 2, 1}));
    // The doubled semicolon leaves an empty wave between two good ones, which is an error and is
    // not skipped. The next lines refuse a group with two numbers and an empty text.
    EXPECT_NE(TableChecks::GroupTextError("1,2,3;;1,2,3", waves, types), "");
    EXPECT_NE(TableChecks::GroupTextError("1,2", waves, types), "");
    EXPECT_NE(TableChecks::GroupTextError("", waves, types), "");
    EXPECT_EQ(TableChecks::ConditionError("Level:3|Battle:1"), "");
    EXPECT_NE(TableChecks::ConditionError("level:3"), "");
    EXPECT_NE(TableChecks::ConditionError("Level"), "");
    EXPECT_NE(TableChecks::ConditionError(""), "");
    EXPECT_EQ(TableChecks::TypeFactorError("1,1;2,1.5", types), "");
    // A trailing semicolon is refused, as it leaves an empty last piece.
    EXPECT_NE(TableChecks::TypeFactorError("1,1;", types), "");
    // All three results fit the digits divided by four and rounded up: 9 / 4 = 2.25 gives 3, 8 / 4
    // gives exactly 2, and 301 / 4 = 75.25 gives 76.
    EXPECT_EQ(TableChecks::DisplayLevelForDigits(9), 3);
    EXPECT_EQ(TableChecks::DisplayLevelForDigits(8), 2);
    EXPECT_EQ(TableChecks::DisplayLevelForDigits(301), 76);
}

}  // namespace
}  // namespace game
