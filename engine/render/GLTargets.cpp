/*
 * Keeps one framebuffer, with a colour texture and a depth-stencil buffer, for each render texture
 * id. Get makes it on first use and again when the texture's size changes, while the two lookups
 * never make one and answer 0 for an unknown id. Making and freeing need the context current.
 */
#include "engine/render/GLTargets.h"

namespace engine {

GLTargets::~GLTargets() {
    for (auto& [id, target] : targets_) Free(target);
}

// Expects a target that holds no GL names, since it writes new ones over them. The new framebuffer
// is left bound, and the names stay in the target even when the result is false.
bool GLTargets::Make(GLTarget& t, int width, int height) {
    t.width = width;
    t.height = height;
    glGenTextures(1, &t.color);
    glBindTexture(GL_TEXTURE_2D, t.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &t.depthStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depthStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glGenFramebuffers(1, &t.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t.depthStencil);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // Storage made without data has undefined contents, so it starts as transparent black.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    return complete;
}

// The reset matters as much as the deletes: Get takes a zero framebuffer to mean the target must
// be made.
void GLTargets::Free(GLTarget& t) {
    glDeleteFramebuffers(1, &t.framebuffer);
    glDeleteRenderbuffers(1, &t.depthStencil);
    glDeleteTextures(1, &t.color);
    t = GLTarget{};
}

GLTarget& GLTargets::Get(const RenderTexture& texture) {
    GLTarget& t = targets_[texture.id];
    if (t.framebuffer && (t.width != texture.width || t.height != texture.height)) Free(t);
    if (!t.framebuffer) Make(t, texture.width, texture.height);
    return t;
}

GLuint GLTargets::ColorTexture(uint32_t id) const {
    auto it = targets_.find(id);
    return it == targets_.end() ? 0 : it->second.color;
}

uint64_t GLTargets::Picture(uint32_t id) const {
    auto it = targets_.find(id);
    return it == targets_.end() ? 0 : it->second.picture;
}

void GLTargets::Release(uint32_t id) {
    if (auto it = targets_.find(id); it != targets_.end()) {
        Free(it->second);
        targets_.erase(it);
    }
}

}  // namespace engine
