/*
 * Opens the level map the way a player does and checks which level it offers, how its pages turn
 * and when a challenge may start. Each test first shapes the player's unlocked and cleared lists,
 * since the map picks its page, marker and button labels from them when it opens. The helpers read
 * the result back from the nodes of the pages and turn a point into a level id as area id * 100 +
 * point number, so point 3 of area 1002 is 100203. Two derived fixtures run on an edited copy of
 * the assets, which has to be in place before the base fixture sets up.
 */
#include "game/screens/UIMain_Map.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/core/Paths.h"
#include "engine/res/Resources.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/UIHudCommonTip.h"
#include "game/core/MessageType.h"
#include "game/screens/MapLevels.h"
#include "game/screens/ScrollPageTool.h"
#include "game/screens/UILevel_Sweep.h"
#include "game/screens/UIMapItem.h"
#include "tests/game/core/BootstrapInState.h"
#include "tests/game/screens/ScreenFixture.h"

namespace game::testing {
namespace {

namespace fs = std::filesystem;

class UIMain_MapTest : public ScreenFixture {
protected:
    void SetUp() override {
        EditAssets();
        ScreenFixture::SetUp();
        UIFormRegistry::Register<UIMain_Map>("UIMain_Map");
        UIFormRegistry::Register<UILevel_Sweep>("UILevel_Sweep");
        engine::ComponentRegistry::Register<UIMapItem>("UIMapItem");
        engine::ComponentRegistry::Register<ScrollPageTool>("ScrollPageTool");
        // Pages are found through the UI form table, as in the game.
        UIManager::SetPrefabLookup([](const std::string& name) -> std::optional<std::string> {
            // A name without a row gives nullopt, not an empty path.
            const UIPrefabInfo* row = CTBLInfo::Instance().GetUIPrefabInfo(name);
            if (!row) return std::nullopt;
            return row->strPath;
        });
        MessageCenter::RegisterListener(MessageType::Main_Battle,
                                        DelMessageDelivery(this, 1, [this](const KeyValueUpdate*) { ++battles; }));
    }
    // The path is empty unless UseAssetsCopy ran, so tests on the shipped assets skip the clean-up
    // and delete nothing. The assets directory is switched back and the cache cleared before the
    // copy is removed, so no later load looks for a file in the deleted folder.
    void TearDown() override {
        ScreenFixture::TearDown();
        if (!fixture.empty()) {
            engine::Paths::SetAssetsDir(savedAssets);
            engine::Resources::ClearCache();
            fs::remove_all(fixture);
        }
    }
    // The map opened as a player opens it: "出征" on the main view.
    UIMain_Map* OpenFromMainView() {
        manager->ShowUI("Main_View");
        Step(0.1f);
        TapControl("Main_View/Btn_Map");
        Step(1.0f);  // the page eases into place
        return Shown<UIMain_Map>("Main_Map");
    }
    // Ids of the points visible on the pages, in page order. Points are numbered from 1, and a
    // page whose weak reference has expired is skipped.
    std::vector<int> ShownPoints(UIMain_Map* map) {
        std::vector<int> levels;
        for (const auto& weak : map->Pages())
            if (UIMapItem* page = weak.Get())
                for (int k = 1; k <= page->PointCount(); ++k)
                    if (page->GetPointTran(k)->ActiveInHierarchy()) levels.push_back(page->GetMapID() * 100 + k);
        return levels;
    }
    // A point counts as blinking while a tween runs on its Image. Hidden points are examined too,
    // so a tween left running on one of them would show up here.
    std::vector<int> Blinking(UIMain_Map* map) {
        std::vector<int> levels;
        for (const auto& weak : map->Pages())
            if (UIMapItem* page = weak.Get())
                for (int k = 1; k <= page->PointCount(); ++k)
                    if (engine::tween::IsTweening(page->GetPointTran(k)->GetComponent<engine::ui::Image>()))
                        levels.push_back(page->GetMapID() * 100 + k);
        return levels;
    }
    // The level whose point carries the marker, or 0.
    int MarkerLevel(UIMain_Map* map) {
        // The marker is looked up as a child of the point, so this also proves that it was
        // attached there and not just drawn at the same place. The first match is returned; a
        // second marker would not be noticed.
        for (const auto& weak : map->Pages())
            if (UIMapItem* page = weak.Get())
                for (int k = 1; k <= page->PointCount(); ++k)
                    if (page->GetPointTran(k)->Find("Img_Pos")) return page->GetMapID() * 100 + k;
        return 0;
    }
    // Takes a page index counted from 0, which relies on the pages standing in the row order of
    // the area table.
    std::string Header(int page) {
        const AreaInfo& area = CTBLInfo::Instance().Areas().Rows()[static_cast<size_t>(page)];
        return MapLevels::AreaHeader(area);
    }
    // Fixtures that play on edited content change their copy of the assets here, before the
    // tables are read.
    virtual void EditAssets() {}
    // A copy of the shipped assets, used from now on.
    void UseAssetsCopy() {
        // The original directory has to be remembered before it is replaced, as TearDown restores
        // it from here.
        savedAssets = engine::Paths::AssetsDir();
        // The process id keeps test processes that run side by side out of each other's copy; a
        // leftover folder of the same name is removed before copying.
        fixture = fs::temp_directory_path() / ("hc_map_" + std::to_string(::getpid()));
        fs::remove_all(fixture);
        fs::copy(savedAssets, fixture, fs::copy_options::recursive);
        engine::Paths::SetAssetsDir(fixture.string());
        // Drops whatever was loaded from the original directory, so the edited files are the ones
        // read.
        engine::Resources::ClearCache();
    }
    // The copy's table file with every line that `keep` refuses dropped and `edit` applied.
    void EditTable(const std::string& file, const std::function<bool(const std::string&)>& keep,
                   const std::function<std::string(const std::string&)>& edit = {}) {
        // The whole file is read into memory first, because opening it for writing further down
        // empties it. Without an edit function the kept lines are copied as they are, and each one
        // ends in a newline afterwards.
        std::ifstream in(fixture / file);
        std::string out;
        for (std::string line; std::getline(in, line);)
            if (keep(line)) out += (edit ? edit(line) : line) + "\n";
        // The temporary stream closes at the end of this statement, so the new content is on disk
        // before the tables are read.
        std::ofstream(fixture / file) << out;
    }

