// The GL renderer drawing real pixels offscreen (Mesa's software rasteriser here). Skips when no
// offscreen GL context can be made.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <utility>
#include <vector>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "app/shell/Shell.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/MeshPart.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/StaticRender.h"
#include "engine/scene/Scene.h"
#include "tests/engine/render/RenderFixtures.h"

namespace engine {
namespace {

constexpr int kW = 200, kH = 300;

class GLRendererTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { renderer_ = app::CreateOffscreenRenderer(kW, kH, &error_).release(); }
    static void TearDownTestSuite() {
        delete renderer_;
        renderer_ = nullptr;
    }
    void SetUp() override {
        if (!renderer_) GTEST_SKIP() << error_;
        renderer_->Resize(kW, kH);
        Time::Reset();
        Node* camNode = scene.CreateNode("camera");
        camNode->SetPosition({0, 0, -6});
        camera = camNode->AddComponent<Camera>();
        camera->clearColor = {0, 0, 0, 1};
        Node* sun = scene.CreateNode("sun");
        sun->SetEulerAngles({0, 0, 0});  // shining along +z, the way the camera looks
        light = sun->AddComponent<Light>();
        light->ambient = {0.2f, 0.2f, 0.2f, 1};
    }
    MeshPart* Part(Primitive mesh, glm::vec3 position, glm::vec4 color, float scale = 1.0f) {
        Node* node = scene.CreateNode("part");
        node->SetPosition(position);
        node->SetLocalScale(glm::vec3(scale));
        MeshPart* p = node->AddComponent<MeshPart>();
        p->mesh = mesh;
        p->color = color;
        p->castsShadow = false;
        return p;
    }
    Image Draw() {
        renderer_->Render(scene, ui);
        Image image;
        EXPECT_TRUE(renderer_->ReadPixels(image));
        return image;
    }
    static glm::vec4 At(const Image& img, int x, int y) {
        const uint8_t* p = img.Pixel(x, y);
        return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
    }
    // The pixel where a world point lands (screen y counts from the bottom, images from the top).
    glm::vec4 AtWorld(const Image& img, glm::vec3 world) const {
        const glm::vec3 s = camera->WorldToScreenPoint(world);
        return At(img, static_cast<int>(s.x), kH - 1 - static_cast<int>(s.y));
    }

