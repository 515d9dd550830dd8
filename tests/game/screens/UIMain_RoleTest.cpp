/*
 * Checks the role card: Show opens the form and then sends it a level, and the tests read back the
 * texts, the fading stat tip, the model preview and the switching of the field camera. The form
 * has to be open before the message goes out, since its listener is gone once it is closed. With
 * level 5 unlocked, sending 0 shows level 5 with the banner for a new one, while sending 3 shows
 * the card without it.
 */
#include "game/screens/UIMain_Role.h"

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "game/core/GameServices.h"
#include "game/core/MessageType.h"
#include "game/screens/RoleCardTexts.h"
#include "game/field/PlayerManager.h"
#include "tests/game/screens/ScreenFixture.h"

namespace game::testing {
namespace {

class UIMain_RoleTest : public ModelScreenFixture {
protected:
    void Show(int level) {
        manager->ShowUI("Main_Role");
        MessageCenter::SendMessage(MessageType::Main_Role_Show, KeyValueUpdate(MessageType::Main_Role_Show, level));
    }
    float TipAlpha() {
        return manager->CachedForm("Main_Role")
            ->GetNode()
            ->FindDeep("Tip")
            ->GetComponent<engine::ui::CanvasGroup>()
            ->alpha;
    }

    engine::Node* Model() { return PlayerManager::Instance().RoleSingle(); }
};

TEST_F(UIMain_RoleTest, ANewLevelShowsTheBannerAndTheStatTipThatFadesAfterTwoSeconds) {
    Data().nRoleUnlockLevel = 5;
    Show(0);
    const RoleInfo& r4 = *CTBLInfo::Instance().GetRoleInfo(4);
    const RoleInfo& r5 = *CTBLInfo::Instance().GetRoleInfo(5);
    EXPECT_EQ(TextOf("Main_Role/Text_Name"), "5级 " + r5.strName);
    EXPECT_TRUE(ActiveAt("Main_Role/Img_New"));
    EXPECT_EQ(TextOf("Main_Role/Img_New"), "解锁新宠物\n<size=30>5级 " + r5.strName + "</size>");
    EXPECT_EQ(TextOf("Main_Role/Tip"), RoleCardTexts::AddAttr(r4, r5));
    EXPECT_FLOAT_EQ(TipAlpha(), 1.0f);
    // The three steps sample the tip at 2.0, 2.5 and 3.1 seconds: still about 1, then between 0.3
    // and 0.7, then 0. The tolerance at 2.0 allows for the fade having just begun.
    Step(2.0f);
    EXPECT_NEAR(TipAlpha(), 1.0f, 0.05f);
    Step(0.5f);
    EXPECT_GT(TipAlpha(), 0.3f);
    EXPECT_LT(TipAlpha(), 0.7f);
    Step(0.6f);
    EXPECT_FLOAT_EQ(TipAlpha(), 0.0f);
    EXPECT_EQ(camera, std::vector<bool>{false}) << "the field camera stops taking gestures under the card";
}

TEST_F(UIMain_RoleTest, ThePreviewDropsInThenSpinsAndClosingReleasesIt) {
    Show(3);
    engine::Node* model = Model();
    ASSERT_TRUE(model);
    auto* preview =
        manager->CachedForm("Main_Role")->GetNode()->FindDeep("Img_Role")->GetComponent<engine::ui::RawImage>();
    EXPECT_TRUE(preview->texture);
    EXPECT_NEAR(UIDragRotate::PitchYaw(model->LocalRotation()).y, 0.0f, 1e-3f) << "facing the player";
    EXPECT_FLOAT_EQ(model->LocalPosition().y, 2.0f);
    EXPECT_FALSE(ActiveAt("Main_Role/Img_New"));
    Step(1.05f);
    EXPECT_NEAR(model->LocalPosition().y, 0.0f, 1e-4f);
    auto* card = Shown<UIMain_Role>("Main_Role");
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->IsRotating());
    const glm::quat before = model->LocalRotation();
    Step(0.5f);
    // Multiplying by the inverse of the earlier rotation leaves just the turn made since; half a
    // second at 50 degrees a second gives 25.
    const float turned = glm::degrees(glm::angle(glm::inverse(before) * model->LocalRotation()));
    EXPECT_NEAR(turned, 25.0f, 1.0f);  // 50 degrees a second

    TapControl("Main_Role/Btn_Close");
    EXPECT_FALSE(manager->CheckViewIsShowByName("Main_Role"));
    EXPECT_FALSE(Model());
    EXPECT_EQ(PlayerManager::Instance().tranUISingleRole->ChildCount(), 0u) << "model and camera released";
    // The list keeps the camera switches in order: off when the card opened, on when it closed.
    EXPECT_EQ(camera, (std::vector<bool>{false, true}));
    EXPECT_EQ(MessageCenter::ListenerCount(MessageType::Main_Role_Show), 0u);
}

TEST_F(UIMain_RoleTest, AShowWithoutALevelIsIgnored) {
    manager->ShowUI("Main_Role");
    // Read after opening, so the comparison covers the two messages: one without a payload, one
    // with a string where a level number belongs.
    const std::string before = TextOf("Main_Role/Text_Name");
    MessageCenter::SendMessage(MessageType::Main_Role_Show);
    MessageCenter::SendMessage(MessageType::Main_Role_Show,
                               KeyValueUpdate(MessageType::Main_Role_Show, std::string("x")));
    EXPECT_EQ(TextOf("Main_Role/Text_Name"), before);
    EXPECT_FALSE(Model());
}

}  // namespace
}  // namespace game::testing