    // Number of Main_Battle messages since SetUp. It counts requests for a battle, including one
    // that the start check turns down.
    int battles = 0;
    std::string savedAssets;
    fs::path fixture;
};

TEST_F(UIMain_MapTest, ANewPlayerSeesOnePointBlinkingUnderTheMarkerOnTheFirstPage) {
    UIMain_Map* map = OpenFromMainView();
    ASSERT_TRUE(map);
    EXPECT_FALSE(manager->CheckViewIsShowByName("Main_View")) << "the map takes the main view's place";
    // One page per row of the area table, including areas the player has not reached.
    EXPECT_EQ(map->Pages().size(), CTBLInfo::Instance().Areas().Size());
    EXPECT_EQ(map->SelectedPage(), 0);
    EXPECT_EQ(ShownPoints(map), std::vector<int>{100101});
    EXPECT_EQ(Blinking(map), std::vector<int>{100101});
    EXPECT_EQ(MarkerLevel(map), 100101);
    EXPECT_EQ(TextOf("Main_Map/Img_Pos"), "1-1");
    EXPECT_EQ(TextOf("Main_Map/Text_Name"), Header(0));
    EXPECT_EQ(TextOf("Main_Map/Btn_Start"), "挑战 <color=#ffff00>1-1</color>");
    EXPECT_EQ(TextOf("Main_Map/Btn_Sweep"), "扫荡");
    EXPECT_FALSE(map->IsLocked());
    EXPECT_FALSE(ActiveAt("Main_Map/Img_Lock"));
    ASSERT_FALSE(analytics.empty());
    EXPECT_NE(analytics.back().find("Map"), std::string::npos) << analytics.back();

    // No level cleared yet: the sweep refuses with a tip and opens nothing.
    TapControl("Main_Map/Btn_Sweep");
    EXPECT_FALSE(manager->CheckViewIsShowByName("Level_Sweep"));
    auto* tip = manager->LayerNode(UIPositionType::PopUp)->GetComponentInChildren<UIHudCommonTip>();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->GetNode()->GetComponentInChildren<engine::ui::Text>(true)->text, "不可扫荡，请先通关关卡");

