// The UI's small behaviours: the click every form button plays through the audio manager, the
// pulsing and fading highlights on real time, the light band over advert buttons and the text
// outline.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Text.h"
#include "game/av/AutoPulse.h"
#include "game/av/CAudioMgr.h"
#include "game/av/FlowLight.h"
#include "game/av/TextOutline.h"
#include "game/av/UIButtonClickSound.h"
#include "game/tables/CTBLInfo.h"
#include "tests/game/ui/UIFormFixture.h"

namespace game::testing {
namespace {

class UIBehavioursTest : public UIFormFixture {
protected:
    void SetUp() override {
        UIFormFixture::SetUp();
        CTBLInfo& t = CTBLInfo::Instance();
        t.LoadTBLByContent(
            "audio\ntypes\nId\tLoop\tVolume\tBlend\tMinRange\tMaxRange\tRes\n"
            "2101\t0\t1\t0\t1\t500\tAudio/Sound_2101\n2104\t0\t1\t0\t1\t500\tAudio/Sound_2104\n",
            [&t](CTBLLoader& l) { t.LoadAudioInfo(l); });
        engine::Time::SetTimeScale(1.0f);
    }
    void TearDown() override {
        // Several tests leave the scale at 0, and it is shared state, so it goes back to 1 before
        // the fixture is torn down.
        engine::Time::SetTimeScale(1.0f);
        UIFormFixture::TearDown();
    }
    // The names of the sound sources the audio manager started, in order.
    std::vector<std::string> Sounds() {
        // Child order matches starting order only while no source is reused, since a reused one
        // keeps its old place. Inactive children are idle sources and are skipped.
        std::vector<std::string> out;
        CAudioMgr* audio = CAudioMgr::Instance();
        for (size_t i = 0; i < audio->GetNode()->ChildCount(); ++i) {
            engine::Node* n = audio->GetNode()->Child(i);
            if (n->ActiveSelf() && n->GetComponent<engine::AudioSource>()) out.push_back(n->Name());
        }
        return out;
    }
    // Parented under the UI manager's node, with the size set at once so that the behaviours added
    // afterwards find a laid-out rect.
    engine::Node* UINode(const std::string& name, glm::vec2 size = {200, 100}) {
        engine::Node* n = world.scene.CreateNode(name, manager->GetNode());
        n->AddComponent<engine::ui::RectTransform>()->sizeDelta = size;
        return n;
    }
};

TEST_F(UIBehavioursTest, FormButtonsPlayTheClickSoundOrTheirOwn) {
    manager->ShowUI("TestMain");
    world.Frame();
    engine::Node* deep = manager->FindFormObject("TestMain", "Panel/Btn_Deep");
    ASSERT_TRUE(deep && deep->GetComponent<UIButtonClickSound>()) << "nested buttons click too";
    // Ids are changed on the live components after the form is shown, so each tap must read the id
    // as it stands then.
    deep->GetComponent<UIButtonClickSound>()->nIdAudioSound = 2104;
    manager->FindFormObject("TestMain", "Btn_CloseLater")->GetComponent<UIButtonClickSound>()->nIdAudioSound = 0;

    TapControl("TestMain/Btn_Weapon");
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Sound_2101"});
    EXPECT_EQ(Form("TestMain")->clicks, std::vector<std::string>{"Btn_Weapon"});  // the button still works
    TapControl("TestMain/Panel/Btn_Deep");
    // The first sound is still active, so the list grows with each tap. That is why an unchanged
    // size of 2 after the last tap proves the silence.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"Sound_2101", "Sound_2104"}));
    TapControl("TestMain/Btn_CloseLater");
    EXPECT_EQ(Sounds().size(), 2u) << "0 keeps a button silent";
}

TEST_F(UIBehavioursTest, AClickSoundWithoutAButtonDoesNothing) {
    engine::Node* n = UINode("Plain");
    // The image gives the node something to draw but no click to report, so the sound component
    // has no button to attach to and must put up with that.
    n->AddComponent<engine::ui::Image>();
    n->AddComponent<UIButtonClickSound>();
    world.Tap({375, 667});
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(UIBehavioursTest, AutoScalePulsesOnRealTimeAndResetsWhenHidden) {
    engine::Node* n = UINode("Pulse");
    auto* pulse = n->AddComponent<AutoScale>();
    // Linear easing makes the expected values proportional to time: the scale climbs from 1.0 to
    // 1.2 in 0.4 s, so 0.2 s is halfway, at 1.1.
    pulse->ease = engine::tween::Ease::Linear;
    world.Frame();
    world.Seconds(0.2f);
    EXPECT_NEAR(n->LocalScale().x, 1.1f, 0.02f);
    world.Seconds(0.2f);
    EXPECT_NEAR(n->LocalScale().x, 1.2f, 0.02f);
    // A paused game (time scale 0) does not stop it, nor give it a loop of no length.
    engine::Time::SetTimeScale(0.0f);
    world.Seconds(0.2f);
    // The pulse has turned round at 1.2 and is halfway down again, which it could not be if it
    // followed the stopped game time.
    EXPECT_NEAR(n->LocalScale().x, 1.1f, 0.02f);
    n->SetActive(false);
    // The reset happens during deactivation itself, with no frame in between. The wait that
    // follows shows that no running tween writes to the scale afterwards.
    EXPECT_FLOAT_EQ(n->LocalScale().x, 1.0f);
    world.Seconds(0.3f);
    EXPECT_FLOAT_EQ(n->LocalScale().x, 1.0f);
}

TEST_F(UIBehavioursTest, AutoAlphaFadesAndStopsAtZeroWhenDeactivatedMidFade) {
    engine::Node* n = UINode("Glow");
    auto* fade = n->AddComponent<AutoAlpha>();
    fade->ease = engine::tween::Ease::Linear;
    world.Frame();
    // UINode adds no CanvasGroup, so the one found here was put there by AutoAlpha.
    auto* group = n->GetComponent<engine::ui::CanvasGroup>();
    ASSERT_TRUE(group);
    engine::Time::SetTimeScale(0.0f);
    world.Seconds(0.25f);
    // Halfway after 0.25 s of real time, so a full linear fade takes 0.5 s. Deactivating now
    // catches it in the middle.
    EXPECT_NEAR(group->alpha, 0.5f, 0.05f);
    n->SetActive(false);
    // Hidden means fully transparent here, whereas AutoScale goes back to its normal size.
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    world.Seconds(0.3f);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
}

TEST_F(UIBehavioursTest, FlowLightSweepsItsBandOverTheImageOnly) {
    engine::Node* n = UINode("Btn_Ad", {300, 100});
    n->AddComponent<engine::ui::Image>();
    auto* flow = n->AddComponent<FlowLight>();
    flow->speed = 0.5f;  // a cycle of 2 s, the band crossing in the first 1.2 s
    engine::Time::SetTimeScale(0.0f);
    world.Seconds(0.6f);
    // The phase is time multiplied by speed: 0.6 s at 0.5 is 0.3, the middle of a crossing that
    // ends at 0.6.
    EXPECT_NEAR(flow->Phase(), 0.3f, 0.02f);
    engine::UIDrawList list;
    engine::ui::BuildDrawList(world.scene, list);
    const engine::UIQuadCmd* band = nullptr;
    const engine::UIQuadCmd* image = nullptr;
    for (const auto& c : list.Commands()) {
        if (c.kind != engine::UIDrawCmd::Kind::Quad) continue;
        // The quads carry no names, so they are told apart by shape: only the band is rotated, and
        // the image is the upright one 300 wide.
        if (c.quad.rotation != 0.0f)
            band = &c.quad;  // the band leans
        else if (std::abs(c.quad.rect.w - 300.0f) < 1.0f)
            image = &c.quad;
    }
    ASSERT_TRUE(band && image);
    // The band is clipped to the image's own rect, so its leaning ends cannot spill onto what lies
    // beside the button.
    EXPECT_FLOAT_EQ(band->clip.x, image->rect.x);
    EXPECT_FLOAT_EQ(band->clip.w, image->rect.w);
    EXPECT_GT(band->rect.x + band->rect.w * 0.5f, image->rect.x);
    EXPECT_LT(band->rect.x + band->rect.w * 0.5f, image->rect.x + image->rect.w);
    // 1.4 s in all is phase 0.7: after the crossing ends at 1.2 s and before the next begins at 2
    // s.
    world.Seconds(0.8f);  // resting now
    // The same list is filled again, so finding no band also relies on the build dropping the
    // earlier commands. `band` and `image` point into the old contents and must not be used after
    // this.
    engine::ui::BuildDrawList(world.scene, list);
    size_t bands = 0;
    for (const auto& c : list.Commands()) bands += c.kind == engine::UIDrawCmd::Kind::Quad && c.quad.rotation != 0.0f;
    EXPECT_EQ(bands, 0u);
}

TEST_F(UIBehavioursTest, TextOutlineSetsTheOutline) {
    engine::Node* n = UINode("Text_Header");
    auto* text = n->AddComponent<engine::ui::Text>();
    auto* outline = n->AddComponent<TextOutline>();
    outline->OutlineWidth = 3;
    outline->OutlineColor = {0.1f, 0.2f, 0.3f, 1.0f};
    // Changing the fields does nothing to the text until Apply copies them over.
    outline->Apply();
    EXPECT_TRUE(text->outline);
    EXPECT_FLOAT_EQ(text->outlineWidth, 3.0f);
    EXPECT_FLOAT_EQ(text->outlineColor.g, 0.2f);
    outline->OutlineWidth = 0;
    outline->Apply();
    // A width of 0 switches the outline off altogether instead of leaving one of no width.
    EXPECT_FALSE(text->outline);
}

}  // namespace
}  // namespace game::testing
