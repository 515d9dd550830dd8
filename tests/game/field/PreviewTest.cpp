// The preview models the screens show: one single role preview at a time, shop previews in a row.
#include <gtest/gtest.h>

#include <glm/common.hpp>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshPart.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Layers.h"
#include "game/field/PlayerManager.h"
#include "tests/game/field/FieldTestWorld.h"

namespace game::test {
namespace {

// Builds role, shop and weapon previews through PlayerManager and inspects what they leave under
// its preview roots: models, cameras and render textures. FieldTest's SetUp has already prepared
// the roster's 3D roots and the role table, so a test only picks a level. Shown and released
// textures are tracked in the static RenderTextures, which links a picture on a screen to the
// camera that draws it.
class PreviewTest : public FieldTest {};

TEST_F(PreviewTest, SecondSingleRolePreviewLeavesOneModelAndOneCamera) {
    PlayerManager& roster = PlayerManager::Instance();
    engine::RenderTexture first = roster.CreateUISingleRole(Role(3), true);
    engine::RenderTexture second = roster.CreateUISingleRole(Role(5), false);
    EXPECT_TRUE(first);
    EXPECT_EQ(second.width, 512);
    engine::Node* root = roster.tranUISingleRole.Get();
    // One child is the model and the other carries the camera; a first preview left behind would
    // add to both.
    ASSERT_EQ(root->ChildCount(), 2u);
    int cameras = 0;
    for (size_t i = 0; i < root->ChildCount(); ++i)
        if (auto* c = root->Child(i)->GetComponentInChildren<engine::Camera>(true)) {
            ++cameras;
            EXPECT_EQ(c->targetTexture, second);
            EXPECT_EQ(c->cullingMask, engine::Layers::Mask(engine::Layers::UIModel));
        }
    EXPECT_EQ(cameras, 1);
    ASSERT_NE(roster.RoleSingle(), nullptr);
    // The camera's mask holds the UIModel layer alone, so a model on another layer would be
    // missing from the picture.
    EXPECT_EQ(roster.RoleSingle()->Layer(), engine::Layers::UIModel);
    roster.RemoveUISingleRole();
    EXPECT_EQ(root->ChildCount(), 0u);
    EXPECT_EQ(roster.RoleSingle(), nullptr);
}

TEST_F(PreviewTest, ShopPreviewsStandThreeApartAndStay) {
    PlayerManager& roster = PlayerManager::Instance();
    for (int level : {1, 2, 3}) EXPECT_EQ(roster.CreateUIRoleModel(Role(level)).width, 256);
    ASSERT_EQ(roster.listTranUIRole.size(), 3u);
    // The third preview has index 2, and 2 * 3 = 6; the offset sits on the model's parent, not on
    // the model.
    EXPECT_EQ(roster.listTranUIRole[2]->Parent()->LocalPosition().x, 6.0f);
    EXPECT_EQ(roster.tranUIRole->ChildCount(), 3u);
}

// A preview nobody sees costs nothing: its camera and its animation sleep until a drawn frame
// shows the texture, and sleep again when it is no longer shown.
TEST_F(PreviewTest, ShopPreviewSleepsWhileNoScreenShowsIt) {
    PlayerManager& roster = PlayerManager::Instance();
    const engine::RenderTexture texture = roster.CreateUIRoleModel(Role(4));
    engine::Node* holder = roster.listTranUIRole.back()->Parent();
    auto* camera = holder->GetComponentInChildren<engine::Camera>(true);
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->renderRoot.Get(), holder) << "the camera draws its own preview alone";
    auto* animator = roster.listTranUIRole.back()->GetComponentInChildren<engine::Animator>(true);
    // The two checks are not opposites: an enabled camera with a sleeping animator fails both. A
    // missing animator is accepted because the tests' role models are bare nodes.
    const auto awake = [&] { return camera->Enabled() && (!animator || animator->Enabled()); };
    const auto asleep = [&] { return !camera->Enabled() && (!animator || !animator->Enabled()); };
    EXPECT_TRUE(asleep());
    engine::RenderTextures::ReportShown({texture.id});
    EXPECT_TRUE(awake());
    // Each report is the whole set of textures shown, so an empty one puts the preview back to
    // sleep.
    engine::RenderTextures::ReportShown({});
    EXPECT_TRUE(asleep());
}

TEST_F(PreviewTest, RemovedSingleRolePreviewGivesItsPictureBack) {
    PlayerManager& roster = PlayerManager::Instance();
    // Drains releases from before this test, so that the next take holds only the first preview's
    // id.
    engine::RenderTextures::TakeReleased();
    const engine::RenderTexture first = roster.CreateUISingleRole(Role(3), true);
    roster.CreateUISingleRole(Role(5), true);
    EXPECT_EQ(engine::RenderTextures::TakeReleased(), (std::vector<uint32_t>{first.id}));
    roster.RemoveUISingleRole();
    EXPECT_EQ(engine::RenderTextures::TakeReleased().size(), 1u);
}

TEST_F(PreviewTest, TheWeaponPreviewFramesTheWholeWeapon) {
    // Must come before the first weapon is created, or its parts would not be found as MeshPart
    // components.
    engine::RegisterRenderComponents();  // the weapon models are trees of parts
    PlayerManager& roster = PlayerManager::Instance();
    for (const char* path : {"Model/Weapon/Weapon_1", "Model/Weapon/Weapon_2", "Model/Weapon/Weapon_12"}) {
        SCOPED_TRACE(path);
        WeaponInfo weapon;
        weapon.nId = 2;
        weapon.strModel = path;
        roster.CreateUIWeapon(weapon, true);
        engine::Node* root = roster.tranUIWeapon.Get();
        engine::Camera* camera = root->GetComponentInChildren<engine::Camera>(true);
        ASSERT_TRUE(camera);
        std::vector<engine::MeshPart*> parts;
        root->GetComponentsInChildren(parts, true);
        ASSERT_FALSE(parts.empty());
        // Every corner of every part inside the picture, and the weapon not a speck in it.
        glm::vec2 lo(1.0f), hi(0.0f);
        for (engine::MeshPart* part : parts)
            for (int c = 0; c < 8; ++c) {
                // The bits of c pick the signs of a unit cube's corner: c = 5 gives (0.5, -0.5,
                // 0.5).
                const glm::vec3 local((c & 1) ? 0.5f : -0.5f, (c & 2) ? 0.5f : -0.5f, (c & 4) ? 0.5f : -0.5f);
                const glm::vec3 v = camera->WorldToViewportPoint(part->GetNode()->TransformPoint(local));
                // A point behind the camera can still project to x and y between 0 and 1, so depth
                // is checked separately.
                EXPECT_GT(v.z, camera->nearClip);
                lo = glm::min(lo, glm::vec2(v));
                hi = glm::max(hi, glm::vec2(v));
            }
        EXPECT_GE(lo.x, 0.0f);
        EXPECT_GE(lo.y, 0.0f);
        EXPECT_LE(hi.x, 1.0f);
        EXPECT_LE(hi.y, 1.0f);
        // The larger side counts, so a long thin weapon passes: corners spanning 0.1 to 0.9 across
        // and 0.45 to 0.55 upward give 0.8.
        EXPECT_GT(std::max(hi.x - lo.x, hi.y - lo.y), 0.5f);
    }
    roster.RemoveUIWeapon();
}

}  // namespace
}  // namespace game::test
