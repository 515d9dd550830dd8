#include "engine/render/GLRenderer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

std::string GLString(GLenum name) {
    const GLubyte* s = glGetString(name);
    return s ? reinterpret_cast<const char*>(s) : "?";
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
    snapshot_.Collect(scene, Time::RealTime());

    bool screenCleared = false;
    for (Camera* camera : Camera::InDrawOrder(scene)) {
        float aspect = 1.0f;
        if (camera->targetTexture) {
            const GLTarget& t = targets_.Get(camera->targetTexture);
            glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
            glViewport(0, 0, t.width, t.height);
            aspect = static_cast<float>(t.width) / static_cast<float>(t.height);
        } else {
            BindScreen();
            aspect = static_cast<float>(width_) / static_cast<float>(height_);
        }
        GLbitfield clear = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
        const bool firstOnScreen = !camera->targetTexture && !screenCleared;
        if (!camera->clearDepthOnly || firstOnScreen) {
            const glm::vec4 c = camera->clearDepthOnly ? glm::vec4(0, 0, 0, 1) : camera->clearColor;
            glClearColor(c.r, c.g, c.b, c.a);
            clear |= GL_COLOR_BUFFER_BIT;
        }
        glDepthMask(GL_TRUE);
        glClear(clear);
        if (!camera->targetTexture) screenCleared = true;
        scene_.Draw(snapshot_, *camera, aspect, stats_);
        ++stats_.cameras;
    }
    BindScreen();
    if (!screenCleared) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    ui_.Draw(ui, width_, height_, targets_, stats_);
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
