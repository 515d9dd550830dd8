/*
 * Feeds small settings tables, built as text, through the same loading and applying steps as a
 * table file, and checks what lands in the static fields of Constants and which problems are
 * reported. A row is matched by its exact name, its value is parsed and then held to a range, and
 * a bad row does not stop the others. The settings and the table singletons outlive a single test,
 * so they are reset around each one. The last test pins constants that no row changes.
 */
#include "game/tables/Constants.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/core/Singleton.h"
#include "game/tables/CTBLInfo.h"
#include "game/tables/CellParse.h"

namespace game {
namespace {

class ConstantsTest : public ::testing::Test {
protected:
    // Settings are static, so a value applied by one test would still be there in the next. The
    // reset before guards against earlier tests, and the one in TearDown keeps values from leaking
    // into other suites of the same program.
    void SetUp() override {
        engine::Log::SetEcho(false);
        SingletonRegistry::ResetAll();
        Constants::ResetSettings();
    }
    void TearDown() override {
        SingletonRegistry::ResetAll();
        Constants::ResetSettings();
        engine::Log::SetEcho(true);
    }
    // Loads a settings table of (name, value) rows and applies it.
    bool Apply(const std::vector<std::pair<std::string, std::string>>& rows, std::vector<TableProblem>* problems) {
        std::string text = "s\nt\nState\tModule\tName\tContent\tTip\tType\tValue\n";
        for (auto& [name, value] : rows) text += name + "\tm\tn\tc\tt\ttype\t" + value + "\n";
        CTBLInfo& t = CTBLInfo::Instance();
        t.LoadTBLByContent(
            text, [&t](CTBLLoader& l) { t.LoadSystemConfigInfo(l); }, Constants::Config_SystemInfo);
        // Loading only fills the table; this call copies the rows into Constants. It returns false
        // when a row was reported, though the remaining rows are still applied.
        return Constants::InitSystemConfig(problems);
    }
};

TEST_F(ConstantsTest, SettingsByExactName) {
    std::vector<TableProblem> problems;
    EXPECT_TRUE(Apply({{"Idle_InsideGoldCd", "2.5"},
                       {"idle_initialgold", "99"},  // letter case differs: ignored
                       {"Ad_IdleSpeedUpMultiple", " 3 "},
                       {"Ad_AirshipDropNum", "4"},
                       {"Ad_AirshipDropNum", "6"},  // the later row wins
                       {"Unknown_Setting", "x"},
                       {"Tips_Role", "a|b||d"},
                       {"Tips_NeedMoreGold", "a|b||d"}},
                      &problems));
    // Neither a row with an unknown name nor one that differs in letter case counts as a problem.
    EXPECT_TRUE(problems.empty());
    EXPECT_FLOAT_EQ(Constants::Idle_InsideGoldCd, 2.5f);
    EXPECT_EQ(Constants::Idle_InitialGold, 0);
    EXPECT_EQ(Constants::Idle_AddPersonCd, 0.0f);  // no row: stays at its default
    // Blanks around a number are accepted: " 3 " gives 3.
    EXPECT_EQ(Constants::Ad_IdleSpeedUpMultiple, 3);
    EXPECT_EQ(Constants::Ad_AirshipDropNum, 6);
    // Split keeps empty pieces, so "a|b||d" gives four with an empty third. Code that wants only
    // real texts has to skip the empty ones itself, which leaves three.
    auto pieces = CellParse::Split(Constants::Tips_Role, '|');
    EXPECT_EQ(pieces.size(), 4u);
    EXPECT_EQ(pieces[2], "");
    int nonEmpty = 0;
    for (const std::string& p : CellParse::Split(Constants::Tips_NeedMoreGold, '|')) nonEmpty += !p.empty();
    EXPECT_EQ(nonEmpty, 3);
}

TEST_F(ConstantsTest, AValueThatDoesNotParseKeepsTheDefaultAndNamesTheRow) {
    std::vector<TableProblem> problems;
    EXPECT_FALSE(
        Apply({{"Idle_AddPersonCd", "5"}, {"Ad_GoldCondition", "three"}, {"Idle_AreaRadius", "1,5"}}, &problems));
    EXPECT_FLOAT_EQ(Constants::Idle_AddPersonCd, 5.0f);  // the other settings still apply
    EXPECT_EQ(Constants::Ad_GoldCondition, 0);
    EXPECT_EQ(Constants::Idle_AreaRadius, 0.0f);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].file, Constants::Config_SystemInfo);
    EXPECT_EQ(problems[0].line, 5);
    EXPECT_EQ(problems[0].column, 7);
    EXPECT_NE(problems[0].message.find("Ad_GoldCondition"), std::string::npos);
}

