#include "engine/render/GLRenderer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/ProgramCache.h"
#include "engine/render/ScreenBounds.h"
#include "engine/render/Screen.h"
#include "engine/render/Signature.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// The vertex work of a part redrawn in one more pass, in pixels of fill it costs as much as.
constexpr long kPassPixelsPerPart = 64;

std::string GLString(GLenum name) {
    const GLubyte* s = glGetString(name);
    return s ? reinterpret_cast<const char*>(s) : "?";
}

// What of a camera decides every pixel it draws.
void AddLook(Signature& s, const CameraView& camera) {
    s.Add(camera.ViewMatrix());
    s.Add(camera.fieldOfView);
    s.Add(camera.nearClip);
    s.Add(camera.farClip);
    s.Add(camera.clearColor);
    s.Add(camera.clearDepthOnly);
    s.Add(camera.cullingMask);
}

uint64_t PictureOf(const std::vector<SceneItem>& items, const std::vector<ShadowBlob>& blobs, const SceneLight& light,
                   const CameraView& camera, int width, int height) {
    Signature s;
    s.Add(width);
    s.Add(height);
    AddLook(s, camera);
    s.Add(light);
    for (const SceneItem& item : items) {
        s.Add(item.mesh);
        s.Add(item.layer);
        s.Add(item.gpu);
    }
    for (const ShadowBlob& blob : blobs) s.Add(blob);
    return s.Value();
}

}  // namespace

GLRenderer::GLRenderer(std::unique_ptr<GLSurface> surface) : surface_(std::move(surface)) {}

std::unique_ptr<GLRenderer> GLRenderer::Create(std::unique_ptr<GLSurface> surface, int width, int height,
                                               std::string* error) {
    surface->MakeCurrent();
    std::unique_ptr<GLRenderer> r(new GLRenderer(std::move(surface)));
    const std::string version = GLString(GL_VERSION);
    const bool es = version.rfind("OpenGL ES", 0) == 0;
    r->description_ = version + " / " + GLString(GL_RENDERER);
    const std::string preamble = es ? "#version 300 es\nprecision highp float;\nprecision mediump "
                                      "sampler2D;\nprecision mediump sampler2DArray;\n"
                                    : "#version 330 core\n";
    if (!r->scene_.Init(preamble, error) || !r->ui_.Init(preamble, error)) return nullptr;
    ProgramCache::Save();
    // The primitives' triangles turn the other way once a left-handed world is on screen.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    r->Resize(width, height);
    return r;
}

GLRenderer::~GLRenderer() {
    if (surface_) surface_->MakeCurrent();
    GLTargets::Free(offscreen_);
    GLTargets::Free(background_);
    GLTargets::Free(kept_);
}

void GLRenderer::Resize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    width_ = width;
    height_ = height;
    Screen::SetSize(width, height);
    if (surface_->Offscreen() && (offscreen_.width != width || offscreen_.height != height)) {
        surface_->MakeCurrent();
        GLTargets::Free(offscreen_);
        GLTargets::Make(offscreen_, width, height);
        keptLost_ = true;
    }
    windowLost_ = true;
    surface_->WindowChanged();
}

void GLRenderer::RedrawAll() {
    keptLost_ = windowLost_ = true;
    surface_->WindowChanged();
}

void GLRenderer::BindScreen() {
    glBindFramebuffer(GL_FRAMEBUFFER, ScreenFramebuffer());
    glViewport(0, 0, width_, height_);
}

GLuint GLRenderer::ScreenFramebuffer() const {
    if (surface_->Offscreen()) return offscreen_.framebuffer;
    return keptFailed_ || direct_ || inWindow_ ? 0 : kept_.framebuffer;
}

void GLRenderer::Render(Scene& scene, const UIDrawList& ui) {
    Gather(scene, ui, input_);
    Draw(input_);
}