    // The close button brings the main view back.
    TapControl("Main_Map/Btn_Close");
    EXPECT_FALSE(manager->CheckViewIsShowByName("Main_Map"));
    EXPECT_TRUE(manager->CheckViewIsShowByName("Main_View"));
}

TEST_F(UIMain_MapTest, TheNewestOfThreeUnlockedLevelsBlinksAndCarriesTheMarker) {
    // Ten levels of the first area and three of the second, which makes the 13 points expected
    // below.
    Data().listUnlockLevel = {100101, 100102, 100103, 100104, 100105, 100106, 100107,
                              100108, 100109, 100110, 100201, 100202, 100203};
    // Levels 100103 to 100110 are left uncleared on purpose: the map must offer the newest
    // unlocked level, 100203, and not the earliest uncleared one.
    Data().listPassLevel = {100101, 100102, 100201, 100202};
    UIMain_Map* map = OpenFromMainView();
    ASSERT_TRUE(map);
    // Pages count from 0, so the second area is page 1.
    EXPECT_EQ(map->SelectedPage(), 1);
    EXPECT_EQ(Data().nCurSelectLevel, 100203);
    const std::vector<int> shown = ShownPoints(map);
    EXPECT_EQ(shown.size(), 13u);
    EXPECT_EQ(Blinking(map), std::vector<int>{100203});
    EXPECT_EQ(MarkerLevel(map), 100203);
    EXPECT_EQ(TextOf("Main_Map/Img_Pos"), "2-3");
    EXPECT_EQ(TextOf("Main_Map/Text_Name"), Header(1));
    EXPECT_EQ(TextOf("Main_Map/Btn_Sweep"), "扫荡 <color=#ffff00>2-2</color>") << "the one cleared last";
}

TEST_F(UIMain_MapTest, LevelsTheTableDoesNotKnowArePassedOverOrRepaired) {
    struct Case {
        std::vector<int> unlocked, passed;
        int fight;                // the level the map offers
        std::vector<int> record;  // the unlocked list afterwards
        const char* sweep;
        bool sweepOpens;  // only a cleared level the table knows can be swept
    };
    // In the first case the unknown 990199 is passed over in favour of 100102 and stays in the
    // record, while the sweep falls back from 990101 to 100101. In the other two no unlocked level
    // is known, so the first level, 100101, is appended to the record and offered, and the sweep
    // button names no level.
    const Case cases[] = {
        {{100101, 100102, 990199},
         {100101, 990101},
         100102,
         {100101, 100102, 990199},
         "扫荡 <color=#ffff00>1-1</color>",
         true},
        {{990101}, {990101}, 100101, {990101, 100101}, "扫荡", false},
        {{}, {}, 100101, {100101}, "扫荡", false},
    };
    for (const Case& c : cases) {
        Data().listUnlockLevel = c.unlocked;
        Data().listPassLevel = c.passed;
        // An id that none of the cases expects, so the check below passes only if opening the map
        // sets the selection anew.
        Data().nCurSelectLevel = 424242;
        UIMain_Map* map = OpenFromMainView();
        ASSERT_TRUE(map);
        EXPECT_EQ(Data().nCurSelectLevel, c.fight);
        EXPECT_EQ(Data().listUnlockLevel, c.record);
        EXPECT_EQ(MarkerLevel(map), c.fight);
        EXPECT_EQ(TextOf("Main_Map/Btn_Sweep"), c.sweep);
        TapControl("Main_Map/Btn_Sweep");
        Step(0.5f);
        EXPECT_EQ(manager->CheckViewIsShowByName("Level_Sweep"), c.sweepOpens) << c.sweep;
        // The sweep dialog has to go before the map's close button is tapped; the next round
        // starts from the main view again.
        if (c.sweepOpens) manager->CloseOrReturnUI("Level_Sweep");
        TapControl("Main_Map/Btn_Close");
    }
}

TEST_F(UIMain_MapTest, ADragOfATenthOfAPageFlipsItAndTheHeaderFollows) {
    UIMain_Map* map = OpenFromMainView();
    ASSERT_TRUE(map);
    ScrollPageTool* tool = map->PageTool();
    ASSERT_TRUE(tool);
    auto* scroll = map->GetNode()->GetComponentInChildren<engine::ui::ScrollRect>();
    const int last = static_cast<int>(map->Pages().size()) - 1;
    struct Case {
        float dx;  // finger travel in canvas units, left is negative
        int page;  // page in view afterwards
    };
    // 75 units are a tenth of a page; the drag threshold eats a few.
    const Case cases[] = {{-40, 0}, {-150, 1}, {-150, 2}, {40, 2}, {150, 1}, {150, 0}, {150, 0}};
    for (const Case& c : cases) {
        world.Drag({375, 700}, {375 + c.dx, 700});
        Step(1.5f);
        EXPECT_EQ(map->SelectedPage(), c.page) << c.dx;
        // PageSize is one page's share of the normalized scroll range, so page 2 rests at twice
        // that value.
        EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), tool->PageSize() * static_cast<float>(c.page), 1e-4);
        EXPECT_EQ(TextOf("Main_Map/Text_Name"), Header(c.page));
        EXPECT_FALSE(tool->IsMoving());
    }
    // Past the last page there is nowhere to go.
    tool->ScrollToPage(last, false);
    world.Drag({375, 700}, {225, 700});
    Step(1.5f);
    EXPECT_EQ(map->SelectedPage(), last);
}

