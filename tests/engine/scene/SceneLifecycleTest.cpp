/*
 * Drives a test world frame by frame and compares the exact sequence of lifecycle calls that a
 * recording component writes down. Calls go into one static vector, which the fixture empties
 * before a test and the tests empty again to isolate one phase, so the place of each Clear matters
 * as much as the expectation after it. The later tests look at weak handles, node lookup,
 * transforms and JSON templates; of those, the template tests use the log to see what was woken.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Node;

// A single list shared by all recorders is what makes the order between different nodes visible.
// It is returned by reference, so Calls().clear() empties the shared list itself.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// Records every lifecycle call with its node's name.
class Recorder : public engine::Component {
public:
    std::string tag = "r";
    // A missing "tag" key keeps the tag the component already has, which is "r" on a fresh one.
    void ReadProperties(const nlohmann::json& p) override { tag = p.value("tag", tag); }
    void Awake() override { Calls().push_back(tag + ".Awake"); }
    void OnEnable() override { Calls().push_back(tag + ".OnEnable"); }
    void Start() override { Calls().push_back(tag + ".Start"); }
    void Update() override { Calls().push_back(tag + ".Update"); }
    void LateUpdate() override { Calls().push_back(tag + ".LateUpdate"); }
    void FixedUpdate() override { Calls().push_back(tag + ".FixedUpdate"); }
    void OnDisable() override { Calls().push_back(tag + ".OnDisable"); }
    void OnDestroy() override { Calls().push_back(tag + ".OnDestroy"); }
};

class SceneLifecycle : public ::testing::Test {
protected:
    // The static list outlives the fixture, so entries left by an earlier test would otherwise
    // show up in this one's comparisons.
    void SetUp() override { Calls().clear(); }
    testing_support::TestWorld world;
};

TEST_F(SceneLifecycle, OrderOverOneLife) {
    Node* n = world.scene().CreateNode("n");
    // On an active node, Awake and OnEnable run inside AddComponent; Start is left for the first
    // frame.
    n->AddComponent<Recorder>();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    Calls().clear();
    // A frame of 0.02 seconds brings one FixedUpdate here. The zero-length frame further down
    // brings none, yet still runs Update and LateUpdate.
    world.Frame(0.02f);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
    Calls().clear();
    // The node stays readable after Destroy, but the pointer must not be used once the next frame
    // has ended.
    n->Destroy();
    EXPECT_TRUE(n->IsDestroyPending());
    world.Frame(0.0f);  // destruction waits for the end of the frame
    EXPECT_EQ(Calls(), (std::vector<std::string>{"r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
    EXPECT_TRUE(world.scene().Roots().empty());
}

TEST_F(SceneLifecycle, DeactivationDisablesTheSubtreeAndStopsItsFrames) {
    Node* parent = world.scene().CreateNode("p");
    Node* child = parent->AddChild("c");
    child->AddComponent<Recorder>();
    // This frame uses up the Start call, so what is logged from here on comes from switching the
    // parent.
    world.Frame();
    Calls().clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->ActiveInHierarchy());
    world.Frame();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"r.OnDisable"}));
    Calls().clear();
    parent->SetActive(true);
    // Switching back on repeats OnEnable at once, without a frame, and does not repeat Awake.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"r.OnEnable"}));
}

// Only switched-on components are in the frame calls, and one switched back on runs in its old
// place: the order does not depend on what was off in between.
TEST_F(SceneLifecycle, FrameCallsSkipWhatIsOffAndKeepAttachOrder) {
    Node* a = world.scene().CreateNode("a");
    Node* b = world.scene().CreateNode("b");
    Node* c = world.scene().CreateNode("c");
    // The tag is set after AddComponent has already run Awake and OnEnable, so those two are
    // logged as "r". The log is cleared before each comparison, which keeps them out.
    a->AddComponent<Recorder>()->tag = "a";
    auto* rb = b->AddComponent<Recorder>();
    rb->tag = "b";
    c->AddComponent<Recorder>()->tag = "c";
    world.Frame();
    EXPECT_EQ(world.scene().LiveComponentCount(), 3u);
    b->SetActive(false);
    EXPECT_EQ(world.scene().LiveComponentCount(), 2u);
    // A component counts as live only if its node is active and it is enabled itself: 3 at first,
    // 2 with the node off, and still 2 when the node returns while the component is off.
    rb->SetEnabled(false);
    b->SetActive(true);  // the node is back, the component is still off
    EXPECT_EQ(world.scene().LiveComponentCount(), 2u);
    Calls().clear();
    world.Frame();
    // A phase runs over all live components before the next phase begins, so a and c both finish
    // FixedUpdate before either gets Update.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"a.FixedUpdate", "c.FixedUpdate", "a.Update", "c.Update",
                                                 "a.LateUpdate", "c.LateUpdate"}));
    rb->SetEnabled(true);
    Calls().clear();
    world.Frame();
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"a.FixedUpdate", "b.FixedUpdate", "c.FixedUpdate", "a.Update", "b.Update",
                                        "c.Update", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"}));
}

// A component that is switched on for the first time after a while starts before its first
// Update, once, and one that goes away before it ever ran never starts.
TEST_F(SceneLifecycle, StartRunsOnceWhenFirstSwitchedOn) {
    Node* n = world.scene().CreateNode("n");
    n->SetActive(false);
    // The node is already inactive here, so Awake waits for activation and is logged under the new
    // tag.
    n->AddComponent<Recorder>()->tag = "late";
    Node* gone = world.scene().CreateNode("gone");
    gone->AddComponent<Recorder>()->tag = "gone";
    // This one was awake and enabled when added, but is switched off before its first frame, which
    // is when Start would have run.
    gone->SetActive(false);
    world.Frame();
    Calls().clear();
    n->SetActive(true);
    world.Frame();
    // The second frame is there to show that Start is not repeated.
    world.Frame();
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "late.Start"), 1);
    EXPECT_EQ(Calls()[2], "late.Start");  // after Awake and OnEnable, before any frame call
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "gone.Start"), 0);
}

TEST_F(SceneLifecycle, WeakHandlesReadEmptyAfterDestruction) {
    Node* n = world.scene().CreateNode("n");
    auto* r = n->AddComponent<Recorder>();
    engine::Weak<Node> wn(n);
    engine::Weak<Recorder> wr(r);
    n->Destroy();
    EXPECT_TRUE(wn);  // still alive until the end of the frame
    // A node marked for destruction still tests true through its handle. Code that must skip such
    // nodes has to ask IsNullOrPending instead.
    EXPECT_TRUE(wn.IsNullOrPending());
    world.Frame();
    EXPECT_FALSE(wn);
    EXPECT_FALSE(wr);
    Node* m = world.scene().CreateNode("m");
    engine::Weak<Node> wm(m);
    // The immediate form empties the handle without waiting for a frame, and leaves m dangling.
    world.scene().DestroyImmediate(m);
    EXPECT_FALSE(wm);
}

TEST_F(SceneLifecycle, LookupByNameAndPath) {
    Node* root = world.scene().CreateNode("root");
    Node* a = root->AddChild("a");
    Node* b = a->AddChild("b");
    root->AddChild("b");  // a direct child of the same name
    // Node::Find follows a path relative to the node, while the scene lookup below starts the path
    // with the root's own name.
    EXPECT_EQ(root->Find("a/b"), b);
    EXPECT_EQ(root->Find("a/x"), nullptr);
    // Two nodes are called "b", so the parent is compared to tell which one was found.
    EXPECT_EQ(root->FindDeep("b")->Parent(), root);  // the direct child wins over the deeper one
    EXPECT_EQ(world.scene().FindNode("root/a/b"), b);
    b->SetActive(false);
    EXPECT_EQ(world.scene().FindNode("b")->Parent(), root);
}

TEST_F(SceneLifecycle, WorldTransformsCompose) {
    Node* parent = world.scene().CreateNode("p");
    parent->SetLocalPosition({1, 0, 0});
    parent->SetLocalEulerAngles({0, 90, 0});
    // The child's offset (0,0,1) is scaled to (0,0,2), turned to (2,0,0) and moved by the parent's
    // (1,0,0), which gives (3,0,0).
    parent->SetLocalScale(glm::vec3(2.0f));
    Node* child = parent->AddChild("c");
    child->SetLocalPosition({0, 0, 1});
    glm::vec3 p = child->Position();
    EXPECT_NEAR(p.x, 3.0f, 1e-4f);  // +z of the parent turned 90 degrees about y is +x, scaled by 2
    EXPECT_NEAR(p.z, 0.0f, 1e-4f);
    child->SetPosition({0, 5, 0});
    EXPECT_NEAR(child->Position().y, 5.0f, 1e-4f);
    Node* other = world.scene().CreateNode("o");
    // With true as second argument the world position survives the change of parent, so y stays 5.
    child->SetParent(other, true);
    EXPECT_NEAR(child->Position().y, 5.0f, 1e-4f);
}

TEST_F(SceneLifecycle, TemplatesBuildWholeTreesBeforeAwake) {
    // Templates find component types by registered name, so this has to come before the template
    // is instantiated or checked.
    engine::ComponentRegistry::Register<Recorder>("Recorder");
    std::string error;
    auto t = engine::Template::Parse(R"({"name":"T","components":[{"type":"Recorder","tag":"root"}],
        "children":[{"name":"Kid","active":false,"position":[0,1,0],
                     "components":[{"type":"Recorder","tag":"kid"}]}]})",
                                     "T.json", &error);
    ASSERT_TRUE(t) << error;
    Node* inst = t->Instantiate(world.scene(), nullptr, nullptr);
    EXPECT_EQ(inst->Name(), "T(Clone)");
    // The first Awake is logged as "root" and not "r", which shows that properties are read before
    // Awake runs.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"root.Awake", "root.OnEnable"}));  // the inactive kid sleeps
    ASSERT_NE(inst->Find("Kid"), nullptr);
    EXPECT_FLOAT_EQ(inst->Find("Kid")->LocalPosition().y, 1.0f);

    // Unknown component types and missing templates do not make Parse fail; they are reported by
    // Check. Malformed JSON, as in C.json below, does make it fail.
    auto bad = engine::Template::Parse(R"({"name":"B","components":[{"type":"Nope"}],
        "children":[{"template":"Missing/Thing"}]})",
                                       "B.json", &error);
    ASSERT_TRUE(bad);
    // The lookup returns null for every name, so any nested template counts as missing.
    auto problems = bad->Check([](const std::string&) { return nullptr; });
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("B.json: B: unknown component type \"Nope\""), std::string::npos);
    EXPECT_NE(problems[1].find("missing template \"Missing/Thing\""), std::string::npos);
    EXPECT_FALSE(engine::Template::Parse("{not json", "C.json", &error));
    EXPECT_NE(error.find("C.json"), std::string::npos);
}

TEST_F(SceneLifecycle, TemplateCheckNamesKeysNothingReads) {
    engine::ComponentRegistry::Register<Recorder>("Recorder");
    std::string error;
    // The misspelt "postion" and "tga" are deliberate: one is a key of the node, the other a
    // property of the component.
    auto t = engine::Template::Parse(R"({"name":"T","components":[{"type":"Recorder","tag":"root"}],
        "children":[{"name":"Kid","postion":[0,1,0],"components":[{"type":"Recorder","tga":"kid"}]}]})",
                                     "T.json", &error);
    ASSERT_TRUE(t) << error;
    auto problems = t->Check([](const std::string&) { return nullptr; });
    // Comparing the whole list also shows that correctly spelt keys such as "name" and "tag" are
    // not reported.
    EXPECT_EQ(problems, (std::vector<std::string>{"T.json: T/Kid: unknown key \"postion\"",
                                                  "T.json: T/Kid: component \"Recorder\": unknown property \"tga\""}));
    EXPECT_TRUE(Calls().empty());  // the check's probes wake nothing
}

}  // namespace
