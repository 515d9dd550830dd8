/*
 * Checks what SceneSnapshot::Collect draws out of a scene: mesh items, flash colours, contact
 * blobs and lighting. Most tests build nodes in the fixture's scene through Part, collect at a
 * chosen time and read the lists back. The last test compares a snapshot reused across a change
 * with one made after it, so that kept knowledge of the tree cannot go stale unseen.
 */
#include "engine/render/SceneSnapshot.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/render/Light.h"
#include "engine/render/StaticRender.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

class SceneSnapshotTest : public ::testing::Test {
protected:
    // `position` is local to `parent`, so a parent's scale and offset still act on it. The part
    // comes back so that a test can go on to change it or reach its node.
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
    // The part below is active and enabled itself; it must drop out because its parent is off.
    Node* off = scene.CreateNode("off", root);
    off->SetActive(false);
    Part("underOff", Primitive::Box, {0, 0, 0}, off);
    MeshPart* glass = Part("glass", Primitive::Box, {0, 5, 0});
    glass->color.a = 0.4f;

    snapshot.Collect(scene, 0.0);
    // Of five parts, two remain: one is hidden, one disabled and one sits under an inactive node.
    // The items come in tree order, the child of the first root before the later root "glass".
    ASSERT_EQ(snapshot.Items().size(), 2u);
    const SceneItem& c = snapshot.Items()[0];
    EXPECT_EQ(c.mesh, Primitive::Sphere);
    EXPECT_EQ(c.layer, Layers::UIModel);
    // The root's scale acts on the child's offset before the root's own position is added: 10 + 2
    // * 1 = 12.
    EXPECT_EQ(c.center, glm::vec3(12, 0, 0));
    EXPECT_FALSE(c.transparent);
    EXPECT_EQ(c.gpu.params.x, 1.0f);
    // An alpha of 0.4 is enough to mark the item as transparent.
    EXPECT_TRUE(snapshot.Items()[1].transparent);
}