void GLRenderer::Gather(Scene& scene, const UIDrawList& ui, FrameInput& in) {
    in.released = RenderTextures::TakeReleased();
    // Told before the cameras are listed, so a preview coming into view wakes for this frame.
    RenderTextures::ReportShown(ui.ShownTextures());
    in.time = Time::RealTime();
    in.scene.Collect(scene, in.time);
    in.cameras.clear();
    in.subtreeCount = 0;
    for (Camera* camera : Camera::InDrawOrder(scene)) {
        FrameCamera& c = in.cameras.emplace_back();
        c.view = CameraView::Of(*camera);
        if (!camera->targetTexture) continue;
        // Nobody sees the picture: it waits, as it is, until it is shown again.
        c.shown = RenderTextures::Shown(camera->targetTexture.id);
        const Node* root = camera->renderRoot.Get();
        if (!c.shown || !root) continue;
        if (in.subtrees.size() <= in.subtreeCount) in.subtrees.emplace_back();
        in.subtrees[in.subtreeCount].CollectSubtree(*root, in.time, in.scene.Lighting());
        c.subtree = static_cast<int>(in.subtreeCount++);
    }
    uiFrames_.Build(ui, width_, height_, in.ui);
    in.spriteVersions.resize(SpriteLibrary::PageCount());
    for (size_t i = 0; i < in.spriteVersions.size(); ++i) in.spriteVersions[i] = SpriteLibrary::Page(i).version;
}

void GLRenderer::Draw(FrameInput& in) {
    surface_->MakeCurrent();
    stats_ = RenderStats{};
    for (uint32_t id : in.released) targets_.Release(id);

    // Previews first: the screen shows their pictures.
    texturesDrawn_.clear();
    screenCameras_.clear();
    for (const FrameCamera& camera : in.cameras) {
        if (!camera.view.targetTexture)
            screenCameras_.push_back(&camera.view);
        else if (!DrawIntoTexture(in, camera))
            ++stats_.camerasSkipped;
    }
    ui_.Take(in.ui);
    // A window that keeps its pixels is the kept screen itself, for the frames it is sure of;
    // the others are drawn into a kept screen of our own and swapped whole. Moving between the
    // two, neither holds this frame's predecessor.
    surface_->BeginFrame(width_, height_);
    const bool inWindow = !surface_->Offscreen() && surface_->ShowsParts();
    if (inWindow != inWindow_) keptLost_ = windowLost_ = true;
    inWindow_ = inWindow;
    if (!surface_->Offscreen() && !inWindow) KeepFrame();

    const float aspect = static_cast<float>(width_) / static_cast<float>(height_);
    // The first camera that clears starts from the kept background of the static parts.
    fromBackground_ = !screenCameras_.empty() && !screenCameras_.front()->clearDepthOnly &&
                      PrepareBackground(in.scene, *screenCameras_.front(), aspect);
    const PixelRect screen{0, 0, width_, height_};
    std::vector<PixelRect> rects = Changed(in, aspect);
    // A frame that changed everywhere goes straight into the window, saving the copy; the kept
    // screen then missed it and is drawn whole again the next time only parts change.
    direct_ = !surface_->Offscreen() && !keptFailed_ && !inWindow && rects.size() == 1 && rects.front() == screen;
    // The window needs only what changed, unless it lost its pixels: a whole kept screen drawn
    // again after a direct frame shows what the window already holds.
    const bool lost = keptLost_ || (inWindow && windowLost_);
    shown_ = windowLost_ ? std::vector<PixelRect>{screen} : rects;
    windowLost_ = false;
    if (!direct_ && lost) rects = {screen};
    keptLost_ = direct_;
    for (const PixelRect& rect : rects) {
        const bool whole = rect == screen;
        BindScreen();
        if (whole) {
            glDisable(GL_SCISSOR_TEST);
        } else {
            glEnable(GL_SCISSOR_TEST);
            glScissor(rect.x0, height_ - rect.y1, rect.x1 - rect.x0, rect.y1 - rect.y0);
        }
        DrawScreen(in.scene, aspect, whole ? nullptr : &rect);
        ui_.DrawPrepared(targets_, stats_, rect);
        ++stats_.screenPasses;
        stats_.screenPixels += rect.Area();
    }
    glDisable(GL_SCISSOR_TEST);
    if (!rects.empty()) stats_.cameras += static_cast<int>(screenCameras_.size());
    // Nothing changed and nothing the window lost: it shows this frame already (a kept screen
    // drawn whole again after a frame drawn straight into the window included).
    unchanged_ = shown_.empty();
}