TEST_F(ConstantsTest, ANumberOutsideItsRangeIsNamedAndPulledToTheNearerEnd) {
    struct Case {
        const char* name;
        const char* value;
        const char* message;  // empty: in range
    };
    const Case cases[] = {
        {"Idle_InsideGoldCd", "0.5", "Idle_InsideGoldCd: 0.5 is outside 1 to 86400; 1 is used"},
        {"Ad_SpeedUpMultiple", "0", "Ad_SpeedUpMultiple: 0 is outside 0.1 to 10; 0.1 is used"},
        {"Ad_InitialSpeedMultiple", "-1", "Ad_InitialSpeedMultiple: -1 is outside 0.1 to 10; 0.1 is used"},
        {"Ad_AirshipDropNum", "31", "Ad_AirshipDropNum: 31 is outside 1 to 30; 30 is used"},  // more than the slots
        {"Idle_InitialGold", "-5", "Idle_InitialGold: -5 is outside 0 to 1000000000; 0 is used"},
        {"Ad_AirshipDropNum", "30", ""},  // both ends belong to the range
        {"Idle_InsideGoldCd", "1", ""},
        {"Ad_IdleSpeedUpFreeCD", "0", ""},
        {"Role_BattleTypeSize", "-1", ""},  // texts have no range
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " = " + c.value);
        // Each case starts from defaults again. Otherwise a value left by the case before could
        // hide a row that was not applied.
        SingletonRegistry::ResetAll();
        Constants::ResetSettings();
        std::vector<TableProblem> problems;
        EXPECT_EQ(Apply({{"Idle_AddPersonCd", "5"}, {c.name, c.value}}, &problems), *c.message == 0);
        if (*c.message == 0) {
            EXPECT_TRUE(problems.empty());
            continue;
        }
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0].file, Constants::Config_SystemInfo);
        EXPECT_EQ(problems[0].line, 5);
        EXPECT_EQ(problems[0].column, 7);
        EXPECT_NE(problems[0].message.find(c.message), std::string::npos) << problems[0].message;
    }
    EXPECT_FLOAT_EQ(Constants::Idle_AddPersonCd, 5.0f);
    // A caller that does not want the list may pass null; the value is pulled into range all the
    // same, 99 to 30.
    Apply({{"Ad_AirshipDropNum", "99"}}, nullptr);
    EXPECT_EQ(Constants::Ad_AirshipDropNum, 30);
    // Test set-ups of the runner may go past the table's range.
    EXPECT_TRUE(Constants::OverrideSetting("Idle_InsideGoldCd", "100000"));
    EXPECT_FLOAT_EQ(Constants::Idle_InsideGoldCd, 100000.0f);
}

TEST_F(ConstantsTest, FixedValues) {
    EXPECT_EQ(Constants::ComposeMaxLv, 68);
    EXPECT_EQ(Constants::NumberSyntheticPerson, 30);
    EXPECT_EQ(Constants::Config_RoleInfo, "Config/System/Role");
    EXPECT_EQ(Constants::ScreenFixedSize.y, 1334.0f);
    EXPECT_EQ(Constants::CONFIG_DATA(), "");
    // Counts the settings that can be set by name, so adding or removing one means changing this
    // number too.
    EXPECT_EQ(Constants::SettingNames().size(), 38u);
}

}  // namespace
}  // namespace game
