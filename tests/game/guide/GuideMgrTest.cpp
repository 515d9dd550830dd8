// The tutorial's flow on the test forms: steps shown over their control, taps inside and outside
// the spotlight, the 10 s step timer on game time, groups waiting for their conditions (which
// replace those of the group before), controls that never appear, and where the progress goes.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/FightState.h"
#include "game/core/MessageType.h"
#include "game/guide/GuideMgr.h"
#include "game/player/PlayerData.h"
#include "tests/game/ui/UIFormFixture.h"

namespace game::testing {
namespace {

GuideInfo Row(int id, int next, std::string condition, std::string form, std::string path, int tipDir = 0) {
    GuideInfo g;
    g.nId = g.nStepId = id;
    g.nNextStepId = next;
    g.strCondition = std::move(condition);
    g.strFormName = std::move(form);
    g.strObjectPath = std::move(path);
    g.bShowTip = true;
    g.strTipContent = "第" + std::to_string(id) + "步";
    g.nTipDir = tipDir;
    g.nLine = 3 + id;
    return g;
}

// Puts TestMain on the screen over an empty in-memory preference store, so a test begins with a
// usable form and no progress carried over. Tests steer the tutorial by editing the live player
// record and letting frames pass.
class GuideMgrTest : public UIFormFixture {
protected:
    void SetUp() override {
        UIFormFixture::SetUp();
        engine::Prefs::Install(std::make_unique<engine::MemoryPrefStore>());
        // The time scale is global, so it is set both before and after a test; a pause left behind
        // would stop the step timer of the next one.
        engine::Time::SetTimeScale(1.0f);
        manager->ShowUI("TestMain");
        world.Frame();
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        UIFormFixture::TearDown();
    }
    // Runs one frame after loading the rows, enough for a group whose conditions already hold to
    // reach the Guide state. Saved progress must be in the record before this call, since the
    // manager resumes from it.
    GuideMgr* Start(std::vector<GuideInfo> rows) {
        GuideMgr* g = GuideMgr::Instance();
        g->InitWithRows(std::move(rows));
        world.Frame();
        return g;
    }
    // A fresh manager for the next case of a table.
    void Restart() {
        // Validity is asked first, so no manager is requested just to be destroyed. The frame lets
        // the node really go before the next Instance() call.
        if (GuideMgr::IsInstanceValid()) GuideMgr::Instance()->GetNode()->Destroy();
        world.Frame();
    }
    PlayerInfo& Data() { return PlayerData::Instance().Data(); }
    // The mask may not exist yet, for instance when no step was ever shown, so the pointer is
    // tested before its state.
    bool MaskUp(GuideMgr* g) { return g->View().Mask() && g->View().Mask()->ActiveInHierarchy(); }
};

TEST_F(GuideMgrTest, ChainedStepsFollowTapsAndATapOutsideDoesNothing) {
    // Row 2 is chained through nNextStepId and has no condition of its own, so it follows without
    // a new wait. Its own next of 0, with no row after it, ends the tutorial.
    GuideMgr* g = Start({Row(1, 2, "Level:1", "TestMain", "Btn_Weapon"), Row(2, 0, "", "TestMain", "Panel/Btn_Deep")});
    ASSERT_EQ(g->State(), GuideMgr::EM_State::Guide);
    EXPECT_EQ(g->TargetPath(), "TestMain/Btn_Weapon");
    EXPECT_TRUE(MaskUp(g));
    EXPECT_TRUE(g->IsGuiding());
    // The full-screen background would close the form; under the mask it is never reached.
    TapControl("TestMain/Btn_Close");
    EXPECT_TRUE(Form("TestMain")->clicks.empty());
    EXPECT_EQ(Form("TestMain")->maskClicks, 0);
    EXPECT_EQ(g->CurIndex(), 0);
    // The control itself answers, and the tutorial moves on at once to the chained row.
    TapControl("TestMain/Btn_Weapon");
    EXPECT_EQ(Form("TestMain")->clicks, std::vector<std::string>{"Btn_Weapon"});
    EXPECT_EQ(g->CurIndex(), 1);
    EXPECT_EQ(g->TargetPath(), "TestMain/Panel/Btn_Deep");
    TapControl("TestMain/Panel/Btn_Deep");
    EXPECT_TRUE(g->IsFinish());
    EXPECT_EQ(g->State(), GuideMgr::EM_State::None);
    EXPECT_FALSE(MaskUp(g));
    EXPECT_TRUE(Data().bGuideFinish);
    // Finished for good: taps reach the form again.
    TapControl("TestMain/Btn_Weapon");
    EXPECT_EQ(Form("TestMain")->clicks.size(), 2u);
}

// Both rows have a next of 0, so each is a group of its own, and the end of the first is seen as
// CurIndex() going from 0 to 1.
TEST_F(GuideMgrTest, AnUntouchedStepEndsAfterTenSecondsOfGameTimeButNotWhilePaused) {
    GuideMgr* g =
        Start({Row(1, 0, "Level:1", "TestMain", "Btn_Weapon"), Row(2, 0, "Level:1", "TestMain", "Btn_Close")});
    ASSERT_EQ(g->State(), GuideMgr::EM_State::Guide);
    engine::Time::SetTimeScale(0.0f);
    // 12 s would be enough to end the step if the timer ran on real time.
    world.Seconds(12.0f);
    EXPECT_EQ(g->CurIndex(), 0);
    EXPECT_EQ(g->State(), GuideMgr::EM_State::Guide);
    engine::Time::SetTimeScale(1.0f);
    // 9.5 s leaves the step up and another 0.6 s makes 10.1 s. The paused 12 s count for nothing;
    // otherwise the step would be gone at the first check.
    world.Seconds(9.5f);
    EXPECT_EQ(g->CurIndex(), 0);
    world.Seconds(0.6f);
    EXPECT_EQ(g->CurIndex(), 1);
    EXPECT_TRUE(Form("TestMain")->clicks.empty());  // the timer ends the step, it does not press
}

// Three things must hold together before the group starts: the level, its form being open, and
// nothing lying over that form. They are met one after another, and the state stays Check until
// the last.
TEST_F(GuideMgrTest, AGroupWaitsForItsFormWithNoDialogOverIt) {
    GuideMgr* g = Start({Row(1, 0, "Level:3", "TestDialogA", "Btn_Weapon")});
    world.Frame();
    EXPECT_EQ(g->State(), GuideMgr::EM_State::Check);
    Data().nRoleUnlockLevel = 3;
    world.Frame();
    EXPECT_EQ(g->State(), GuideMgr::EM_State::Check);  // its form is not open
    manager->ShowUI("TestDialogA");
    manager->ShowUI("TestPopNormal");
    // Several frames, to show that the group keeps waiting and is not just one frame late.
    world.Frames(3);
    EXPECT_EQ(g->State(), GuideMgr::EM_State::Check);  // a pop-up is over it
    manager->CloseOrReturnUI("TestPopNormal");
    world.Frame();
    EXPECT_EQ(g->State(), GuideMgr::EM_State::Guide);
    EXPECT_EQ(g->TargetPath(), "TestDialogA/Btn_Weapon");
}

// While a dialog covers the group's form, the manager points at the dialog's close button. This is
// help on the way, not a step: the state stays Check, no tip is shown and the index does not move.
TEST_F(GuideMgrTest, ADialogOverTheFormGetsAnArrowOnItsCloseThatTakesNoTouchesAway) {
    GuideMgr* g = Start({Row(1, 0, "Level:3", "TestMain", "Btn_Weapon")});
    manager->ShowUI("TestDialogA");
    world.Frames(2);
    EXPECT_EQ(g->TargetPath(), "");  // the group's conditions do not hold yet: nothing to clear
    Data().nRoleUnlockLevel = 3;
    world.Frames(2);
    EXPECT_EQ(g->State(), GuideMgr::EM_State::Check);
    EXPECT_EQ(g->TargetPath(), "TestDialogA/Btn_Close");
    ASSERT_TRUE(g->View().Arrow() && g->View().Arrow()->ActiveInHierarchy());
    EXPECT_FALSE(g->View().Tip()->ActiveInHierarchy());
    // Only an arrow: the dialog's other buttons still take their taps.
    TapControl("TestDialogA/Btn_Weapon");
    EXPECT_EQ(Form("TestDialogA")->clicks, std::vector<std::string>{"Btn_Weapon"});
    EXPECT_EQ(g->CurIndex(), 0);
    // Closing the dialog uses up no row. It only clears the way, and the group then starts at its
    // first row.
    TapControl("TestDialogA/Btn_Close");
    world.Frames(2);
    EXPECT_FALSE(manager->CheckViewIsShowByName("TestDialogA"));
    EXPECT_EQ(g->State(), GuideMgr::EM_State::Guide);
    EXPECT_EQ(g->TargetPath(), "TestMain/Btn_Weapon");
    EXPECT_EQ(g->CurIndex(), 0);
}

// As written, conditions piled up over the run, so nothing after a battle group could start once
// the player had left that battle.
TEST_F(GuideMgrTest, EachGroupHasOnlyItsOwnConditions) {
    // Level 4 meets Level:4 and later Level:1 as well, so the number in a level condition is a
    // minimum, not an exact match.
    Data().nRoleUnlockLevel = 4;
    GuideMgr* g =
        Start({Row(1, 0, "Level:4|Battle:0", "TestMain", "Btn_Weapon"), Row(2, 0, "Level:1", "TestMain", "Btn_Close")});
    ASSERT_EQ(g->State(), GuideMgr::EM_State::Guide);
    ASSERT_EQ(g->CurConditions().size(), 2u);
    TapControl("TestMain/Btn_Weapon");
    ASSERT_EQ(g->CurConditions().size(), 1u);
    EXPECT_EQ(g->CurConditions()[0].strName, "Level");
    EXPECT_EQ(g->CurConditions()[0].nValue, 1);
    // A battle result no longer matters to the second group.
    FightState* none = nullptr;
    MessageCenter::SendMessage(MessageType::Level_Settlement, KeyValueUpdate(MessageType::Level_Settlement, none));
    world.Frame();
    EXPECT_EQ(g->TargetPath(), "TestMain/Btn_Close");
}

TEST_F(GuideMgrTest, AControlThatNeverAppearsShowsNoMaskAndIsSkipped) {
    GuideMgr* g =
        Start({Row(1, 0, "Level:1", "TestMain", "Panel/Btn_Nowhere"), Row(2, 0, "Level:1", "TestMain", "Btn_Weapon")});
    // The level condition holds and the form is open, but the step cannot be shown without its
    // control. The group stays in Check and no mask goes up, as a mask with no spotlight would
    // block the whole form.
    EXPECT_EQ(g->State(), GuideMgr::EM_State::Check);
    EXPECT_FALSE(MaskUp(g));
    EXPECT_TRUE(Logged("strGameObjectPath is Error!  Panel/Btn_Nowhere"));
    // Meanwhile the form stays usable.
    TapControl("TestMain/Btn_Weapon");
    EXPECT_EQ(Form("TestMain")->clicks.size(), 1u);
    // The manager goes on looking for kMissingTargetSeconds before it gives the row up; the extra
    // 0.2 s carries the test past that limit. The log then names row, table line and full control
    // path, so the faulty table entry can be found.
    world.Seconds(GuideMgr::kMissingTargetSeconds + 0.2f);
    EXPECT_TRUE(Logged("guide row 1 (Config/System/Guide line 4): control \"TestMain/Panel/Btn_Nowhere\""));
    EXPECT_EQ(g->CurIndex(), 1);
    EXPECT_EQ(g->TargetPath(), "TestMain/Btn_Weapon");
}

// A hidden control suspends the step without ending it: mask and IsGuiding() drop within a frame,
// and the same row is shown again once the control is back.
TEST_F(GuideMgrTest, AControlThatGoesAwayTakesTheMaskWithIt) {
    GuideMgr* g = Start({Row(1, 0, "Level:1", "TestMain", "Panel/Btn_Deep")});
    ASSERT_TRUE(MaskUp(g));
    manager->FindFormObject("TestMain", "Panel/Btn_Deep")->SetActive(false);
    world.Frame();
    EXPECT_FALSE(MaskUp(g));
    EXPECT_FALSE(g->IsGuiding());
    // Goes through the Panel node, whose Find reaches the child while it is still inactive.
    manager->FindFormObject("TestMain", "Panel")->Find("Btn_Deep")->SetActive(true);
    world.Frame();
    EXPECT_TRUE(MaskUp(g));
    EXPECT_EQ(g->TargetPath(), "TestMain/Panel/Btn_Deep");
}

// An index that names no row counts as a finished tutorial, on either side of the table. With 2
// rows the valid indexes are 0 and 1, so 5 and -1 both finish it, and an empty table has no valid
// index at all.
TEST_F(GuideMgrTest, NothingToResumeFinishesTheTutorial) {
    struct Case {
        const char* what;
        int rows;
        int savedIndex;
    };
    for (const Case& c :
         {Case{"empty table", 0, 0}, Case{"index past a shortened table", 2, 5}, Case{"negative", 2, -1}}) {
        SCOPED_TRACE(c.what);
        Restart();
        // Cleared for each case, as the case before left it true and the last check would then
        // prove nothing.
        Data().bGuideFinish = false;
        Data().nGuideStepIndex = c.savedIndex;
        std::vector<GuideInfo> rows;
        for (int i = 0; i < c.rows; ++i) rows.push_back(Row(i + 1, 0, "Level:1", "TestMain", "Btn_Weapon"));
        GuideMgr* g = Start(rows);
        EXPECT_TRUE(g->IsFinish());
        EXPECT_EQ(g->State(), GuideMgr::EM_State::None);
        EXPECT_TRUE(Data().bGuideFinish);
    }
}

// The saved index counts rows from 0, so 1 means the second row. A new player is at level 1, so
// the state remains Check until that row's Level:2 is met; row 1's condition would have held at
// once.
TEST_F(GuideMgrTest, SavedProgressResumesAtItsRowWithThatRowsConditions) {
    Data().nGuideStepIndex = 1;
    GuideMgr* g =
        Start({Row(1, 0, "Level:1", "TestMain", "Btn_Weapon"), Row(2, 0, "Level:2", "TestMain", "Btn_Close")});
    EXPECT_EQ(g->CurIndex(), 1);
    EXPECT_EQ(g->State(), GuideMgr::EM_State::Check);
    Data().nRoleUnlockLevel = 2;
    world.Frame();
    EXPECT_EQ(g->TargetPath(), "TestMain/Btn_Close");
    // The record is changed behind the manager's back, so the 1 found after saving can only come
    // from the manager's own index.
    Data().nGuideStepIndex = 0;
    g->SaveGuideData();
    EXPECT_EQ(Data().nGuideStepIndex, 1);
    EXPECT_FALSE(Data().bGuideFinish);
}

// A malformed part is dropped and reported through bad, while the good parts beside it are kept:
// Level:x|Battle:1 gives one condition and an error. Names are not checked here, so Other:2 parses
// cleanly. Empty text means no conditions and is no error.
TEST_F(GuideMgrTest, ConditionTexts) {
    struct Case {
        const char* text;
        size_t count;
        bool malformed;
    };
    for (const Case& c : {Case{"", 0, false}, Case{"Level:3", 1, false}, Case{"Level:3|Battle:1", 2, false},
                          Case{"Level", 0, true}, Case{"Level:x|Battle:1", 1, true}, Case{"Other:2", 1, false}}) {
        SCOPED_TRACE(c.text);
        std::string bad;
        EXPECT_EQ(ParseGuideConditions(c.text, &bad).size(), c.count);
        EXPECT_EQ(!bad.empty(), c.malformed);
    }
}

// The malformed part is dropped while parsing, which leaves the group with nothing to wait for, so
// it starts at once.
TEST_F(GuideMgrTest, AMalformedConditionIsLoggedAndHolds) {
    GuideMgr* g = Start({Row(1, 0, "Level", "TestMain", "Btn_Weapon")});
    EXPECT_TRUE(Logged("is not name:number"));
    EXPECT_EQ(g->State(), GuideMgr::EM_State::Guide);
}

// The counterpart of the malformed case: Stars:1 is well formed, so it is kept as a condition, and
// as no such name is known it blocks the group.
TEST_F(GuideMgrTest, AnUnknownConditionNeverHolds) {
    GuideMgr* g = Start({Row(1, 0, "Stars:1", "TestMain", "Btn_Weapon")});
    world.Frames(5);
    EXPECT_EQ(g->State(), GuideMgr::EM_State::Check);
}

// Directions 2 and 3 share one sprite; 2 shows it turned by 180 degrees about the y axis.
TEST_F(GuideMgrTest, TipBubbleKinds) {
    struct Case {
        int dir;
        const char* sprite;
        float yRotation;
    };
    for (const Case& c :
         {Case{0, "img_guide_tip_1", 0.0f}, Case{2, "img_guide_tip_3", 180.0f}, Case{3, "img_guide_tip_3", 0.0f}}) {
        SCOPED_TRACE(c.dir);
        Restart();
        Data().nGuideStepIndex = 0;
        GuideMgr* g = Start({Row(1, 0, "Level:1", "TestMain", "Btn_Weapon", c.dir)});
        engine::Node* tip = g->View().Tip();
        ASSERT_TRUE(tip && tip->ActiveInHierarchy());
        auto* bubble = tip->GetComponentInChildren<engine::ui::Image>(true);
        ASSERT_TRUE(bubble);
        EXPECT_EQ(bubble->sprite, std::string("UI/Atlas/Other/") + c.sprite);
        // Mirrored: the bubble's x axis points the other way.
        const glm::vec3 x = bubble->GetNode()->LocalRotation() * glm::vec3(1.0f, 0.0f, 0.0f);
        // The rotation is worked out in floats, so the turned axis is compared with a tolerance,
        // not for an exact -1.
        EXPECT_NEAR(x.x, c.yRotation > 90.0f ? -1.0f : 1.0f, 1e-3f);
        EXPECT_EQ(tip->GetComponentInChildren<engine::ui::Text>(true)->text, "第1步");
    }
}

TEST_F(GuideMgrTest, EveryTipBubbleStaysOnTheScreen) {
    // tipPos is the position asked for in the row and shown is where the bubble ends up, both
    // measured from the middle of the canvas. The limit is half the canvas less half the bubble
    // less the margin: 375 - 230 - 12 = 133 across and 667 - 110 - 12 = 545 up or down. So (-400,
    // 700) is pulled to (-133, 545), while (0, -300) is inside and stays.
    struct Case {
        glm::vec3 tipPos;
        glm::vec2 shown;
    };
    // The bubble is 460 x 220 on a canvas of 750 x 1334, 12 units in from the edges.
    for (const Case& c : {Case{{180, -60, 0}, {133, -60}}, Case{{-400, 700, 0}, {-133, 545}},
                          Case{{0, -300, 0}, {0, -300}}, Case{{100, -900, 0}, {100, -545}}}) {
        SCOPED_TRACE(c.tipPos.x);
        Restart();
        Data().nGuideStepIndex = 0;
        GuideInfo row = Row(1, 0, "Level:1", "TestMain", "Btn_Weapon");
        row.vTipPos = c.tipPos;
        GuideMgr* g = Start({row});
        auto* rt = g->View().Tip()->GetComponent<engine::ui::RectTransform>();
        EXPECT_NEAR(rt->AnchoredPosition().x, c.shown.x, 0.01f);
        EXPECT_NEAR(rt->AnchoredPosition().y, c.shown.y, 0.01f);
    }
}

}  // namespace
}  // namespace game::testing