    static Renderer* renderer_;
    static std::string error_;
    Scene scene;
    UIDrawList ui;
    Camera* camera = nullptr;
    Light* light = nullptr;
};

Renderer* GLRendererTest::renderer_ = nullptr;
std::string GLRendererTest::error_;

TEST_F(GLRendererTest, PartsAppearWhereTheCameraProjectsThem) {
    Part(Primitive::Box, {1.2f, 0, 0}, {1, 0, 0, 1}, 0.5f);
    Part(Primitive::Sphere, {0, 1.2f, 0}, {0, 1, 0, 1}, 0.5f);
    Part(Primitive::Box, {0, 0, 0}, {0, 0, 1, 1}, 0.3f)->lit = false;
    const Image img = Draw();
    ASSERT_EQ(img.width, kW);
    ASSERT_EQ(img.height, kH);
    const glm::vec4 right = AtWorld(img, {1.2f, 0, 0});
    EXPECT_GT(right.r, 0.5f);
    EXPECT_LT(right.g, 0.1f);
    EXPECT_GT(camera->WorldToScreenPoint({1.2f, 0, 0}).x, kW / 2) << "x is to the right";
    const glm::vec4 up = AtWorld(img, {0, 1.2f, 0});
    EXPECT_GT(up.g, 0.5f);
    EXPECT_EQ(AtWorld(img, {0, 0, 0}), glm::vec4(0, 0, 1, 1)) << "unlit parts show their colour exactly";
    EXPECT_EQ(At(img, 2, 2), glm::vec4(0, 0, 0, 1)) << "the clear colour around them";
}

TEST_F(GLRendererTest, FrontFacesAreDrawnAndLitFromTheLightsSide) {
    Part(Primitive::Box, {0, 0, 0}, {1, 1, 1, 1});
    const float facing = AtWorld(Draw(), {0, 0, -0.5f}).r;
    light->GetNode()->SetEulerAngles({0, 180, 0});  // now from behind the box
    const float away = AtWorld(Draw(), {0, 0, -0.5f}).r;
    EXPECT_GT(facing, 0.7f);
    EXPECT_LT(away, 0.35f) << "the face towards the camera is the one drawn, and it is in shade";
    EXPECT_GT(away, 0.1f) << "ambient keeps it visible";
}

TEST_F(GLRendererTest, InactiveNodesAndOtherLayersAreNotDrawn) {
    MeshPart* hidden = Part(Primitive::Box, {0, 0, 0}, {1, 1, 1, 1});
    hidden->GetNode()->SetActive(false);
    MeshPart* preview = Part(Primitive::Box, {1, 0, 0}, {1, 1, 1, 1}, 0.5f);
    preview->GetNode()->SetLayer(Layers::UIModel);
    camera->cullingMask = Layers::Everything & ~Layers::Mask(Layers::UIModel);
    const Image img = Draw();
    EXPECT_EQ(AtWorld(img, {0, 0, 0}), glm::vec4(0, 0, 0, 1));
    EXPECT_EQ(AtWorld(img, {1, 0, 0}), glm::vec4(0, 0, 0, 1));
    hidden->GetNode()->SetActive(true);
    EXPECT_GT(AtWorld(Draw(), {0, 0, 0}).r, 0.5f);
}

TEST_F(GLRendererTest, PreviewCameraDrawsItsLayerIntoATextureTheUIShows) {
    MeshPart* model = Part(Primitive::Box, {100, 0, 0}, {1, 0.5f, 0, 1});
    model->lit = false;
    model->GetNode()->SetLayer(Layers::UIModel);
    camera->cullingMask = Layers::Everything & ~Layers::Mask(Layers::UIModel);
    Node* pv = scene.CreateNode("preview");
    pv->SetPosition({100, 0, -3});
    Camera* previewCam = testing::AddPreviewCamera(pv);
    previewCam->cullingMask = Layers::Mask(Layers::UIModel);
    testing::AddTextureQuad(ui, previewCam->targetTexture, {0, 0, 375, 667});  // the top-left quarter
    ui.canvasSize = {750, 1334};
    const Image img = Draw();
    EXPECT_EQ(renderer_->LastFrameStats().cameras, 2);
    const glm::vec4 centre = At(img, kW / 4, kH / 4);
    EXPECT_NEAR(centre.r, 1.0f, 0.02f);
    EXPECT_NEAR(centre.g, 0.5f, 0.02f);
    EXPECT_EQ(At(img, kW / 4, 2), glm::vec4(0, 0, 0, 1)) << "the texture's clear parts let the screen through";
    EXPECT_EQ(At(img, kW * 3 / 4, kH * 3 / 4), glm::vec4(0, 0, 0, 1));
    RenderTextures::Release(previewCam->targetTexture);
}

// A preview camera with its own render group: it draws only that subtree, the screen camera never
// draws it, and it draws only while the UI shows its texture and only when the picture changed.
TEST_F(GLRendererTest, RenderGroupCamerasDrawOnlyWhenShownAndChanged) {
    Node* group = scene.CreateNode("preview group");
    group->SetPosition({100, 0, 0});
    Node* model = group->AddChild("model");
    auto* part = model->AddComponent<MeshPart>();
    part->color = {1, 0.5f, 0, 1};
    part->lit = false;
    part->castsShadow = false;
    Node* other = scene.CreateNode("neighbour");  // in the preview camera's view, not in its group
    other->SetPosition({100, 0, 1.5f});
    auto* neighbour = other->AddComponent<MeshPart>();
    neighbour->color = {0, 0, 1, 1};
    neighbour->lit = false;
    neighbour->castsShadow = false;
    neighbour->GetNode()->SetLocalScale(glm::vec3(3.0f));
    Node* pv = group->AddChild("camera");
    pv->SetLocalPosition({0, 0, -3});
    Camera* previewCam = testing::AddPreviewCamera(pv);
    previewCam->SetRenderRoot(group);
    camera->GetNode()->SetPosition({100, 0, -6});  // the screen camera looks at the group too

    const Image hidden = Draw();
    EXPECT_EQ(renderer_->LastFrameStats().cameras, 1) << "not shown: only the screen camera draws";
    EXPECT_EQ(AtWorld(hidden, {100, 0, -0.4f}).b, 1.0f) << "the screen camera sees the neighbour, not the group";

    testing::AddTextureQuad(ui, previewCam->targetTexture, {0, 0, 375, 667});
    ui.canvasSize = {750, 1334};
    const Image shown = Draw();
    EXPECT_EQ(renderer_->LastFrameStats().cameras, 2);
    const glm::vec4 c = At(shown, kW / 4, kH / 4);
    EXPECT_NEAR(c.r, 1.0f, 0.02f) << "its own model, not the neighbour in front of the camera's view";
    EXPECT_NEAR(c.b, 0.0f, 0.02f);
    Draw();
    EXPECT_EQ(renderer_->LastFrameStats().cameras, 0) << "nothing changed: the preview and the screen stay";
    EXPECT_EQ(renderer_->LastFrameStats().camerasSkipped, 1);
    EXPECT_EQ(renderer_->LastFrameStats().screenPasses, 0);
    model->SetLocalEulerAngles({0, 30, 0});
    Draw();
    EXPECT_EQ(renderer_->LastFrameStats().cameras, 2) << "the model turned: drawn again";
    RenderTextures::Release(previewCam->targetTexture);
}

// Static parts come from the kept background while the view holds still: the same pixels as
// drawing them, without their triangles, and drawn again once the view moves.
TEST_F(GLRendererTest, StaticPartsAreDrawnOnceWhileTheViewHoldsStill) {
    Node* ground = scene.CreateNode("ground");
    ground->AddComponent<StaticRender>();
    Node* wall = ground->AddChild("wall");
    wall->SetLocalPosition({0, 0, 2});
    wall->SetLocalScale({4, 4, 0.2f});
    wall->AddComponent<MeshPart>()->color = {0, 0.6f, 0, 1};
    Part(Primitive::Sphere, {0.5f, 0, 0}, {1, 0, 0, 1}, 1.2f);  // moving, in front of the wall
    const Image first = Draw();                                 // a new view: everything drawn
    const int allTriangles = renderer_->LastFrameStats().triangles;
    const Image second = Draw();  // steady: the background is made and copied
    const Image third = Draw();
    EXPECT_LT(renderer_->LastFrameStats().triangles, allTriangles);
    EXPECT_EQ(third.rgba, first.rgba);
    EXPECT_EQ(second.rgba, first.rgba);
    camera->GetNode()->SetPosition({0.3f, 0, -6});
    Draw();
    EXPECT_EQ(renderer_->LastFrameStats().triangles, allTriangles) << "the view moved: all drawn again";
}

// Only the changed parts of the screen are drawn again, and the kept screen they are drawn
// into then holds exactly the pixels a frame drawn whole would: each step changes one thing
// (a part moves, a blob's owner moves, a text changes, a dim band grows, a part turns
// transparent, a UI quad goes, a part ahead of the others in the scene goes and comes back, so
// the others' places in the frame's lists shift) and the picture is compared with the same frame
// drawn whole.
TEST_F(GLRendererTest, AFrameDrawnInPartsEqualsItDrawnWhole) {
    testing::AddStaticFloor(scene);
    MeshPart* lead = Part(Primitive::Box, {0.2f, 1.4f, 0.5f}, {1, 1, 0, 1}, 0.4f);
    MeshPart* runner = Part(Primitive::Sphere, {-1, 0, 0}, {1, 0, 0, 1}, 0.6f);
    runner->castsShadow = true;
    MeshPart* still = Part(Primitive::Capsule, {1, 0, 1}, {0, 0, 1, 1}, 0.8f);
    ui.canvasSize = {750, 1334};
    const auto layout = [&](const std::string& text, float bandHeight, bool withBadge) {
        ui.Clear();
        testing::AddDimBand(ui, bandHeight, 0.6f);
        testing::AddLabel(ui, text);
        if (withBadge) testing::AddBadge(ui);
    };
    layout("金币 100", 300, true);
    Draw();
    Draw();  // the background is made

    const long whole = static_cast<long>(kW) * kH;
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"a part moves",
         [&] {
             runner->GetNode()->SetPosition({-0.7f, 0.1f, 0});
         }},
        {"a text changes", [&] { layout("金币 101", 300, true); }},
        {"a dim band grows", [&] { layout("金币 101", 340, true); }},
        {"a part turns half transparent",
         [&] {
             still->color = {0, 0, 1, 0.5f};
         }},
        {"a quad goes", [&] { layout("金币 101", 340, false); }},
        {"the first part goes, the next one moves",
         [&] {
             lead->GetNode()->SetActive(false);
             runner->GetNode()->SetPosition({-0.9f, 0.2f, 0});
         }},
        {"it comes back", [&] { lead->GetNode()->SetActive(true); }},
        {"a part leaves the view",
         [&] {
             runner->GetNode()->SetPosition({-30, 0, 0});
         }},
    };
    for (const auto& [what, change] : steps) {
        change();
        const Image parts = Draw();
        const RenderStats s = renderer_->LastFrameStats();
        EXPECT_GT(s.screenPasses, 0) << what;
        EXPECT_LT(s.screenPixels, whole) << what << ": only a part is drawn again";
        renderer_->RedrawAll();
        const Image all = Draw();
        EXPECT_EQ(renderer_->LastFrameStats().screenPixels, whole) << what;
        EXPECT_TRUE(parts.rgba == all.rgba) << what << ": the kept screen differs from the frame drawn whole";
    }
    Draw();
    EXPECT_EQ(renderer_->LastFrameStats().screenPasses, 0) << "nothing changed: nothing is drawn";
    camera->GetNode()->SetPosition({0.2f, 0, -6});
    Draw();
    EXPECT_EQ(renderer_->LastFrameStats().screenPixels, whole) << "the view moved: every pixel is drawn";
}

