// What the UI keeps between frames (the layouts a canvas holds, the roles of component types)
// must give the frame a fresh start gives. Two worlds live the same history up to a change; the
// first draws its next frame as the game does, the second lays out and draws it with the plain
// walks that keep nothing, and both frames are compared command for command, along with every
// rectangle the layouts placed.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/render/UIFrameBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ComponentKinds.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpotlightImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITraversal.h"
#include "tests/engine/ui/UITestWorld.h"

namespace engine::ui {
namespace {

using testing::UITestWorld;

// A component of no UI role.
class Marker : public Component {
public:
    // Overrides the one virtual about frame calls and takes on no other interface, so KindsOf must
    // find nothing in it.
    bool WantsFrameCalls() const override { return false; }
};

// The children take 40 + 4 + 60 = 104 units along the axis; an Icon grown to 70 makes that 134. As
// an Item is itself a child of List, such a change has to travel through two nested layouts.
const char* kItem = R"({"name":"Item","components":[{"type":"RectTransform","size":[120,80]},
    {"type":"Image","color":"#336699"},{"type":"LayoutGroup","axis":"horizontal","spacing":4,"fitContent":true}],
    "children":[
    {"name":"Icon","components":[{"type":"RectTransform","size":[40,40]},{"type":"Image","color":"#ffffff"}]},
    {"name":"Label","components":[{"type":"RectTransform","size":[60,30]},{"type":"Text","text":"金币"}]}]})";

// Both worlds are built here, so they start out equal. Each Item is created as a root of the scene
// and then moved under List, which leaves one canvas root for the drawing functions to cover.
Node* BuildUI(UITestWorld& world) {
    Node* root = world.Build(R"({"name":"Root","components":[{"type":"Canvas"}],"children":[
        {"name":"List","components":[{"type":"RectTransform","size":[600,100],"pivot":[0.5,1]},
            {"type":"LayoutGroup","axis":"vertical","spacing":10,"padding":[5,5,8,8],"fitContent":true}]},
        {"name":"Row","components":[{"type":"RectTransform","size":[600,100]},
            {"type":"LayoutGroup","axis":"horizontal","spacing":6,"childAlignment":"MiddleCenter"}],"children":[
            {"name":"Press","components":[{"type":"RectTransform","size":[90,50]},{"type":"Image"},
                {"type":"Button"}]}]}]})");
    Node* list = root->Find("List");
    for (int i = 0; i < 3; ++i) {
        Node* item = world.Build(kItem);
        // Build names the node after its template, so the number is added afterwards; the cases
        // find their nodes as List/Item0 to List/Item2.
        item->SetName("Item" + std::to_string(i));
        item->SetParent(list);
    }
    return root;
}

struct Frame {
    std::vector<uint64_t> commands;
    std::vector<glm::vec4> rects;  // anchored position and size delta of every node, tree order
};

// Visits parents before children and does not ask whether a node is active, so switched-off nodes
// are compared too. A node without a RectTransform adds no entry, but its children are still
// visited.
void Rects(const Node& n, std::vector<glm::vec4>& out) {
    if (const RectTransform* rt = n.GetComponent<RectTransform>())
        out.emplace_back(rt->AnchoredPosition(), rt->sizeDelta);
    for (size_t i = 0; i < n.ChildCount(); ++i) Rects(*n.Child(i), out);
}

// The drawing as the game does it, free to use what earlier frames left behind. The rectangles are
// read after the draw list is built, so they show where the layouts put the nodes for this very
// frame.
Frame Draw(UITestWorld& world, const Node& root) {
    UIDrawList list;
    BuildDrawList(world.scene, list);
    Frame f;
    for (const UIDrawCmd& c : list.Commands()) f.commands.push_back(CommandSignature(c));
    Rects(root, f.rects);
    return f;
}

// The reference to compare with. Layouts are rebuilt before the walk, because the geometry handed
// to Emit depends on them. The graphics are found with dynamic_cast instead of AsGraphic, so a
// wrong kept role cannot spoil both sides alike. The root must carry a Canvas, and only that
// canvas is drawn.
Frame DrawAfresh(Node& root) {
    LayoutGroup::RebuildSubtree(root);
    UIDrawList list;
    UITraversal::WalkCanvas(*root.GetComponent<Canvas>(), UITraversal::Purpose::Draw, [&](const NodeVisit& v) {
        for (auto& c : v.node->Components())
            if (auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->Enabled() && !g->IsDestroyPending())
                g->Emit(list, DrawContext{v.geometry, v.groups.alpha, v.clip});
    });
    Frame f;
    for (const UIDrawCmd& c : list.Commands()) f.commands.push_back(CommandSignature(c));
    Rects(root, f.rects);
    return f;
}