std::vector<PixelRect> GLRenderer::Changed(const FrameInput& in, float aspect) {
    // What changes every pixel: the target, the cameras, the light, the background, the UI's
    // scale and its sprite pages.
    Signature whole;
    whole.Add(width_);
    whole.Add(height_);
    whole.Add(fromBackground_);
    whole.Add(fromBackground_ ? background_.picture : 0);
    whole.Add(in.scene.Lighting());
    for (const CameraView* camera : screenCameras_) AddLook(whole, *camera);
    whole.Add(in.spriteVersions.size());
    for (uint32_t version : in.spriteVersions) whole.Add(version);
    const bool everything = whole.Value() != lastWhole_;
    lastWhole_ = whole.Value();

    tiles_.Begin(width_, height_);
    if (occlusion_) tiles_.SetCovers(ui_.Covers(), ui_.CoverPlaces());
    const PixelRect screen{0, 0, width_, height_};
    size_t parts = 0;
    partRects_.resize(screenCameras_.size());
    for (size_t c = 0; c < screenCameras_.size(); ++c) {
        const CameraView& camera = *screenCameras_[c];
        const glm::mat4 view = camera.ViewMatrix();
        const glm::mat4 projection = GLSceneDrawer::Projection(camera, aspect);
        const SphereBounds bounds(view, projection, camera.nearClip, width_, height_);
        PartRects& rects = partRects_[c];
        rects.width = width_;
        rects.height = height_;
        // The drawer's own culling: what it leaves out touches no pixel (a part behind the camera
        // would otherwise count as covering the whole screen).
        const Frustum frustum(projection * view);
        const auto seen = [&camera](int layer) { return (Layers::Mask(layer) & camera.cullingMask) != 0; };
        const auto items = [&](const std::vector<SceneItem>& list, std::vector<PixelRect>& out) {
            out.assign(list.size(), PixelRect{});
            for (size_t i = 0; i < list.size(); ++i) {
                const SceneItem& item = list[i];
                if (!seen(item.layer) || !frustum.MayContain(item.center, item.radius)) continue;
                Signature s;
                s.Add(c);
                s.Add(item.mesh);
                s.Add(item.layer);
                s.Add(item.transparent);
                s.Add(item.center);
                s.Add(item.radius);
                s.Add(item.size);
                s.Add(item.gpu);
                const PixelRect on = bounds.Of(item.center, item.radius);
                out[i] = on;
                tiles_.AddBehind(on, s.Value());
                // A pass draws again only the parts it meets: those out of the view, or hidden
                // behind opaque UI, cost none.
                if (on.Meets(screen) && !(occlusion_ && on.WithinAny(ui_.Covers()))) ++parts;
            }
        };
        const auto blobs = [&](const std::vector<ShadowBlob>& list, std::vector<PixelRect>& out) {
            out.assign(list.size(), PixelRect{});
            for (size_t i = 0; i < list.size(); ++i) {
                const ShadowBlob& blob = list[i];
                if (!seen(blob.layer) ||
                    !frustum.MayContain(glm::vec3(blob.centerStrength), std::max(blob.radius.x, blob.radius.y)))
                    continue;
                Signature s;
                s.Add(c);
                s.Add(blob);
                out[i] = bounds.Of(glm::vec3(blob.centerStrength), blob.BoundRadius());
                tiles_.AddBehind(out[i], s.Value());
            }
        };
        if (c != 0 || !fromBackground_) {
            items(in.scene.StaticItems(), rects.staticItems);
            blobs(in.scene.StaticBlobs(), rects.staticBlobs);
        } else {
            // Drawn from the kept background, unless the window refuses the copy: the passes then
            // measure the static parts themselves.
            rects.staticItems.clear();
            rects.staticBlobs.clear();
        }
        items(in.scene.Items(), rects.items);
        blobs(in.scene.Blobs(), rects.blobs);
    }
    ui_.AddTo(tiles_, targets_);
    // Each pass does the vertex work of the parts it meets again: a crowded field is drawn in
    // fewer, larger passes.
    return tiles_.Finish(everything, DirtyTiles::kPassPixels + kPassPixelsPerPart * static_cast<long>(parts));
}

