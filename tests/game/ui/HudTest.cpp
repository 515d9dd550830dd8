/*
 * Checks the HUD pieces drawn over the field: conversion from screen pixels to reference units,
 * tips, floating texts, combatant bars and the burst of collected icons. The fixture supplies a
 * world whose time the tests advance with Seconds and Frame, and a UI manager that creates the HUD
 * nodes. Most tests show something, step the time to chosen moments and compare position, scale or
 * alpha there. Nodes that remove themselves are held through Weak references, which turn false
 * once the node is gone. The screen size is shared state, and world positions convert at ten units
 * to one only while it is 750 by 1334.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/res/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/tables/CTBLInfo.h"
#include "game/ui/UIHudBar.h"
#include "game/ui/UIHudFloatText.h"
#include "game/ui/UIPropCollectEffect.h"
#include "game/ui/UIScreenPoint.h"
#include "tests/game/ui/TestCamera.h"
#include "tests/game/ui/UIFormFixture.h"

namespace game::testing {
namespace {

// A pixel is measured from the centre and scaled by 750 over the screen width. On 1080 by 1920 the
// top right corner gives (1080 - 540) * 750 / 1080 = 375 and (1920 - 960) * 750 / 1080 = 666.67.
TEST(UIScreenPointTest, ScreenPixelsBecomeReferenceUnitsFromTheCentre) {
    struct Case {
        int w, h;
        glm::vec2 in, out;
    } cases[] = {
        {1080, 1920, {1080, 1920}, {375, 666.6667f}},
        {1080, 1920, {540, 960}, {0, 0}},
        {750, 1334, {0, 0}, {-375, -667}},
        {751, 1335, {751, 1335}, {375.499f, 667.1105f}},  // halves by whole-number division
    };
    for (const Case& c : cases) {
        engine::Screen::SetSize(c.w, c.h);
        glm::vec2 r = UIScreenPoint::RealScreenPoint(c.in);
        EXPECT_NEAR(r.x, c.out.x, 1e-2f) << c.w << "x" << c.h;
        EXPECT_NEAR(r.y, c.out.y, 1e-2f) << c.w << "x" << c.h;
    }
    engine::Screen::SetSize(750, 1334);
    EXPECT_NEAR(UIScreenPoint::RealScreenPoint(glm::vec3(3, 400, 7)).y, 400.0f, 0.02f);
    engine::Screen::SetSize(1080, 2340);
    // The overload for a 3D point corrects y by the ratio of the reference aspect, 750 / 1334 =
    // 0.5622, to the screen's own. On 1080 by 2340 that is 0.5622 / 0.4615, so 400 becomes about
    // 487, while at the reference size it stays 400.
    EXPECT_NEAR(UIScreenPoint::RealScreenPoint(glm::vec3(3, 400, 7)).y, 400.0f * 0.5622189f / (1080.0f / 2340.0f),
                1e-3f);
    // The size is global, so the reference size is put back for the tests that follow.
    engine::Screen::SetSize(750, 1334);
}

class HudTest : public UIFormFixture {
protected:
    void SetUp() override {
        UIFormFixture::SetUp();
        // Ten pixels per world unit around the screen centre on the plane z = 10.
        test::PlacePictureCamera(world.scene);
    }
    // Reads the node's own group without a null check, so it may be called just on nodes that
    // carry a CanvasGroup, as the tips, bars and red hit texts here do.
    static float Alpha(engine::Node* n) { return n->GetComponent<engine::ui::CanvasGroup>()->alpha; }
};

TEST_F(HudTest, TipsStayFadeDuringTheirLastSecondAndGo) {
    engine::Weak<engine::Node> tip = manager->ShowHudCommonTip("金币不足", {0, 0}, 3.0f);
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->Parent(), manager->LayerNode(UIPositionType::PopUp));
    EXPECT_EQ(tip->GetComponentInChildren<engine::ui::Text>()->text, "金币不足");
    // A tip of 3 seconds is opaque up to second 2. The steps look at 1.9 s (alpha 1), 2.5 s (half
    // faded) and 3.1 s (gone).
    world.Seconds(1.9f);
    EXPECT_FLOAT_EQ(Alpha(tip.Get()), 1.0f);
    world.Seconds(0.6f);
    EXPECT_NEAR(Alpha(tip.Get()), 0.5f, 0.05f);
    world.Seconds(0.6f);
    EXPECT_FALSE(tip);

    // A short tip fades from the start and is gone before its fade could end.
    engine::Weak<engine::Node> quick = manager->ShowHudCommonTip("提示", {0, 0}, 0.5f);
    // The fade still runs at the pace of a full second, so after 0.2 s alpha is near 0.8; at 0.55
    // s the tip's 0.5 s are over and it is removed with the fade unfinished.
    world.Seconds(0.2f);
    EXPECT_LT(Alpha(quick.Get()), 1.0f);
    EXPECT_GT(Alpha(quick.Get()), 0.7f);
    world.Seconds(0.35f);
    EXPECT_FALSE(quick);
}

TEST_F(HudTest, FloatingTextsAnimateInTheirStyleAndRemoveThemselves) {
    engine::Weak<engine::Node> up =
        manager->ShowHudFloatText("+12万", {0, 10, test::kPictureDepth}, UIHudFloatText::kUp);
    ASSERT_TRUE(up);
    EXPECT_EQ(up->Parent(), manager->TranSpecial());
    EXPECT_FLOAT_EQ(up->LocalPosition().y, 100.0f);  // 10 units up is 100 pixels = 100 reference units
    // A raw pointer into the text's node, valid until the node removes itself, so it must not be
    // read after the last time step of this part.
    auto* text = up->GetComponent<engine::ui::Text>();
    EXPECT_EQ(text->text, "+12万");
    EXPECT_TRUE(text->bold);
    EXPECT_EQ(text->fontSize, 24.0f);
    // Half a second in, the text has risen 60 units, from 100 to 160, and is still opaque. Fading
    // shows by 0.75 s, and at 1.05 s the node is gone.
    world.Seconds(0.5f);
    EXPECT_NEAR(up->LocalPosition().y, 160.0f, 1e-2f);
    EXPECT_FLOAT_EQ(text->color.a, 1.0f);
    world.Seconds(0.25f);
    EXPECT_LT(text->color.a, 0.9f);
    world.Seconds(0.3f);
    EXPECT_FALSE(up);

    // This style grows from scale 0 to full size in half a second and shrinks back in the next
    // half.
    engine::Weak<engine::Node> merge = manager->ShowHudFloatText("+3", {0, 0, 5}, UIHudFloatText::kCompose);
    EXPECT_EQ(merge->LocalScale(), glm::vec3(0.0f));
    EXPECT_EQ(merge->GetComponent<engine::ui::Text>()->fontSize, 50.0f);
    world.Seconds(0.5f);
    EXPECT_NEAR(merge->LocalScale().x, 1.0f, 1e-3f);
    world.Seconds(0.5f);
    // The two steps end right on the one-second mark, so one more frame gives the removal time to
    // happen.
    world.Frame();
    EXPECT_FALSE(merge) << "back to scale 0 and gone after one second";

    // This style starts at three times its size and nearly transparent, and settles to normal
    // within 0.3 s. Its sideways start is not fixed, so the test checks the half-open range from
    // -50 to 50 instead of a value.
    engine::Weak<engine::Node> hit = manager->ShowHudFloatText("-50", {0, 0, 5}, UIHudFloatText::kRedBlood);
    EXPECT_EQ(hit->LocalScale(), glm::vec3(3.0f));
    EXPECT_FLOAT_EQ(Alpha(hit.Get()), 0.3f);
    EXPECT_GE(hit->LocalPosition().x, -50.0f);
    EXPECT_LT(hit->LocalPosition().x, 50.0f);
    EXPECT_TRUE(hit->GetComponent<engine::ui::Text>()->outline);
    world.Seconds(0.3f);
    EXPECT_NEAR(hit->LocalScale().x, 1.0f, 1e-3f);
    EXPECT_NEAR(Alpha(hit.Get()), 1.0f, 1e-3f);
    world.Seconds(0.7f);
    EXPECT_FALSE(hit);

    // This style drops 50 units while drifting 20 to one side. The absolute value accepts either
    // side.
    engine::Weak<engine::Node> hurt = manager->ShowHudFloatText("-7", {0, 0, 5}, UIHudFloatText::kWhiteBlood);
    world.Seconds(0.5f);
    EXPECT_NEAR(hurt->LocalPosition().y, -50.0f, 1e-2f);
    EXPECT_NEAR(std::abs(hurt->LocalPosition().x), 20.0f, 1e-2f);
    world.Seconds(0.6f);
    EXPECT_FALSE(hurt);

    // Another type shows its text and stays where it is.
    engine::Weak<engine::Node> other = manager->ShowHudFloatText("?", {0, 0, 5}, 3);
    world.Seconds(2.0f);
    ASSERT_TRUE(other);
    EXPECT_EQ(other->LocalPosition().y, 0.0f);
}

TEST_F(HudTest, FieldTextsHideUnderAScreenThatCoversTheFieldAndGoWithTheField) {
    engine::Weak<engine::Node> text = manager->ShowHudFloatText("+12", {0, 0, 10}, 0);
    ASSERT_TRUE(text);
    manager->ShowUI("TestMain");  // a panel of the field's own: the texts float over it
    manager->ShowUI("TestDialogA");
    EXPECT_TRUE(manager->FieldHudShown());
    // Opening a panel and a dialog left the field's texts visible; a covering screen is what hides
    // them.
    manager->ShowUI("TestCover");
    EXPECT_FALSE(manager->FieldHudShown());
    EXPECT_EQ(engine::ui::CanvasGroup::StateAt(*text.Get()).alpha, 0.0f);
    // A text created while the field is covered must start out hidden too, not just those that
    // were already there.
    engine::Weak<engine::Node> later = manager->ShowHudFloatText("+13", {0, 0, 10}, 0);
    EXPECT_EQ(engine::ui::CanvasGroup::StateAt(*later.Get()).alpha, 0.0f);
    // Touches pass the texts whether they show or not.
    EXPECT_FALSE(engine::ui::CanvasGroup::StateAt(*text.Get()).blocksRaycasts);
    // Closing a form other than the cover must not bring the texts back; they return when the
    // cover itself closes.
    manager->CloseOrReturnUI("TestDialogA");
    EXPECT_FALSE(manager->FieldHudShown());
    manager->CloseOrReturnUI("TestCover");
    EXPECT_TRUE(manager->FieldHudShown());
    EXPECT_EQ(engine::ui::CanvasGroup::StateAt(*later.Get()).alpha, 1.0f);

    engine::Weak<engine::Node> bar = manager->ShowHudBar();
    manager->ClearFieldHud();
    // A frame passes before the references are checked, so that the removal can complete. Bars are
    // cleared along with the texts.
    world.Frame();
    EXPECT_FALSE(text);
    EXPECT_FALSE(later);
    EXPECT_FALSE(bar);
}

TEST_F(HudTest, BarsFollowTheirCombatantAndHideBehindTheCamera) {
    engine::Node* bar = manager->ShowHudBar();
    ASSERT_TRUE(bar);
    engine::Node* fighter = world.scene.CreateNode("Fighter");
    // At ten pixels to the unit, x = 5 lands 50 reference units right of the centre.
    fighter->SetPosition({5, 0, 10});
    auto* hud = bar->GetComponent<UIHudBar>();
    hud->Init(1, fighter, 1);
    EXPECT_EQ(hud->ImgValue()->sprite, "UI/Atlas/Other/HpBarEnemy");
    EXPECT_FLOAT_EQ(bar->LocalPosition().x, 50.0f);
    EXPECT_FLOAT_EQ(bar->LocalPosition().y, 35.0f);  // raised 1.5 + 2 units at first
    world.Frame();
    EXPECT_FLOAT_EQ(bar->LocalPosition().y, 40.0f);  // then 2 + 2 units, every frame

    // A small unit table replaces the loaded one, so the expected texts do not depend on shipped
    // data. Its second column is the number of digits from which a unit applies: five for 万, nine
    // for 亿.
    CTBLInfo& t = CTBLInfo::Instance();
    t.LoadTBLByContent("units\ntypes\nId\tDigit\tName\n1\t1\t\n2\t5\t万\n3\t9\t亿\n",
                       [&t](CTBLLoader& l) { t.LoadLevelValueInfo(l); });
    // Zero hit points must give an empty bar and a plain "0/100", with no unit and no decimals.
    hud->SetSliderValue(0, 100, 1);
    EXPECT_EQ(hud->TextValue()->text, "0/100");
    EXPECT_EQ(hud->ImgValue()->fillAmount, 0.0f);
    hud->SetSliderValue(80, 100, 1);
    EXPECT_EQ(hud->TextValue()->text, "80/100");
    EXPECT_FLOAT_EQ(hud->ImgValue()->fillAmount, 0.8f);
    // Hit points of a higher unit level read in units, as gold does.
    hud->SetSliderValue(3.5f, 120.0f, 2);
    EXPECT_EQ(hud->TextValue()->text, "3.5万/120.0万");
    // At level 1 the value is a plain number; 12000 has five digits, reaches 万 and reads 1.2万.
    hud->SetSliderValue(12000, 30000, 1);
    EXPECT_EQ(hud->TextValue()->text, "1.2万/3.0万");

    // Behind the camera its viewport point is inside 0..1, yet it is not in view.
    fighter->SetPosition({5, 0, -190});
    world.Frame();
    EXPECT_EQ(Alpha(bar), 0.0f);
    // Hiding changes just the alpha and keeps the node, so the bar reappears on the next frame
    // once its fighter is back in view.
    fighter->SetPosition({5, 0, 10});
    world.Frame();
    EXPECT_EQ(Alpha(bar), 1.0f);
    // 500 units are 5000 pixels from the centre, far past the half width of 375.
    fighter->SetPosition({500, 0, 10});  // off the right edge
    world.Frame();
    EXPECT_EQ(Alpha(bar), 0.0f);
}

TEST_F(HudTest, TheCollectBurstSpringsOutWaitsAndFliesToItsCounter) {
    // A counter icon at the top left and the effect at the screen centre, as a currency bar has.
    std::string error;
    auto t = engine::Template::Parse(R"({"name":"Bar","components":[{"type":"RectTransform","anchor":"stretch"}],
        "children":[{"name":"Img_Icon","position":[-300,600,0],"components":[{"type":"RectTransform","size":[64,64]},
                        {"type":"Image"}]},
                    {"name":"Gold","components":[{"type":"RectTransform","size":[10,10]},
                        {"type":"UIPropCollectEffect","target":"Img_Icon","spriteIcon":"UI/Atlas/Other/Gold",
                         "timeToCollect":1}]}]})",
                                     "test", &error);
    ASSERT_TRUE(t) << error;
    engine::Node* bar = t->Instantiate(world.scene, manager->LayerNode(UIPositionType::Fixed), nullptr);
    auto* effect = bar->Find("Gold")->GetComponent<UIPropCollectEffect>();
    // Init picks how many icons fly, from 2 to 9, and works out the target. The effect sits at the
    // centre of the same parent as the icon, so the target equals the icon's own local position.
    effect->Init();
    EXPECT_GE(effect->nCount, 2);
    EXPECT_LT(effect->nCount, 10);
    EXPECT_EQ(effect->vTargetPos, glm::vec3(-300, 600, 0));

    const int count = effect->nCount;
    // Played twice to show that a finished run leaves the effect ready to start again with the
    // same number of icons.
    for (int play = 0; play < 2; ++play) {
        effect->StartCollectAnimation();
        ASSERT_EQ(static_cast<int>(effect->listTranProp.size()), count) << "the same number every play";
        // If this second start were accepted, the list would gain a second set of icons.
        effect->StartCollectAnimation();  // ignored while it plays
        EXPECT_EQ(static_cast<int>(effect->listTranProp.size()), count);
        // The icons spring out for half a second; the extra frame carries the effect over that
        // boundary into Wait.
        world.Seconds(0.5f);
        world.Frame();
        EXPECT_EQ(effect->state, UIPropCollectEffect::EM_State::Wait);
        // Icons and burst positions are matched by index, and during the wait each icon rests
        // exactly on its own position.
        for (size_t i = 0; i < effect->listTranProp.size(); ++i) {
            EXPECT_EQ(effect->listTranProp[i]->LocalPosition(), effect->listBoomPos[i]);
            EXPECT_EQ(effect->listTranProp[i]->GetComponent<engine::ui::Image>()->sprite, "UI/Atlas/Other/Gold");
        }
        world.Seconds(0.5f);
        EXPECT_EQ(effect->state, UIPropCollectEffect::EM_State::ToTarget);
        // Half of the one-second flight has passed, so each icon should be near the middle of its
        // path. The tolerance of 30 units absorbs the extra frame above on a path of roughly 670
        // units.
        world.Seconds(0.5f);
        for (size_t i = 0; i < effect->listTranProp.size(); ++i) {
            glm::vec3 halfway = (effect->listBoomPos[i] + effect->vTargetPos) * 0.5f;
            EXPECT_NEAR(glm::distance(effect->listTranProp[i]->LocalPosition(), halfway), 0.0f, 30.0f);
        }
        // This brings the flight to 1.1 s, past its end: the icons must be gone from the list and
        // from the node tree.
        world.Seconds(0.6f);
        EXPECT_FALSE(effect->bIsPlaying);
        EXPECT_TRUE(effect->listTranProp.empty());
        EXPECT_EQ(bar->Find("Gold")->ChildCount(), 0u);
    }
    effect->StartCollectAnimation();
    // Stopping in the middle of a play takes effect at once, with no frame in between.
    effect->StopCollectAnimation();
    EXPECT_FALSE(effect->bIsPlaying);
    EXPECT_EQ(effect->state, UIPropCollectEffect::EM_State::None);
}

}  // namespace
}  // namespace game::testing