// Each case runs in two worlds with the same steps: build, one frame, one draw that fills whatever
// is kept, then the change. Only the last draw differs, so a mismatch points to something kept
// that the change should have made stale.
TEST(UIFrameReuseTest, AFrameAfterAChangeIsTheFrameAFreshStartDraws) {
    struct Case {
        const char* change;
        std::function<void(UITestWorld&, Node& root)> apply;
    };
    const auto item = [](Node& root, int i) { return root.Find("List/Item" + std::to_string(i)); };
    const Case cases[] = {
        {"nothing", [](UITestWorld&, Node&) {}},
        {"a text",
         [&](UITestWorld&, Node& root) { item(root, 1)->Find("Label")->GetComponent<Text>()->SetText("英雄 12"); }},
        {"a colour",
         [&](UITestWorld&, Node& root) {
             // The colour is assigned directly, not through a setter as the text above is, and
             // must still show in the next frame.
             item(root, 0)->GetComponent<Image>()->color = {1, 0, 0, 1};
         }},
        {"a child resized",
         [&](UITestWorld&, Node& root) {
             item(root, 0)->Find("Icon")->GetComponent<RectTransform>()->sizeDelta = {70, 55};
         }},
        {"a child switched off", [&](UITestWorld&, Node& root) { item(root, 1)->SetActive(false); }},
        {"a child added",
         [&](UITestWorld& world, Node& root) {
             Node* extra = world.Build(kItem);
             extra->SetParent(root.Find("List"));
         }},
        // A layout going away leaves its children where they are, even when one has grown.
        {"a child marked for destruction",
         [&](UITestWorld&, Node& root) {
             item(root, 0)->Find("Icon")->GetComponent<RectTransform>()->sizeDelta = {70, 55};
             // No frame is stepped after this, so the node is still in the tree when the last draw
             // runs; DestroyImmediate below covers a node that is already gone.
             item(root, 0)->Destroy();
         }},
        {"a child destroyed", [&](UITestWorld& world, Node& root) { world.scene.DestroyImmediate(item(root, 2)); }},
        {"a child moved to another layout",
         [&](UITestWorld&, Node& root) { item(root, 1)->SetParent(root.Find("Row")); }},
        {"a child moved to the front", [&](UITestWorld&, Node& root) { item(root, 2)->SetAsFirstSibling(); }},
        {"a layout switched off",
         [&](UITestWorld&, Node& root) { root.Find("List")->GetComponent<LayoutGroup>()->SetEnabled(false); }},
        {"a layout marked for destruction",
         [&](UITestWorld&, Node& root) {
             item(root, 1)->Find("Icon")->GetComponent<RectTransform>()->sizeDelta = {70, 55};
             // Only the layout component is marked. Item1 and its children stay and must still be
             // drawn.
             item(root, 1)->GetComponent<LayoutGroup>()->Destroy();
         }},
        {"a layout added",
         [&](UITestWorld&, Node& root) {
             // Press has no children, so this also covers a layout with nothing to arrange.
             auto* g = root.Find("Row/Press")->AddComponent<LayoutGroup>();
             g->fitContent = true;
         }},
        {"a press held",
         [&](UITestWorld& world, Node&) {
             // The screen centre, where Row centres its only child: Press covers x 330..420 and y
             // 642..692. No Up follows, so the button is still held when the frame is drawn.
             Input::PushPointer({PointerEvent::Type::Down, {375, 667}, 0});
             // The pushed event reaches the button only when a frame processes input. Both worlds
             // step the same 1/60 s, so a press that changes over time has come equally far in
             // both.
             world.Frame();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // Plain values declared outside the scopes, since they have to outlive the worlds they
        // were taken from.
        Frame kept, fresh;
        {
            UITestWorld world;
            Node* root = BuildUI(world);
            world.Frame();
            Draw(world, *root);
            c.apply(world, *root);
            kept = Draw(world, *root);
        }
        {
            // Built only after the first world is gone: the current scene, clock, input and tweens
            // are global, and the constructor resets them.
            UITestWorld world;
            Node* root = BuildUI(world);
            world.Frame();
            Draw(world, *root);
            c.apply(world, *root);
            fresh = DrawAfresh(*root);
        }
        EXPECT_EQ(kept.commands, fresh.commands);
        // Compared without a tolerance: both ways of laying out must arrive at the very same
        // floats.
        EXPECT_EQ(kept.rects, fresh.rects);
    }
}

// Roles come from the type, whatever base or side interface brings them.
TEST(UIFrameReuseTest, ComponentRolesFollowTheType) {
    UITestWorld world;
    Node* n = world.scene.CreateNode("N");
    // Held as plain Component pointers, so the role has to come from the object's real type and
    // not from the type of the variable.
    const Component* spotlight = n->AddComponent<SpotlightImage>();
    const Component* button = n->AddComponent<Button>();
    const Component* layout = n->AddComponent<LayoutGroup>();
    const Component* marker = n->AddComponent<Marker>();
    EXPECT_EQ(KindsOf(*spotlight), uint32_t{kGraphicKind});
    EXPECT_EQ(AsGraphic(*spotlight), dynamic_cast<const Graphic*>(spotlight));
    EXPECT_EQ(KindsOf(*button), uint32_t{kDrawModifierKind});
    // An interface beside the Component base can lie at another address within the object, so the
    // result is checked against what dynamic_cast gives.
    EXPECT_EQ(AsDrawModifier(*button), dynamic_cast<const IDrawModifier*>(button));
    EXPECT_EQ(KindsOf(*layout), uint32_t{kLayoutGroupKind});
    EXPECT_EQ(KindsOf(*marker), 0u);
    EXPECT_EQ(AsGraphic(*marker), nullptr);
}

}  // namespace
}  // namespace engine::ui