// Opaque UI hides what is behind it: parts there are left out and the tiles under an unchanging
// panel are not drawn again as parts move behind it. Every frame must equal the same frame drawn
// whole by a renderer that draws everything.
TEST_F(GLRendererTest, PartsBehindOpaqueUIAreLeftOutAndTheFrameStaysTheSame) {
    std::string error;
    std::unique_ptr<Renderer> reference = app::CreateOffscreenRenderer(kW, kH, &error);
    ASSERT_TRUE(reference) << error;
    static_cast<GLRenderer*>(reference.get())->SetOcclusion(false);
    // Draws every frame whole with occlusion, to tell what it leaves out.
    std::unique_ptr<Renderer> probe = app::CreateOffscreenRenderer(kW, kH, &error);
    ASSERT_TRUE(probe) << error;
    // A rounded panel: transparent corners, an opaque inside.
    constexpr int kSide = 32;
    std::vector<uint8_t> rounded(kSide * kSide * 4, 255);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const float dx = std::max(std::max(8.0f - x, x - 23.0f), 0.0f);
            const float dy = std::max(std::max(8.0f - y, y - 23.0f), 0.0f);
            if (dx * dx + dy * dy > 64.0f) rounded[(y * kSide + x) * 4 + 3] = 0;
        }
    const SpriteId panelSprite = SpriteLibrary::Register("test/RoundedPanel", kSide, kSide, rounded.data(), 10.0f);
    ASSERT_GE(SpriteLibrary::Get(panelSprite)->opaqueInset, 0);

    testing::AddStaticFloor(scene);
    MeshPart* runner = Part(Primitive::Sphere, {0, 0, 0}, {1, 0, 0, 1}, 0.6f);
    runner->castsShadow = true;
    Part(Primitive::Capsule, {1.6f, -0.4f, 1}, {0, 0, 1, 1}, 0.8f);
    ui.canvasSize = {750, 1334};
    // The panel over the middle of the screen, in one of several looks.
    enum class Panel { Plain, Sliced, HalfTint, Clipped, Rotated, Screen, None };
    std::string under = "收益 1";  // a text drawn before the panel, where the panel hides it
    const auto layout = [&](Panel panel, float x = 100) {
        ui.Clear();
        UIQuadCmd dim;
        dim.rect = {0, 0, 750, 1334};
        dim.color = {0, 0, 0, 0.5f};
        ui.AddQuad(dim);
        UITextCmd hidden;
        hidden.rect = {250, 600, 250, 80};
        hidden.text = under;
        hidden.fontSize = 40;
        ui.AddText(hidden);
        UIQuadCmd q;
        q.rect = {x, 300, 550, 950};
        q.color = {0.1f, 0.2f, 0.4f, 1};
        if (panel == Panel::Sliced || panel == Panel::Clipped || panel == Panel::HalfTint) {
            q.sprite = panelSprite;
            q.type = ImageType::Sliced;
            q.border = 60;
        }
        if (panel == Panel::HalfTint) q.color.a = 0.9f;
        if (panel == Panel::Clipped) q.clip = {0, 250, 750, 560};
        if (panel == Panel::Rotated) q.rotation = 3;
        if (panel == Panel::Screen) q.rect = {0, 0, 750, 1334};
        if (panel != Panel::None) ui.AddQuad(q);
        UITextCmd label;
        label.rect = {x + 40, 900, 470, 80};
        label.text = "金币 100";
        label.fontSize = 40;
        ui.AddText(label);
    };
    const auto move = [&](float x, float y) { runner->GetNode()->SetPosition({x, y, 0}); };
    struct Step {
        const char* what;
        std::function<void()> change;
        bool hides;      // the runner is left out of a frame drawn whole
        bool unchanged;  // nothing visible changed: nothing is drawn again
    };
    const std::vector<Step> steps = {
        {"a part stands behind a plain panel", [&] { layout(Panel::Plain); }, true, false},
        {"it moves behind the panel", [&] { move(0.2f, 0.1f); }, true, true},
        {"a text under the panel changes",
         [&] {
             under = "收益 2";
             layout(Panel::Plain);
         },
         true, true},
        {"it comes halfway out from behind it", [&] { move(-1.95f, 0.1f); }, false, false},
        {"it goes back behind it", [&] { move(0.2f, -0.05f); }, true, false},
        {"the panel goes", [&] { layout(Panel::None); }, false, false},
        {"a rounded panel comes", [&] { layout(Panel::Sliced); }, true, false},
        {"the part moves behind the rounded panel", [&] { move(0.15f, 0.05f); }, true, true},
        {"the panel moves, the part with it",
         [&] {
             layout(Panel::Sliced, 110);
             move(0.1f, 0.1f);
         },
         true, false},
        {"the panel is tinted half transparent", [&] { layout(Panel::HalfTint); }, false, false},
        {"a text under the see-through panel changes",
         [&] {
             under = "收益 3";
             layout(Panel::HalfTint);
         },
         false, false},
        {"the part moves behind a see-through panel", [&] { move(0.2f, 0.0f); }, false, false},
        {"the panel is clipped to a band above the part", [&] { layout(Panel::Clipped); }, false, false},
        {"the part moves up behind the band", [&] { move(0.1f, 0.4f); }, true, false},
        {"the panel turns", [&] { layout(Panel::Rotated); }, false, false},
        {"a panel covers the whole screen", [&] { layout(Panel::Screen); }, true, false},
        {"the part moves to the screen's left edge behind it", [&] { move(-2.2f, 0.0f); }, true, true},
        {"and to its right edge", [&] { move(2.2f, 0.2f); }, true, true},
        {"the panel closes", [&] { layout(Panel::None); }, false, false},
    };
    layout(Panel::None);
    Draw();
    Draw();  // the background is made
    for (const Step& step : steps) {
        step.change();
        const Image drawn = Draw();
        const RenderStats s = renderer_->LastFrameStats();
        if (step.unchanged) {
            EXPECT_EQ(s.screenPasses, 0) << step.what << ": only hidden pixels changed";
        } else {
            EXPECT_GT(s.screenPasses, 0) << step.what;
        }
        const auto whole = [&](Renderer& r) {
            r.RedrawAll();
            r.Render(scene, ui);
            Image image;
            EXPECT_TRUE(r.ReadPixels(image));
            return image;
        };
        const Image all = whole(*reference);
        EXPECT_TRUE(drawn.rgba == all.rgba) << step.what << ": the frame differs from it drawn whole";
        EXPECT_TRUE(whole(*probe).rgba == all.rgba) << step.what << ": drawn whole, parts left out";
        EXPECT_EQ(probe->LastFrameStats().hidden > 0, step.hides) << step.what;
    }
}