TEST_F(SceneSnapshotTest, NormalsSurviveNonUniformScale) {
    MeshPart* p = Part("flat", Primitive::Box, {0, 0, 0});
    p->GetNode()->SetLocalScale({4, 1, 1});
    snapshot.Collect(scene, 0.0);
    const MeshInstance& g = snapshot.Items()[0].gpu;
    // Takes the xyz of each stored column to rebuild the 3 x 3 normal matrix.
    const glm::mat3 normal(glm::vec3(g.normal[0]), glm::vec3(g.normal[1]), glm::vec3(g.normal[2]));
    // A 45-degree face normal squashed along x must lean towards y, not x.
    const glm::vec3 n = glm::normalize(normal * glm::vec3(1, 1, 0));
    // With scale (4, 1, 1) the inverse transpose turns (1, 1, 0) into (0.25, 1, 0). The plain
    // world matrix would give (4, 1, 0), which leans the wrong way and fails here.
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
    // With a period of 2, colour A shows at 0, B at half the period, an even mix at 0.5, and A
    // again at 2, so the cycle closes without a jump.
    for (const Case& c :
         {Case{0.0, {1, 0, 0}}, Case{1.0, {0, 0, 1}}, Case{0.5, {0.5f, 0, 0.5f}}, Case{2.0, {1, 0, 0}}}) {
        snapshot.Collect(scene, c.time);
        const glm::vec4 f = snapshot.Items()[0].gpu.flash;
        EXPECT_NEAR(glm::distance(glm::vec3(f), c.expected), 0.0f, 1e-4f) << c.time;
        // Alpha tells whether the part flashes: 1 here whatever the mix, 0 once `flash` is off, as
        // checked after the loop.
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
    // The unit shapes reach 0.5 below their centre, so the head's bottom is at 1.5, too high for a
    // blob. The ground plane, the buried box and the part with castsShadow off add none either.
    ASSERT_EQ(snapshot.Blobs().size(), 2u);
    EXPECT_EQ(snapshot.Blobs()[0].centerStrength, glm::vec4(0, 0, 0, 1));
    // Strength falls in a straight line with the gap: 1 when touching, less 0.1 / kContactHeight
    // for the sphere whose bottom is at 0.1.
    EXPECT_NEAR(snapshot.Blobs()[1].centerStrength.w, 1.0f - 0.1f / SceneSnapshot::kContactHeight, 1e-4f);
    // The blob must reach beyond the box's half width of 0.5, or the box would cover it.
    EXPECT_GT(snapshot.Blobs()[0].radius.x, 0.5f);
}

TEST_F(SceneSnapshotTest, TheFirstActiveLightLightsTheScene) {
    // Collected once before a light exists, to see the default direction stand in.
    snapshot.Collect(scene, 0.0);
    EXPECT_EQ(snapshot.Lighting().direction, Light::DefaultDirection());
    Node* sun = scene.CreateNode("sun");
    // A pitch of 90 degrees points the light straight down, hence the y of -1 below.
    sun->SetEulerAngles({90, 0, 0});
    Light* light = sun->AddComponent<Light>();
    light->intensity = 0.5f;
    light->color = {1, 1, 1, 1};
    snapshot.Collect(scene, 0.0);
    EXPECT_NEAR(snapshot.Lighting().direction.y, -1.0f, 1e-5f);
    // Intensity is already multiplied into the colour: 1 * 0.5 in each channel.
    EXPECT_EQ(snapshot.Lighting().color, glm::vec3(0.5f));
}

// Later frames reuse what the first walk learned of each root's tree; whatever changed between two
// frames must show in the second exactly as a snapshot taken afresh sees it.
TEST_F(SceneSnapshotTest, AKeptShapeFollowsEveryChangeToTheTree) {
    struct Case {
        const char* change;
        std::function<void(Scene&)> apply;
    };
    // Looks the node up by path under the first root of the scene it is given, since every case
    // runs on a scene of its own and no pointer could be shared.
    const auto node = [](Scene& s, const char* path) {
        Node* n = s.Roots()[0]->Find(path);
        EXPECT_NE(n, nullptr) << path;
        return n;
    };
    const Case cases[] = {
        {"an empty parent moved",
         [&](Scene& s) {
             node(s, "arm")->SetLocalPosition({0, 3, 0});
         }},
        {"a node switched off", [&](Scene& s) { node(s, "arm/hand")->SetActive(false); }},
        {"a switched-off node switched on", [&](Scene& s) { node(s, "off")->SetActive(true); }},
        {"a part switched off", [&](Scene& s) { node(s, "arm/hand")->GetComponent<MeshPart>()->SetEnabled(false); }},
        {"a part added to a bare node",
         [&](Scene& s) { node(s, "bare")->AddComponent<MeshPart>()->mesh = Primitive::Cone; }},
        {"a part's colour changed",
         [&](Scene& s) {
             node(s, "arm/hand")->GetComponent<MeshPart>()->color = {1, 0, 0, 1};
         }},
        {"a subtree moved to another root", [&](Scene& s) { node(s, "arm")->SetParent(s.Roots()[1].get()); }},
        {"children reordered", [&](Scene& s) { node(s, "arm")->SetAsLastSibling(); }},
        {"a node destroyed", [&](Scene& s) { s.DestroyImmediate(node(s, "arm/hand")); }},
        {"a part destroyed", [&](Scene& s) { s.DestroyImmediate(node(s, "arm/hand")->GetComponent<MeshPart>()); }},
        {"a new root", [&](Scene& s) { s.CreateNode("late")->AddComponent<MeshPart>(); }},
        {"a root destroyed", [&](Scene& s) { s.DestroyImmediate(s.Roots()[0].get()); }},
        {"a node made static", [&](Scene& s) { node(s, "arm")->AddComponent<StaticRender>(); }},
        {"the light switched off", [&](Scene& s) { s.Roots()[1]->GetComponent<Light>()->SetEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // A new scene per case keeps one change from adding to the next.
        Scene s;
        Node* body = s.CreateNode("body");
        Node* arm = s.CreateNode("arm", body);
        arm->SetLocalPosition({1, 0, 0});
        Node* hand = s.CreateNode("hand", arm);
        hand->SetLocalPosition({0, 1, 0});
        hand->AddComponent<MeshPart>()->mesh = Primitive::Sphere;
        Node* off = s.CreateNode("off", body);
        off->AddComponent<MeshPart>()->mesh = Primitive::Box;
        // Starts switched off so that one case has something to switch on; "bare" likewise has no
        // part until a case adds one.
        off->SetActive(false);
        s.CreateNode("bare", body);
        s.CreateNode("leg", body)->AddComponent<MeshPart>()->mesh = Primitive::Cylinder;
        Node* other = s.CreateNode("other");
        other->SetLocalPosition({0, 0, 5});
        // GetNode() leads back to `other`, so the second root itself is turned. Its light then
        // points away from where the default would, and switching it off can show in the
        // direction.
        other->AddComponent<Light>()->GetNode()->SetLocalEulerAngles({90, 0, 0});
        other->AddComponent<MeshPart>()->mesh = Primitive::Box;

        SceneSnapshot kept;
        kept.Collect(s, 0.0);
        // Collected a second time before the change, so the change meets a snapshot that has
        // already been reused once.
        kept.Collect(s, 0.0);
        c.apply(s);
        kept.Collect(s, 0.0);
        SceneSnapshot fresh;
        fresh.Collect(s, 0.0);
        // Static items are compared as well: a part that becomes static has to leave one list and
        // enter the other.
        for (const auto& [keptList, freshList] :
             {std::pair{&kept.Items(), &fresh.Items()}, std::pair{&kept.StaticItems(), &fresh.StaticItems()}}) {
            // The sizes must agree before the loop indexes both lists by the same `i`.
            ASSERT_EQ(keptList->size(), freshList->size());
            for (size_t i = 0; i < keptList->size(); ++i) {
                // Compared position by position, so an order that differs from the fresh walk
                // fails too, which is what the reordering case relies on.
                EXPECT_EQ((*keptList)[i].mesh, (*freshList)[i].mesh) << i;
                EXPECT_EQ((*keptList)[i].center, (*freshList)[i].center) << i;
                EXPECT_EQ((*keptList)[i].gpu.color, (*freshList)[i].gpu.color) << i;
            }
        }
        EXPECT_EQ(kept.Lighting().direction, fresh.Lighting().direction);
    }
}

}  // namespace
}  // namespace engine
