/*
 * Checks how the game's texts are filled, picked by language and looked up by key, and what the
 * content check reports about flawed tables. The plain tests call the text functions on literals,
 * while the fixture tests read real tables, either the shipped ones or a temporary copy that
 * UseTextTable extends with rows. The current language, the assets folder, the resource cache and
 * the singletons are shared by the whole process, so SetUp and TearDown reset or restore them
 * around each test. A test that edits a table does so before the tables are loaded, then searches
 * the joined problem messages.
 */
#include "game/tables/GameText.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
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
#include "game/tables/ContentCheck.h"
#include "game/tables/TableChecks.h"
#include "game/tables/TextKeys.h"
#include "engine/core/Utf8.h"
#include "engine/render/FontFace.h"
#include "engine/render/Fonts.h"
#include "engine/ui/Text.h"
#include "game/ui/UILanguage.h"
#include <nlohmann/json.hpp>

namespace game {
namespace {

namespace fs = std::filesystem;

// With the arguments 7 and b, a hole past the end such as {5} becomes nothing, while braces
// without a number inside are copied as they stand. A doubled opening brace gives one literal
// brace and starts no hole, so "{{0}}" turns into "{0}}" with both closing braces kept.
TEST(GameTextFill, HolesTakeTheirArgumentsInAnyOrder) {
    struct Case {
        const char* pattern;
        const char* expected;
    } cases[] = {
        {"第{0}波", "第7波"},
        {"{1} then {0}", "b then 7"},
        {"{0}{0}", "77"},
        {"{5} is no argument", " is no argument"},
        {"{{0}} is a brace", "{0}} is a brace"},
        {"{x} and {} and {", "{x} and {} and {"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(texts::Fill(c.pattern, {"7", "b"}), c.expected) << c.pattern;
}

// The numbers come back sorted and without duplicates, not in order of appearance: "{1} {0} {1}"
// gives 0, 1. Two translations that place the same holes in a different word order therefore give
// equal lists.
TEST(GameTextFill, HolesAreListedOnceInOrder) {
    EXPECT_EQ(texts::Holes("{1} {0} {1}"), (std::vector<int>{0, 1}));
    EXPECT_EQ(texts::Holes("{{0}} {x}"), std::vector<int>{});
    EXPECT_EQ(texts::Holes("等级 {0} · 金币 {1}"), (std::vector<int>{0, 1}));
}

// A code must match exactly, in lower case. A locale is judged by its language part, so region,
// encoding and modifier make no difference, and a language the game does not have gives nullopt
// instead of a default.
TEST(GameTextLanguage, CodesAndLocales) {
    EXPECT_EQ(texts::FromCode("en"), Language::English);
    EXPECT_EQ(texts::FromCode("zh"), Language::Chinese);
    EXPECT_EQ(texts::FromCode("EN"), std::nullopt);
    struct Case {
        const char* locale;
        std::optional<Language> language;
    } cases[] = {
        {"en_GB.UTF-8", Language::English},
        {"zh_CN.UTF-8", Language::Chinese},
        {"en", Language::English},
        {"zh_TW@stroke", Language::Chinese},
        {"C", std::nullopt},
        {"POSIX", std::nullopt},
        {"de_DE.UTF-8", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(texts::FromLocale(c.locale), c.language) << c.locale;
}

class GameTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        // Noted before a test can redirect the folder, because both UseTextTable and TearDown need
        // the shipped path.
        savedAssets = engine::Paths::AssetsDir();
        SingletonRegistry::ResetAll();
        Constants::ResetSettings();
    }
    void TearDown() override {
        // The language outlives a test, so it goes back to Chinese, which the next test expects to
        // start from.
        texts::SetCurrent(Language::Chinese);
        engine::Paths::SetAssetsDir(savedAssets);
        // Cleared after the folder is set back, so that no resource read from the fixture copy is
        // served to a later test.
        engine::Resources::ClearCache();
        if (!fixture.empty()) fs::remove_all(fixture);
        SingletonRegistry::ResetAll();
        Constants::ResetSettings();
        engine::Log::SetEcho(true);
    }
    // The shipped assets' tables and UI in a temp folder whose text table is `rows`.
    void UseTextTable(const std::string& rows) {
        // The process id keeps test processes running at the same time out of each other's
        // folders. A leftover folder of the same name is removed before copying.
        fixture = fs::temp_directory_path() / ("hc_texts_" + std::to_string(::getpid()));
        fs::remove_all(fixture);
        fs::create_directories(fixture);
        fs::copy(fs::path(savedAssets) / "Config", fixture / "Config", fs::copy_options::recursive);
        fs::copy(fs::path(savedAssets) / "UI", fixture / "UI", fs::copy_options::recursive);
        std::ifstream in(fixture / "Config/System/Text.txt");
        std::stringstream ss;
        ss << in.rdbuf();
        // The whole file has to be in memory before it is opened for writing below, because
        // opening the output stream truncates it.
        const std::string shipped = ss.str();
        firstAddedLine = static_cast<int>(std::count(shipped.begin(), shipped.end(), '\n')) + 1;
        std::ofstream(fixture / "Config/System/Text.txt") << shipped << rows;
        engine::Paths::SetAssetsDir(fixture.string());
        // Without this, a table or template cached from the shipped folder could still be served
        // after the switch.
        engine::Resources::ClearCache();
    }
    std::string savedAssets;
    fs::path fixture;
    int firstAddedLine = 0;  // the file line of the first row UseTextTable added
};

// The first two expectations run before any SetCurrent and so rest on Chinese being the starting
// language.
TEST_F(GameTextTest, TheShippedTableAnswersInBothLanguages) {
    EXPECT_EQ(texts::Format(tx::Battle_Wave, {"3"}), "第3波");
    EXPECT_EQ(texts::Get(tx::Setting_On), "已开启");
    texts::SetCurrent(Language::English);
    EXPECT_EQ(texts::Format(tx::Battle_Wave, {"3"}), "Wave 3");
    EXPECT_EQ(texts::Get(tx::Setting_On), "On");
    // A key without a row shows as itself rather than as nothing.
    EXPECT_EQ(texts::GetByName("No_Such_Key"), "No_Such_Key");
}

TEST_F(GameTextTest, AnEmptyEnglishCellShowsTheChinese) {
    // The doubled backslash writes a backslash and an n into the file, keeping the row on one
    // line; the look-up must return a real line break for it.
    UseTextTable("Test_OnlyChinese\t只有中文\t\nTest_Break\t一\\n二\tone\\ntwo\n");
    texts::SetCurrent(Language::English);
    EXPECT_EQ(texts::GetByName("Test_OnlyChinese"), "只有中文");
    EXPECT_EQ(texts::GetByName("Test_Break"), "one\ntwo");
    // Pick follows the same rule for a pair of strings: under English it takes the second, unless
    // that is empty.
    EXPECT_EQ(texts::Pick("中文", ""), "中文");
    EXPECT_EQ(texts::Pick("中文", "English"), "English");
}

TEST_F(GameTextTest, TheCheckNamesMissingKeysEnglishHolesUnusedRowsAndWrittenLabels) {
    UseTextTable(
        "Test_NoEnglish\t中文\t\n"
        "Test_Holes\t第{0}波，共{1}波\tWave {0}\n"
        "Test_Unused\t没用\tunused\n");
    {  // a label that writes its Chinese itself
        const fs::path overlay = fixture / "UI/AdOverlay.json";
        std::ifstream in(overlay);
        std::stringstream ss;
        ss << in.rdbuf();
        std::string text = ss.str();
        // Must match the template's spacing exactly, which the assertion below guards. Swapping
        // the key for literal text causes two problems at once: the label writes its own Chinese,
        // and UI_Skip loses its use.
        const std::string keyed = "\"key\": \"UI_Skip\"";
        ASSERT_NE(text.find(keyed), std::string::npos);
        text.replace(text.find(keyed), keyed.size(), "\"text\": \"跳过\"");
        std::ofstream(overlay) << text;
        engine::Resources::ClearCache();
    }
    // Loaded after the edits above, so the tables hold the added rows.
    CTBLInfo& tables = CTBLInfo::Instance();
    tables.Init();
    std::vector<TableProblem> problems;
    TableChecks checks(tables, problems);
    std::vector<const char*> keys = tx::CodeKeys();
    // These stand in for keys the code asks for. Test_NoEnglish and Test_Holes are listed so that
    // they count as used and are reported for their own flaw alone; Test_Unused is left out on
    // purpose.
    keys.push_back("Test_NoRow");
    keys.push_back("Test_NoEnglish");
    keys.push_back("Test_Holes");
    checks.CheckTexts(keys);
    checks.CheckTextUse(keys);
    std::string all;
    for (const TableProblem& p : problems) all += p.ToString() + "\n";
    // Rows follow in the order they were passed, so Test_NoEnglish is on this line and Test_Unused
    // two below. Columns count from 1: Key is 1 and the English is 3.
    const int first = firstAddedLine;
    EXPECT_NE(all.find("Text.txt: key \"Test_NoRow\" is asked for by the code and has no row"), std::string::npos)
        << all;
    EXPECT_NE(
        all.find("Text.txt:" + std::to_string(first) + ":3: column \"en\": key \"Test_NoEnglish\" has no English"),
        std::string::npos)
        << all;
    EXPECT_NE(all.find("key \"Test_Holes\": the English fills {0} and the Chinese {0} {1}"), std::string::npos) << all;
    EXPECT_NE(all.find(":" + std::to_string(first + 2) + ":1: column \"Key\": key \"Test_Unused\" is used by nothing"),
              std::string::npos)
        << all;
    EXPECT_NE(all.find("UI/AdOverlay.json: a label writes \"跳过\" itself"), std::string::npos) << all;
    EXPECT_NE(all.find("key \"UI_Skip\" is used by nothing"), std::string::npos) << all;
    // The exact count also proves that nothing else is reported: four problems from the test keys
    // and two from the edited label.
    EXPECT_EQ(problems.size(), 6u) << all;
}

TEST_F(GameTextTest, TheCheckNamesATableNameWithoutItsEnglish) {
    // No rows are added; the call just provides a copy whose Role.txt can be changed.
    UseTextTable("");
    const fs::path roles = fixture / "Config/System/Role.txt";
    std::ifstream in(roles);
    std::stringstream ss;
    ss << in.rdbuf();
    std::string text = ss.str();
    ASSERT_NE(text.find("\tRecruit\n"), std::string::npos);
    // Nine characters are the tab, the seven letters and the newline. Tab and newline are put
    // back, so the row keeps its empty last cell and later rows keep their line numbers.
    text.replace(text.find("\tRecruit\n"), 9, "\t\n");
    std::ofstream(roles) << text;
    std::string all;
    for (const TableProblem& p : ContentCheck::CheckTables()) all += p.ToString() + "\n";
    EXPECT_NE(all.find("Role.txt:4:"), std::string::npos) << all;
    EXPECT_NE(all.find("column \"Name_en\": \"新兵\" has no English text"), std::string::npos) << all;
}

TEST_F(GameTextTest, TheShippedFaceDrawsEveryCharacterOfBothLanguages) {
    engine::FontFace* face = engine::Fonts::Default();
    if (!face) GTEST_SKIP() << "no font at " << engine::Fonts::Path();
    CTBLInfo& tables = CTBLInfo::Instance();
    tables.Init();
    Constants::InitSystemConfig();
    std::vector<std::string> all;
    for (const TextInfo& t : tables.Texts().Rows()) all.insert(all.end(), {t.strZh, t.strEn});
    for (const RoleInfo& r : tables.Roles().Rows()) all.insert(all.end(), {r.strName, r.strNameEn});
    for (const WeaponInfo& w : tables.Weapons().Rows()) all.insert(all.end(), {w.strName, w.strNameEn});
    for (const AreaInfo& a : tables.Areas().Rows())
        all.insert(all.end(), {a.strAreaNum, a.strAreaNumEn, a.strAreaName, a.strAreaNameEn});
    for (const SystemConfigInfo& c : tables.SystemConfigs()) all.insert(all.end(), {c.strValue, c.strValueEn});
    // Gathers all the gaps first, so that one failing run lists them together.
    std::string missing;
    for (const std::string& text : all)
        for (size_t i = 0; i < text.size();) {
            // DecodeUtf8 moves i past the character it reads, which is why the loop has no step of
            // its own.
            const uint32_t c = engine::DecodeUtf8(text, i);
            // A line break is never drawn, so it needs no glyph.
            if (c != '\n' && !face->HasGlyph(c)) missing += "U+" + std::to_string(c) + " in \"" + text + "\"\n";
        }
    EXPECT_TRUE(missing.empty()) << missing;
}

TEST_F(GameTextTest, ATemplateLabelWithAKeyFollowsTheLanguageUntilCodeSetsItsText) {
    UseTextTableForLabels();
    engine::ui::Text keyed, set;
    keyed.ReadProperties(nlohmann::json{{"key", "Setting_On"}});
    set.ReadProperties(nlohmann::json{{"key", "Setting_On"}});
    EXPECT_EQ(keyed.text, "已开启");
    // Text set by code cuts the label loose from its key: the later ResolveKey turns the other
    // label into "On" but must leave "80%" alone.
    set.SetText("80%");
    texts::SetCurrent(Language::English);
    keyed.ResolveKey();
    set.ResolveKey();
    EXPECT_EQ(keyed.text, "On");
    EXPECT_EQ(set.text, "80%");
}

}  // namespace
}  // namespace game