// Parts of one mesh share their draws: a field of them, opaque and see-through, shows every part
// in its own colour where it stands, its own matrix and colour read for each.
TEST_F(GLRendererTest, ManyPartsOfOneMeshEachShowInTheirPlace) {
    constexpr int kColumns = 10, kRows = 15;
    const auto place = [](int c, int r) { return glm::vec3(-1.35f + 0.3f * c, -2.1f + 0.3f * r, 0.0f); };
    const auto colour = [](int c, int r) { return glm::vec4(0.1f + 0.09f * c, 0.1f + 0.06f * r, 0.5f, 1.0f); };
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            glm::vec4 tint = colour(c, r);
            if ((r + c) % 7 == 0) tint.a = 0.99f;  // a few see-through ones between them
            Part(Primitive::Box, place(c, r), tint, 0.2f)->lit = false;
        }
    const Image image = Draw();
    EXPECT_LE(renderer_->LastFrameStats().drawCalls, 8);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            SCOPED_TRACE("part " + std::to_string(c) + ", " + std::to_string(r));
            const glm::vec4 want = colour(c, r), got = AtWorld(image, place(c, r));
            EXPECT_NEAR(got.r, want.r, 0.02f);
            EXPECT_NEAR(got.g, want.g, 0.02f);
            EXPECT_NEAR(got.b, want.b, 0.02f);
        }
}

