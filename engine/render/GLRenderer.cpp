#include "engine/render/GLRenderer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

std::string GLString(GLenum name) {
    const GLubyte* s = glGetString(name);
    return s ? reinterpret_cast<const char*>(s) : "?";
}

// FNV-1a over the bytes of everything that makes a camera's picture: equal signatures, equal
// pixels, so a preview whose model did not move is not drawn again.
class Signature {
public:
    template <class T>
    void Add(const T& value) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
        for (size_t i = 0; i < sizeof(T); ++i) hash_ = (hash_ ^ bytes[i]) * 1099511628211ull;
    }
    // Never 0, which marks a target nothing was drawn into.
    uint64_t Value() const { return hash_ ? hash_ : 1; }

private:
    uint64_t hash_ = 14695981039346656037ull;
};

uint64_t PictureOf(const std::vector<SceneItem>& items, const std::vector<ShadowBlob>& blobs, const SceneLight& light,
                   const Camera& camera, int width, int height) {
    Signature s;
    s.Add(width);
    s.Add(height);
    s.Add(camera.ViewMatrix());
    s.Add(camera.fieldOfView);
    s.Add(camera.nearClip);
    s.Add(camera.farClip);
    s.Add(camera.clearColor);
    s.Add(camera.clearDepthOnly);
    s.Add(camera.cullingMask);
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
    }
}

void GLRenderer::BindScreen() {
    glBindFramebuffer(GL_FRAMEBUFFER, surface_->Offscreen() ? offscreen_.framebuffer : 0);
    glViewport(0, 0, width_, height_);
}

void GLRenderer::Render(Scene& scene, const UIDrawList& ui) {
    surface_->MakeCurrent();
    stats_ = RenderStats{};
    for (uint32_t id : RenderTextures::TakeReleased()) targets_.Release(id);
    // Told before the cameras are listed, so a preview coming into view wakes for this frame.
    RenderTextures::ReportShown(ui.ShownTextures());
    const double time = Time::RealTime();
    snapshot_.Collect(scene, time);

    bool screenCleared = false;
    texturesDrawn_.clear();
    for (Camera* camera : Camera::InDrawOrder(scene)) {
        if (camera->targetTexture) {
            if (!DrawIntoTexture(*camera, time)) ++stats_.camerasSkipped;
            continue;
        }
        BindScreen();
        const float aspect = static_cast<float>(width_) / static_cast<float>(height_);
        const bool fromBackground = !camera->clearDepthOnly && !screenCleared && StartFromBackground(*camera, aspect);
        if (!fromBackground) {
            GLbitfield clear = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
            if (!camera->clearDepthOnly || !screenCleared) {
                const glm::vec4 c = camera->clearDepthOnly ? glm::vec4(0, 0, 0, 1) : camera->clearColor;
                glClearColor(c.r, c.g, c.b, c.a);
                clear |= GL_COLOR_BUFFER_BIT;
            }
            glDepthMask(GL_TRUE);
            glClear(clear);
        }
        screenCleared = true;
        scene_.Draw(snapshot_, *camera, aspect, height_, stats_,
                    fromBackground ? GLSceneDrawer::Parts::Moving : GLSceneDrawer::Parts::All);
        ++stats_.cameras;
    }
    BindScreen();
    if (!screenCleared) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    ui_.Draw(ui, width_, height_, targets_, stats_);
}

bool GLRenderer::StartFromBackground(const Camera& camera, float aspect) {
    if (backgroundFailed_ || snapshot_.StaticItems().empty()) return false;
    const uint64_t picture =
        PictureOf(snapshot_.StaticItems(), snapshot_.StaticBlobs(), snapshot_.Lighting(), camera, width_, height_);
    const bool steady = picture == lastStaticPicture_;
    lastStaticPicture_ = picture;
    if (picture != background_.picture) {
        // A camera on the move would redraw the background every frame: draw it all directly
        // until the view holds still for a frame.
        if (!steady) return false;
        if (background_.framebuffer && (background_.width != width_ || background_.height != height_))
            GLTargets::Free(background_);
        if (!background_.framebuffer) GLTargets::Make(background_, width_, height_);
        glBindFramebuffer(GL_FRAMEBUFFER, background_.framebuffer);
        glViewport(0, 0, width_, height_);
        glClearColor(camera.clearColor.r, camera.clearColor.g, camera.clearColor.b, camera.clearColor.a);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        scene_.Draw(snapshot_, camera, aspect, height_, stats_, GLSceneDrawer::Parts::Static);
        background_.picture = picture;
    }
    while (glGetError() != GL_NO_ERROR) {
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, background_.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, surface_->Offscreen() ? offscreen_.framebuffer : 0);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT,
                      GL_NEAREST);
    const bool copied = glGetError() == GL_NO_ERROR;
    BindScreen();
    if (!copied) {
        // The window's depth buffer is not of the background's kind: draw everything, always.
        backgroundFailed_ = true;
        GLTargets::Free(background_);
        Log::Info("renderer: the screen cannot take a copied background; static parts are drawn every frame");
        return false;
    }
    glClear(GL_STENCIL_BUFFER_BIT);
    return true;
}

bool GLRenderer::DrawIntoTexture(const Camera& camera, double time) {
    // Nobody sees the picture: it waits, as it is, until it is shown again.
    if (!RenderTextures::Shown(camera.targetTexture.id)) return false;
    const SceneSnapshot* items = &snapshot_;
    if (const Node* root = camera.renderRoot.Get()) {
        subtree_.CollectSubtree(*root, time, snapshot_.Lighting());
        items = &subtree_;
    }
    GLTarget& t = targets_.Get(camera.targetTexture);
    // A second camera on the same texture draws over the first: both then draw every frame.
    const bool shared = !texturesDrawn_.insert(camera.targetTexture.id).second;
    const uint64_t picture =
        shared ? 0 : PictureOf(items->Items(), items->Blobs(), items->Lighting(), camera, t.width, t.height);
    if (!shared && picture == t.picture) return false;
    t.picture = picture;
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glViewport(0, 0, t.width, t.height);
    GLbitfield clear = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    if (!camera.clearDepthOnly) {
        glClearColor(camera.clearColor.r, camera.clearColor.g, camera.clearColor.b, camera.clearColor.a);
        clear |= GL_COLOR_BUFFER_BIT;
    }
    glDepthMask(GL_TRUE);
    glClear(clear);
    scene_.Draw(*items, camera, static_cast<float>(t.width) / static_cast<float>(t.height), t.height, stats_);
    ++stats_.cameras;
    return true;
}

void GLRenderer::Present() { surface_->Present(); }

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
