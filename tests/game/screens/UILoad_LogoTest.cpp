#include "game/screens/UILoad_Logo.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/MessageType.h"
#include "tests/game/screens/ScreenFixture.h"

namespace game::testing {
namespace {

class UILoad_LogoTest : public ScreenFixture {};

TEST_F(UILoad_LogoTest, FadesInThenStartsTheGameOnceAndCloses) {
    int starts = 0;
    MessageCenter::RegisterListener(MessageType::Game_Start, DelMessageDelivery(this, 1, [&](const KeyValueUpdate*) {
                                        ++starts;
                                        // The field's forms open inside the start: the logo must not cover them.
                                        EXPECT_TRUE(manager->CheckViewIsShowByName("Load_Logo"));
                                    }));
    manager->ShowUI("Load_Logo");
    engine::Node* group = manager->CachedForm("Load_Logo")->GetNode()->FindDeep("Logo");
    ASSERT_TRUE(group);
    auto* alpha = group->GetComponent<engine::ui::CanvasGroup>();
    ASSERT_TRUE(alpha);
    EXPECT_FLOAT_EQ(alpha->alpha, 0.0f);
    Step(0.25f);
    EXPECT_GT(alpha->alpha, 0.2f);
    EXPECT_LT(alpha->alpha, 0.8f);
    Step(0.3f);
    EXPECT_FLOAT_EQ(alpha->alpha, 1.0f);
    Step(0.9f);  // 1.45 s
    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(manager->CheckViewIsShowByName("Load_Logo"));
    Step(0.1f);
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(manager->CheckViewIsShowByName("Load_Logo"));
    Step(3.0f);
    EXPECT_EQ(starts, 1);
}

// Nothing of the field shows through the logo, so its camera sleeps; it must be awake again when
// the field is entered, or the player would look at a black field.
TEST_F(UILoad_LogoTest, TheFieldCameraSleepsUnderTheLogoAndWakesForTheField) {
    engine::Camera* camera = world.scene.CreateNode("Main Camera")->AddComponent<engine::Camera>();
    ASSERT_EQ(engine::Camera::Main(), camera);
    bool awakeAtStart = false;
    MessageCenter::RegisterListener(MessageType::Game_Start, DelMessageDelivery(this, 1, [&](const KeyValueUpdate*) {
                                        awakeAtStart = camera->IsActiveAndEnabled();
                                    }));
    manager->ShowUI("Load_Logo");
    EXPECT_FALSE(camera->IsActiveAndEnabled());
    Step(1.6f);
    EXPECT_TRUE(awakeAtStart);
    EXPECT_TRUE(camera->IsActiveAndEnabled());
}

}  // namespace
}  // namespace game::testing