TEST_F(GLRendererTest, PartsOutOfViewAreCulled) {
    Part(Primitive::Box, {0, 0, 0}, {1, 1, 1, 1});
    Part(Primitive::Box, {0, 0, -20}, {1, 1, 1, 1});  // behind the camera
    Part(Primitive::Box, {40, 0, 0}, {1, 1, 1, 1});   // far to the side
    Draw();
    EXPECT_EQ(renderer_->LastFrameStats().culled, 2);
}

TEST_F(GLRendererTest, TransparentPartsBlendOverOpaqueOnesWhateverTheirOrder) {
    MeshPart* glass = Part(Primitive::Quad, {0, 0, -1}, {1, 0, 0, 0.5f});
    glass->lit = false;
    Part(Primitive::Box, {0, 0, 1}, {0, 0, 1, 1})->lit = false;  // behind the glass, added after it
    const glm::vec4 c = AtWorld(Draw(), {0, 0, -1});
    EXPECT_NEAR(c.r, 0.5f, 0.02f);
    EXPECT_NEAR(c.b, 0.5f, 0.02f);
}

TEST_F(GLRendererTest, CamerasDrawInDepthOrderAndFlashChangesTheColour) {
    Node* second = scene.CreateNode("overlay");
    second->SetPosition({0, 0, -6});
    Camera* overlay = second->AddComponent<Camera>();
    overlay->depth = 1;
    overlay->clearDepthOnly = true;
    overlay->cullingMask = Layers::Mask(Layers::UI);
    camera->cullingMask = Layers::Mask(Layers::Default);
    MeshPart* back = Part(Primitive::Box, {0, 0, 0}, {0, 1, 0, 1});
    back->lit = false;
    MeshPart* front = Part(Primitive::Box, {0, 0, 3}, {1, 0, 0, 1}, 0.5f);  // farther, but drawn later
    front->lit = false;
    front->GetNode()->SetLayer(Layers::UI);
    EXPECT_EQ(AtWorld(Draw(), {0, 0, 3}), glm::vec4(1, 0, 0, 1));

    back->flash = true;
    back->flashColorA = {0, 0, 1, 1};
    back->flashColorB = {1, 1, 1, 1};
    back->flashPeriod = 1.0f;
    const glm::vec4 a = AtWorld(Draw(), {0.3f, 0.3f, -0.5f});
    Time::BeginFrame(0.5f);
    const glm::vec4 b = AtWorld(Draw(), {0.3f, 0.3f, -0.5f});
    EXPECT_GT(a.b, 0.3f) << "towards flash colour A";
    EXPECT_LT(a.r, 0.05f);
    EXPECT_GT(b.r, 0.3f) << "half a period later, towards B";
}