TEST_F(UIMain_MapTest, TheChallengeStartsTheNewestLevelOnceAndClosesTheMap) {
    Data().listUnlockLevel = {100101, 100102};
    OpenFromMainView();
    // Changed after the map has opened, so the tap has to select the newest level itself instead
    // of trusting the stored selection.
    Data().nCurSelectLevel = 100101;  // set back by a re-fight from the sweep
    // Opening the map has already logged a line; without clearing, the checks below could be met
    // by an old entry.
    analytics.clear();
    TapControl("Main_Map/Btn_Start");
    EXPECT_EQ(battles, 1);
    EXPECT_EQ(Data().nCurSelectLevel, 100102);
    EXPECT_FALSE(manager->CheckViewIsShowByName("Main_Map"));
    ASSERT_FALSE(analytics.empty());
    EXPECT_NE(analytics.back().find("Battle"), std::string::npos) << analytics.back();
}

TEST_F(UIMain_MapTest, ABattleTheStartCheckRefusesLeavesTheMapOpen) {
    OpenFromMainView();
    // The main state stays current: the start check turned the battle down.
    GameMgr* bootstrap = test::PlaceBootstrap(EM_StateID::Main);
    analytics.clear();
    TapControl("Main_Map/Btn_Start");
    world.scene.DestroyImmediate(bootstrap->GetNode());
    EXPECT_EQ(battles, 1);
    EXPECT_TRUE(manager->CheckViewIsShowByName("Main_Map")) << "not a bare field without a way back";
    // Every line is searched, not just the last one, and an empty log passes as well.
    for (const std::string& line : analytics) EXPECT_EQ(line.find("Battle"), std::string::npos) << line;
}

TEST_F(UIMain_MapTest, TheEndOfContentKeepsOfferingTheLastLevel) {
    // With each level both unlocked and cleared there is no next one to offer, so the challenge
    // and the sweep name the same level.
    std::vector<int> all;
    for (const SceneLevelInfo& s : CTBLInfo::Instance().Levels().Rows()) all.push_back(s.nId);
    Data().listUnlockLevel = all;
    Data().listPassLevel = all;
    UIMain_Map* map = OpenFromMainView();
    ASSERT_TRUE(map);
    const SceneLevelInfo& lastLevel = CTBLInfo::Instance().Levels().Rows().back();
    // Checks the premise that the last row of the table also ends the chain of levels.
    EXPECT_EQ(lastLevel.nNextScene, 0);
    EXPECT_EQ(map->SelectedPage(), static_cast<int>(map->Pages().size()) - 1);
    EXPECT_EQ(MarkerLevel(map), lastLevel.nId);
    EXPECT_EQ(TextOf("Main_Map/Btn_Start"), "挑战 <color=#ffff00>" + lastLevel.strSceneName + "</color>");
    EXPECT_EQ(TextOf("Main_Map/Btn_Sweep"), "扫荡 <color=#ffff00>" + lastLevel.strSceneName + "</color>");
    TapControl("Main_Map/Btn_Start");
    EXPECT_EQ(battles, 1);
}