void GLRenderer::DrawScreen(const SceneSnapshot& snapshot, float aspect, const PixelRect* rect) {
    bool screenCleared = false;
    for (size_t c = 0; c < screenCameras_.size(); ++c) {
        const CameraView& camera = *screenCameras_[c];
        const bool background =
            c == 0 && fromBackground_ && CopyBackground(rect ? *rect : PixelRect{0, 0, width_, height_});
        if (!background) {
            GLbitfield clear = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
            if (!camera.clearDepthOnly || !screenCleared) {
                const glm::vec4 color = camera.clearDepthOnly ? glm::vec4(0, 0, 0, 1) : camera.clearColor;
                glClearColor(color.r, color.g, color.b, color.a);
                clear |= GL_COLOR_BUFFER_BIT;
            }
            glDepthMask(GL_TRUE);
            glClear(clear);
        }
        screenCleared = true;
        scene_.Draw(snapshot, camera, aspect, height_, stats_,
                    background ? GLSceneDrawer::Parts::Moving : GLSceneDrawer::Parts::All, rect,
                    GLSceneDrawer::Detail::ByGirth, occlusion_ ? &ui_.Covers() : nullptr, &partRects_[c]);
    }
    if (!screenCleared) {
        glClearColor(0, 0, 0, 1);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
}

bool GLRenderer::PrepareBackground(const SceneSnapshot& snapshot, const CameraView& camera, float aspect) {
    if (snapshot.StaticItems().empty()) return false;
    const uint64_t picture =
        PictureOf(snapshot.StaticItems(), snapshot.StaticBlobs(), snapshot.Lighting(), camera, width_, height_);
    const bool steady = picture == lastStaticPicture_;
    lastStaticPicture_ = picture;
    if (picture == background_.picture) return true;
    // A camera on the move would redraw the background every frame: draw it all directly
    // until the view holds still for a frame.
    if (!steady) return false;
    if (background_.framebuffer && (background_.width != width_ || background_.height != height_))
        GLTargets::Free(background_);
    if (!background_.framebuffer) GLTargets::Make(background_, width_, height_);
    glBindFramebuffer(GL_FRAMEBUFFER, background_.framebuffer);
    glViewport(0, 0, width_, height_);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(camera.clearColor.r, camera.clearColor.g, camera.clearColor.b, camera.clearColor.a);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    scene_.Draw(snapshot, camera, aspect, height_, stats_, GLSceneDrawer::Parts::Static);
    background_.picture = picture;
    return true;
}

bool GLRenderer::CopyBackground(const PixelRect& rect) {
    // Into a framebuffer of our own colour and depth copy as they are; the window's depth buffer
    // may be of another kind, which the copy then refuses.
    const bool window = ScreenFramebuffer() == 0;
    if (window && windowRefusesBackground_) return false;
    if (window)
        while (glGetError() != GL_NO_ERROR) {
        }
    const GLint x0 = rect.x0, y0 = height_ - rect.y1, x1 = rect.x1, y1 = height_ - rect.y0;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, background_.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, ScreenFramebuffer());
    glBlitFramebuffer(x0, y0, x1, y1, x0, y0, x1, y1, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    BindScreen();
    if (window && glGetError() != GL_NO_ERROR) {
        windowRefusesBackground_ = true;
        Log::Info("renderer: the window cannot take a copied background; frames drawn into it draw every part");
        return false;
    }
    glClear(GL_STENCIL_BUFFER_BIT);
    return true;
}

void GLRenderer::KeepFrame() {
    if (keptFailed_) {
        keptLost_ = true;
        return;
    }
    if (kept_.framebuffer && kept_.width == width_ && kept_.height == height_) return;
    GLTargets::Free(kept_);
    GLTargets::Make(kept_, width_, height_);
    keptLost_ = true;
}

bool GLRenderer::DrawIntoTexture(const FrameInput& in, const FrameCamera& frameCamera) {
    if (!frameCamera.shown) return false;
    const CameraView& camera = frameCamera.view;
    const SceneSnapshot* items =
        frameCamera.subtree >= 0 ? &in.subtrees[static_cast<size_t>(frameCamera.subtree)] : &in.scene;
    GLTarget& t = targets_.Get(camera.targetTexture);
    // A second camera on the same texture draws over the first: both then draw every frame.
    const bool shared = !texturesDrawn_.insert(camera.targetTexture.id).second;
    const uint64_t picture =
        shared ? 0 : PictureOf(items->Items(), items->Blobs(), items->Lighting(), camera, t.width, t.height);
    if (!shared && picture == t.picture) return false;
    // A shared texture changes with every draw: the screen must show it again each time.
    t.picture = shared ? ++sharedPictures_ : picture;
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glViewport(0, 0, t.width, t.height);
    GLbitfield clear = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    if (!camera.clearDepthOnly) {
        glClearColor(camera.clearColor.r, camera.clearColor.g, camera.clearColor.b, camera.clearColor.a);
        clear |= GL_COLOR_BUFFER_BIT;
    }
    glDepthMask(GL_TRUE);
    glClear(clear);
    scene_.Draw(*items, camera, static_cast<float>(t.width) / static_cast<float>(t.height), t.height, stats_,
                GLSceneDrawer::Parts::All, nullptr, GLSceneDrawer::Detail::Close);
    ++stats_.cameras;
    return true;
}

void GLRenderer::Present() {
    if (unchanged_) return;
    ++framesShown_;
    surface_->MakeCurrent();
    // A window that keeps its pixels is sent only what was drawn again; one that swaps needs
    // the whole frame in its back buffer.
    const bool parts = inWindow_;
    if (!surface_->Offscreen() && !parts && !keptFailed_ && !direct_ && kept_.framebuffer) {
        // The window shows a copy of the kept frame, whose unchanged parts were not drawn again.
        while (glGetError() != GL_NO_ERROR) {
        }
        glBindFramebuffer(GL_READ_FRAMEBUFFER, kept_.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glDisable(GL_SCISSOR_TEST);
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (glGetError() != GL_NO_ERROR) {
            // The window's buffer is not of a kind a copy reaches: draw every frame into it whole.
            keptFailed_ = windowLost_ = true;
            GLTargets::Free(kept_);
            Log::Info("renderer: the window cannot take a copied frame; every frame is drawn whole");
        }
    }
    if (!parts)
        surface_->Present();
    else if (!shown_.empty())
        surface_->PresentParts(shown_);
}

void GLRenderer::Finish() {
    surface_->MakeCurrent();
    glFinish();
}

bool GLRenderer::ReadPixels(Image& out) {
    surface_->MakeCurrent();
    BindScreen();
    out.width = width_;
    out.height = height_;
    out.rgba.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
    out.FlipVertically();
    // The screen is opaque whatever alpha the blending left behind.
    for (size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
    return glGetError() == GL_NO_ERROR;
}

}  // namespace engine