TEST_F(GLRendererTest, AFullScreenOfUIIsAHandfulOfDraws) {
    ui.canvasSize = {750, 1334};
    for (int i = 0; i < 200; ++i) {
        UIQuadCmd q;
        q.rect = {static_cast<float>(i % 10) * 75, static_cast<float>(i / 10) * 66, 70, 60};
        q.color = {static_cast<float>(i % 7) / 7.0f, 0.5f, 0.5f, 0.9f};
        q.type = i % 2 ? ImageType::Sliced : ImageType::Simple;
        q.border = 10;
        ui.AddQuad(q);
        if (i % 5 == 0) {
            UITextCmd t;
            t.rect = q.rect;
            t.text = "第" + std::to_string(i) + "关";
            t.outline = true;
            ui.AddText(t);
        }
    }
    Draw();
    EXPECT_LE(renderer_->LastFrameStats().uiDrawCalls, 2);
}

// Sprites that arrive after the first frame (a screen opened later) are uploaded by the rows they
// landed on: each must appear whole, the earlier ones untouched.
TEST_F(GLRendererTest, SpritesAddedBetweenFramesAppearWhole) {
    auto solid = [](uint8_t r, uint8_t g, uint8_t b, int w, int h) {
        std::vector<uint8_t> px(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
        for (size_t i = 0; i < px.size(); i += 4) {
            px[i] = r;
            px[i + 1] = g;
            px[i + 2] = b;
            px[i + 3] = 255;
        }
        return px;
    };
    ui.canvasSize = {kW, kH};
    auto quad = [this](SpriteId sprite, float x, float y, float w, float h) {
        UIQuadCmd q;
        q.rect = {x, y, w, h};
        q.sprite = sprite;
        ui.AddQuad(q);
    };
    const auto red = solid(255, 0, 0, 30, 30);
    const SpriteId a = SpriteLibrary::Register("test/rows-red", 30, 30, red.data());
    quad(a, 10, 10, 40, 40);
    EXPECT_GT(At(Draw(), 30, 30).r, 0.9f);

    // A tall sprite crosses many rows of the page, and a small one lands somewhere else again.
    const auto blue = solid(0, 0, 255, 60, 700), green = solid(0, 255, 0, 20, 20);
    const SpriteId b = SpriteLibrary::Register("test/rows-blue", 60, 700, blue.data());
    const SpriteId c = SpriteLibrary::Register("test/rows-green", 20, 20, green.data());
    quad(b, 60, 10, 60, 280);
    quad(c, 140, 10, 40, 40);
    const Image img = Draw();
    EXPECT_GT(At(img, 30, 30).r, 0.9f) << "the first sprite is untouched";
    for (int y : {15, 150, 285}) EXPECT_GT(At(img, 90, y).b, 0.9f) << "the tall sprite at y " << y;
    EXPECT_GT(At(img, 160, 30).g, 0.9f);
}

TEST_F(GLRendererTest, PartsOutOfTheViewDoNotMakeChangesFarApartOnePass) {
    // A field whose parts are mostly out of the view: a pass redraws only the parts it meets, so
    // two changes far apart are drawn in two small passes, not one tall one over both.
    for (int i = 0; i < 300; ++i) Part(Primitive::Box, {60.0f + i, 0, 0}, {1, 1, 1, 1});  // far to the side
    ui.canvasSize = {kW, kH};
    const auto layout = [&](float shade) {
        ui.Clear();
        for (float y : {0.0f, 240.0f}) {
            UIQuadCmd q;
            q.rect = {0, y, 120, 60};
            q.color = {shade, 0, 0, 1};
            ui.AddQuad(q);
        }
    };
    layout(0.5f);
    Draw();
    Draw();
    layout(0.8f);
    Draw();
    const RenderStats s = renderer_->LastFrameStats();
    EXPECT_EQ(s.screenPasses, 2);
    EXPECT_LT(s.screenPixels, static_cast<long>(kW) * kH / 3);
}

TEST_F(GLRendererTest, APartMovingBehindTheCameraRedrawsNothing) {
    // The camera stands at z = -6 looking along +z: a part behind it is never drawn, so its
    // moving must not count as a change over the whole screen.
    Part(Primitive::Box, {0, 0, 0}, {0, 0, 1, 1}, 0.5f);
    MeshPart* behind = Part(Primitive::Sphere, {0, 0, -9}, {1, 0, 0, 1}, 0.5f);
    const Image before = Draw();
    Draw();
    behind->GetNode()->SetPosition({0.5f, 0.2f, -9.5f});
    const Image after = Draw();
    EXPECT_EQ(renderer_->LastFrameStats().screenPasses, 0);
    EXPECT_EQ(after.rgba, before.rgba);
}

TEST_F(GLRendererTest, ResizeChangesTheReadBackAndTheScreen) {
    renderer_->Resize(120, 80);
    EXPECT_EQ(Screen::Width(), 120);
    const Image img = Draw();
    EXPECT_EQ(img.width, 120);
    EXPECT_EQ(img.height, 80);
    // The whole binary may run beside this test's own ctest entry: one file each.
    const std::string file =
        (std::filesystem::temp_directory_path() / ("hc-resize-" + std::to_string(::getpid()) + ".png")).string();
    std::string error;
    EXPECT_TRUE(renderer_->SavePng(file, &error)) << error;
    Image back;
    ASSERT_TRUE(Image::Load(file, back, &error)) << error;
    EXPECT_EQ(back.width, 120);
    std::filesystem::remove(file);
}

TEST(NullRendererTest, DrawsNothingAndSaysSo) {
    auto r = app::CreateNullRenderer();
    Scene scene;
    UIDrawList ui;
    r->Render(scene, ui);
    Image img;
    EXPECT_FALSE(r->ReadPixels(img));
    std::string error;
    EXPECT_FALSE(r->SavePng("/tmp/never.png", &error));
    EXPECT_NE(error.find("null"), std::string::npos);
    EXPECT_EQ(r->Width(), 750);
}

}  // namespace
}  // namespace engine
