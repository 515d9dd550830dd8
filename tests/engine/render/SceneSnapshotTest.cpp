#include "engine/render/SceneSnapshot.h"

#include <gtest/gtest.h>

#include "engine/render/Light.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

class SceneSnapshotTest : public ::testing::Test {
protected:
    MeshPart* Part(const char* name, Primitive mesh, glm::vec3 position, Node* parent = nullptr) {
        Node* node = scene.CreateNode(name, parent);
        node->SetLocalPosition(position);
        MeshPart* p = node->AddComponent<MeshPart>();
        p->mesh = mesh;
        return p;
    }
    Scene scene;
    SceneSnapshot snapshot;
};

TEST_F(SceneSnapshotTest, GathersActiveEnabledPartsWithWorldTransformsAndLayers) {
    Node* root = scene.CreateNode("root");
    root->SetLocalPosition({10, 0, 0});
    root->SetLocalScale(glm::vec3(2.0f));
    MeshPart* child = Part("child", Primitive::Sphere, {1, 0, 0}, root);
    child->GetNode()->SetLayer(Layers::UIModel);
    Part("hidden", Primitive::Box, {0, 0, 0}, root)->GetNode()->SetActive(false);
    Part("disabled", Primitive::Box, {0, 0, 0}, root)->SetEnabled(false);
    Node* off = scene.CreateNode("off", root);
    off->SetActive(false);
    Part("underOff", Primitive::Box, {0, 0, 0}, off);
    MeshPart* glass = Part("glass", Primitive::Box, {0, 5, 0});
    glass->color.a = 0.4f;

    snapshot.Collect(scene, 0.0);
    ASSERT_EQ(snapshot.Items().size(), 2u);
    const SceneItem& c = snapshot.Items()[0];
    EXPECT_EQ(c.mesh, Primitive::Sphere);
    EXPECT_EQ(c.layer, Layers::UIModel);
    EXPECT_EQ(c.center, glm::vec3(12, 0, 0));
    EXPECT_FALSE(c.transparent);
    EXPECT_EQ(c.gpu.params.x, 1.0f);
    EXPECT_TRUE(snapshot.Items()[1].transparent);
}

TEST_F(SceneSnapshotTest, NormalsSurviveNonUniformScale) {
    MeshPart* p = Part("flat", Primitive::Box, {0, 0, 0});
    p->GetNode()->SetLocalScale({4, 1, 1});
    snapshot.Collect(scene, 0.0);
    const MeshInstance& g = snapshot.Items()[0].gpu;
    const glm::mat3 normal(glm::vec3(g.normal[0]), glm::vec3(g.normal[1]), glm::vec3(g.normal[2]));
    // A 45-degree face normal squashed along x must lean towards y, not x.
    const glm::vec3 n = glm::normalize(normal * glm::vec3(1, 1, 0));
    EXPECT_GT(n.y, n.x);
}

TEST_F(SceneSnapshotTest, FlashMovesBetweenItsColoursOverThePeriod) {
    MeshPart* p = Part("ship", Primitive::Box, {0, 10, 0});
    p->flash = true;
    p->flashColorA = {1, 0, 0, 1};
    p->flashColorB = {0, 0, 1, 1};
    p->flashPeriod = 2.0f;
    struct Case {
        double time;
        glm::vec3 expected;
    };
    for (const Case& c :
         {Case{0.0, {1, 0, 0}}, Case{1.0, {0, 0, 1}}, Case{0.5, {0.5f, 0, 0.5f}}, Case{2.0, {1, 0, 0}}}) {
        snapshot.Collect(scene, c.time);
        const glm::vec4 f = snapshot.Items()[0].gpu.flash;
        EXPECT_NEAR(glm::distance(glm::vec3(f), c.expected), 0.0f, 1e-4f) << c.time;
        EXPECT_EQ(f.a, 1.0f);
    }
    p->flash = false;
    snapshot.Collect(scene, 0.3);
    EXPECT_EQ(snapshot.Items()[0].gpu.flash.a, 0.0f);
}

TEST_F(SceneSnapshotTest, BlobsOnlyUnderPartsThatTouchTheGround) {
    Part("foot", Primitive::Box, {0, 0.5f, 0});         // bottom at 0
    Part("hovering", Primitive::Sphere, {3, 0.6f, 0});  // bottom at 0.1
    Part("head", Primitive::Sphere, {0, 2.0f, 0});      // far above
    Part("ground", Primitive::Plane, {0, 0, 0});        // is the ground
    Part("buried", Primitive::Box, {0, -3, 0});         // under it
    Part("noShadow", Primitive::Box, {5, 0.5f, 0})->castsShadow = false;
    snapshot.Collect(scene, 0.0);
    ASSERT_EQ(snapshot.Blobs().size(), 2u);
    EXPECT_EQ(snapshot.Blobs()[0].centerStrength, glm::vec4(0, 0, 0, 1));
    EXPECT_NEAR(snapshot.Blobs()[1].centerStrength.w, 1.0f - 0.1f / SceneSnapshot::kContactHeight, 1e-4f);
    EXPECT_GT(snapshot.Blobs()[0].radius.x, 0.5f);
}

TEST_F(SceneSnapshotTest, TheFirstActiveLightLightsTheScene) {
    snapshot.Collect(scene, 0.0);
    EXPECT_EQ(snapshot.Lighting().direction, Light::DefaultDirection());
    Node* sun = scene.CreateNode("sun");
    sun->SetEulerAngles({90, 0, 0});
    Light* light = sun->AddComponent<Light>();
    light->intensity = 0.5f;
    light->color = {1, 1, 1, 1};
    snapshot.Collect(scene, 0.0);
    EXPECT_NEAR(snapshot.Lighting().direction.y, -1.0f, 1e-5f);
    EXPECT_EQ(snapshot.Lighting().color, glm::vec3(0.5f));
}

}  // namespace
}  // namespace engine