// The last level's enemies one level above what the field can merge to.
class UIMain_MapLockedTest : public UIMain_MapTest {
    // UseAssetsCopy has to come first: it sets the folder that EditTable reads and writes, and
    // without it that path would be empty.
    void EditAssets() override {
        UseAssetsCopy();
        // The first function keeps each line, so the table loses no rows and only the one matching
        // row changes.
        EditTable(
            "Config/System/Scene.txt", [](const std::string&) { return true; },
            [](const std::string& line) {
                // The last level's enemies made level 69, whatever level the table gives them.
                if (line.rfind("100610\t1006\t", 0) != 0) return line;
                // The prefix is 12 characters long, so the third column starts at index 12.
                // Everything from the next tab on is kept, which swaps that one column whatever
                // its width. The row needs a tab after the column, or substr would throw.
                const size_t from = std::string("100610\t1006\t").size();
                return line.substr(0, from) + "69" + line.substr(line.find('\t', from));
            });
    }
};

TEST_F(UIMain_MapLockedTest, ALevelBeyondTheRoleTableIsLockedAndCannotBeChallenged) {
    // Makes sure the edit reached the loaded table; otherwise the lock checks below would run
    // against an ordinary level.
    ASSERT_EQ(CTBLInfo::Instance().GetSceneLevelInfo(100610)->nMonsterLevel, 69);
    Data().listUnlockLevel = {100609, 100610};
    UIMain_Map* map = OpenFromMainView();
    ASSERT_TRUE(map);
    EXPECT_TRUE(map->IsLocked());
    EXPECT_FALSE(ActiveAt("Main_Map/Btn_Start/Text_Start"));
    EXPECT_TRUE(ActiveAt("Main_Map/Btn_Start/Img_Lock"));
    EXPECT_TRUE(ActiveAt("Main_Map/Img_Lock"));
    // The locked button is tinted half grey but can still be found and tapped, so the refusal has
    // to come from its handler or its state, not from a missing control.
    auto* image = UIAutomation::FindControl("Main_Map/Btn_Start", nullptr)->GetComponent<engine::ui::Image>();
    EXPECT_EQ(image->color, glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
    TapControl("Main_Map/Btn_Start");
    EXPECT_EQ(battles, 0);
    EXPECT_TRUE(manager->CheckViewIsShowByName("Main_Map"));
}

// Only the first area and its levels remain.
class UIMain_MapOneAreaTest : public UIMain_MapTest {
    // The copy is made before either table is edited. Both tables are cut with the same filter, so
    // no level is left pointing at an area that is gone.
    void EditAssets() override {
        UseAssetsCopy();
        // Keeps lines that do not start with "100", such as headings, and those that start with
        // "1001". That fits both tables because a level id begins with its area id: 1001 and
        // 100101 stay, 1002 and 100201 go.
        auto firstAreaOnly = [](const std::string& line) {
            return line.rfind("100", 0) != 0 || line.rfind("1001", 0) == 0;
        };
        EditTable("Config/System/Area.txt", firstAreaOnly);
        EditTable("Config/System/Scene.txt", firstAreaOnly);
    }
};

TEST_F(UIMain_MapOneAreaTest, AMapOfOneAreaHasNoPaging) {
    // Proves the filter left exactly one area; with more, the drag below would turn a page.
    ASSERT_EQ(CTBLInfo::Instance().Areas().Size(), 1u);
    UIMain_Map* map = OpenFromMainView();
    ASSERT_TRUE(map);
    // A single page leaves no scroll range to divide, so the page size must come out as 0.
    EXPECT_EQ(map->PageTool()->PageSize(), 0.0f);
    // A travel of 175 units, more than the 150 that turns a page on the full map, so staying on
    // page 0 is not due to a short drag.
    world.Drag({375, 700}, {200, 700});
    Step(1.0f);
    EXPECT_EQ(map->SelectedPage(), 0);
    EXPECT_EQ(TextOf("Main_Map/Text_Name"), Header(0));
}

}  // namespace
}  // namespace game::testing
